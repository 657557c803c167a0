// Where a program's text goes on its way to stdout or stderr: configuration text is
// Windows-1252, and a terminal that wants UTF-8 gets each line converted (a line that is valid
// UTF-8 already, such as JSON, passes as it is). The commands write to a sink, never to the C
// stream itself; the sink says when a write failed.
#pragma once

#include <stdio.h>

#include <string>

#include "hostkit/cli/terminal_safe_text.h"

namespace hostkit::cli {

class TerminalSink {
public:
    // Writes to `stream`, which stays the caller's. `encoding` is what the terminal wants: it
    // decides how Safe escapes text and whether ConvertLines converts anything.
    TerminalSink(FILE* stream, TerminalEncoding encoding);
    ~TerminalSink() = default;
    TerminalSink(const TerminalSink&) = delete;
    TerminalSink& operator=(const TerminalSink&) = delete;

    // From here on, with kUtf8, each line written is converted to UTF-8 (Utf8FromConfigText)
    // once its line end arrives; with kBytes nothing changes.
    void ConvertLines();
    // What the terminal wants, as given.
    TerminalEncoding Encoding() const { return encoding_; }
    // Configuration text made safe for this terminal (TerminalSafeText and TerminalSafeLines).
    std::string Safe(const std::string& text) const;
    std::string SafeLines(const std::string& text) const;

    // Writes `text`; false when this write or an earlier one failed. A converting sink holds the
    // last line until its line end arrives (or Finish).
    bool Write(const std::string& text);
    bool WriteLine(const std::string& line) { return Write(line + "\n"); }
    // Flushes the stream (a converting sink still holds a last line without its line end); false
    // when a write failed, this sink's or, as the stream's error flag tells, anyone's.
    bool Flush();
    // Passes on everything, a last line without its line end too, and flushes the stream; false
    // when any write of this sink failed.
    bool Finish();
    // Whether a write of this sink has failed (the stream refused bytes or a flush).
    bool Failed() const { return failed_; }
    // The system's reason for the first failed write ("No space left on device"); empty when
    // none is known, as for a write that went around this sink.
    const std::string& FailureReason() const { return reason_; }

private:
    bool Pass(const char* data, size_t size);
    // Records a failed write and the reason that errno gives.
    void Fail();
    // Converts and passes the held text up to `end`, line by line.
    void PassConverted(size_t end);

    FILE* stream_;
    TerminalEncoding encoding_;
    bool converting_ = false;
    std::string pending_;
    bool failed_ = false;
    std::string reason_;
};

}  // namespace hostkit::cli

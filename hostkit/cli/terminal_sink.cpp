#include "hostkit/cli/terminal_sink.h"

#include <errno.h>
#include <string.h>

#include "hostkit/cli/code_page.h"

namespace hostkit::cli {

TerminalSink::TerminalSink(FILE* stream, TerminalEncoding encoding) : stream_(stream), encoding_(encoding) {}

void TerminalSink::ConvertLines() { converting_ = encoding_ == TerminalEncoding::kUtf8; }

std::string TerminalSink::Safe(const std::string& text) const { return TerminalSafeText(text, encoding_); }

std::string TerminalSink::SafeLines(const std::string& text) const { return TerminalSafeLines(text, encoding_); }

void TerminalSink::Fail() {
    if (!failed_ && errno != 0) reason_ = strerror(errno);
    failed_ = true;
}

bool TerminalSink::Pass(const char* data, size_t size) {
    errno = 0;
    if (size > 0 && fwrite(data, 1, size, stream_) != size) Fail();
    return !failed_;
}

void TerminalSink::PassConverted(size_t end) {
    std::string converted;
    size_t start = 0;
    while (start < end) {
        size_t stop = pending_.find('\n', start);
        stop = stop == std::string::npos || stop >= end ? end : stop + 1;
        converted += Utf8FromConfigText(pending_.substr(start, stop - start));
        start = stop;
    }
    pending_.erase(0, end);
    Pass(converted.data(), converted.size());
}

bool TerminalSink::Write(const std::string& text) {
    if (!converting_) return Pass(text.data(), text.size());
    pending_ += text;
    const size_t lastLine = pending_.rfind('\n');
    if (lastLine != std::string::npos) PassConverted(lastLine + 1);
    return !failed_;
}

bool TerminalSink::Flush() {
    errno = 0;
    // The error flag also catches a write to the stream that went around this sink.
    if (fflush(stream_) != 0 || ferror(stream_) != 0) Fail();
    return !failed_;
}

bool TerminalSink::Finish() {
    PassConverted(pending_.size());
    return Flush();
}

}  // namespace hostkit::cli

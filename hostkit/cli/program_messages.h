// A program's lines on stderr: "PROGRAM: warning: ..." and "PROGRAM: error: ...". Their text may
// quote configuration text, so it is made safe for the terminal first (TerminalSink::Safe). At its
// end a program learns here whether everything it printed arrived.
#pragma once

#include <string>

#include "hostkit/cli/terminal_sink.h"

namespace hostkit::cli {

class ProgramMessages {
public:
    // `out` and `err` stay the caller's and outlive this object.
    ProgramMessages(const std::string& program, TerminalSink& out, TerminalSink& err);
    ProgramMessages(const ProgramMessages&) = delete;
    ProgramMessages& operator=(const ProgramMessages&) = delete;

    // One warning line; false when stderr refused it.
    bool Warning(const std::string& warning);
    // One error line, after the output written so far (also where both go to one console);
    // false when stderr refused it.
    bool Error(const std::string& message);
    // Passes on what both sinks still hold and answers the program's exit status: `status`, or 1
    // when a write to standard output or standard error failed. A failed standard output is named
    // in one error line ("could not write to standard output: No space left on device"); a failed
    // standard error gives 1 silently, as nothing is left to say it on.
    int Finish(int status);

private:
    std::string program_;
    TerminalSink& out_;
    TerminalSink& err_;
};

}  // namespace hostkit::cli

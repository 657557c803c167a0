// A program's lines on stderr: "PROGRAM: warning: ..." and "PROGRAM: error: ...". Their text may
// quote configuration text, so it is made safe for the terminal first (TerminalSink::Safe).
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

private:
    std::string program_;
    TerminalSink& out_;
    TerminalSink& err_;
};

}  // namespace hostkit::cli

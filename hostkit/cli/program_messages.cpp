#include "hostkit/cli/program_messages.h"

namespace hostkit::cli {

ProgramMessages::ProgramMessages(const std::string& program, TerminalSink& out, TerminalSink& err)
    : program_(program), out_(out), err_(err) {}

bool ProgramMessages::Warning(const std::string& warning) {
    return err_.WriteLine(program_ + ": warning: " + err_.Safe(warning));
}

bool ProgramMessages::Error(const std::string& message) {
    out_.Flush();
    return err_.WriteLine(program_ + ": error: " + err_.Safe(message));
}

}  // namespace hostkit::cli

/*
 * Writes a program's warnings and errors to one sink and settles its exit status from what both
 * sinks managed to write.
 */
#include "hostkit/cli/program_messages.h"

namespace hostkit::cli {

namespace {

// The status of a program whose output did not arrive, whatever its command answered.
const int kWriteFailedExit = 1;

}  // namespace

ProgramMessages::ProgramMessages(const std::string& program, TerminalSink& out, TerminalSink& err)
    : program_(program), out_(out), err_(err) {}

bool ProgramMessages::Warning(const std::string& warning) {
    return err_.WriteLine(program_ + ": warning: " + err_.Safe(warning));
}

bool ProgramMessages::Error(const std::string& message) {
    // Without this, output still held back could appear after the error that followed it.
    out_.Flush();
    return err_.WriteLine(program_ + ": error: " + err_.Safe(message));
}

int ProgramMessages::Finish(int status) {
    // Standard output is finished first, so that its failure can still be reported on standard
    // error before that is finished too.
    const bool outWritten = out_.Finish();
    if (!outWritten) {
        const std::string& reason = out_.FailureReason();
        err_.WriteLine(program_ + ": error: could not write to standard output" +
                       (reason.empty() ? "" : ": " + reason));
    }
    const bool errWritten = err_.Finish();
    return outWritten && errWritten ? status : kWriteFailedExit;
}

}  // namespace hostkit::cli

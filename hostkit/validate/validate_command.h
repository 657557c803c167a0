// vornhost validate: checks a type-5 plug-in against the monitor's contract, through its three
// exports and raw slot numbers only. vornhost adds the command to its command line and runs it.
#pragma once

#include <stdint.h>

#include <string>

#include "hostkit/cli/program_messages.h"
#include "hostkit/cli/terminal_sink.h"

namespace CLI {
class App;
}

struct ValidateOptions {
    // The plug-in to check; empty for the one beside vornhost.
    std::string plugin;
    int level = 2;
    std::string only;
    uint32_t seed = 0;
    bool seedGiven = false;
    std::string json;
    std::string junit;
    bool force = false;
    unsigned timeoutSeconds = 0;
    // --list: print the checks, one "level N  name" per line, and run none.
    bool list = false;
    // --list-cases (hidden): print each behaviour case with its group; exit 1 when a case belongs
    // to no group or a group has no case.
    bool listCases = false;
    // The check's process: the check to run, where its result goes, its own folder, and the
    // one case to replay. Hidden from the help; set only by the runner.
    std::string runCheck;
    std::string resultFile;
    std::string scratch;
    std::string replay;
};

// Adds the command `validate` and its options to `app`, parsed into *options.
CLI::App* AddValidateCommand(CLI::App& app, ValidateOptions* options);

// Runs the parsed command: prints to `out` one line per check ("PASS name" or "FAIL name: ...")
// and "N passed, M failed". Answers 0 only when nothing failed, 1 when a check failed, the plug-in
// cannot be checked at all (one error line through `messages` then) or `out` refused a line (the
// run stops there).
int RunValidateCommand(const ValidateOptions& options, hostkit::cli::TerminalSink& out,
                       hostkit::cli::ProgramMessages& messages);

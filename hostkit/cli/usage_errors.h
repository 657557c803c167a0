// The command-line rules that vornhost and vornview share: a usage error is one line
// "PROGRAM: error: ..." and exit status 2, naming the word that is wrong and, when a known word
// is near it, the word that was probably meant; help and errors are in our words, never in those
// of the parsing library.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "hostkit/cli/near_word.h"
#include "hostkit/cli/terminal_sink.h"

namespace hostkit::cli {

// The exit status of wrong command-line syntax.
const int kUsageExit = 2;

// Every option name (long and short, with their dashes) of `command` and of the commands above
// it whose options it falls through to.
std::vector<std::string> OptionNames(const CLI::App& command);

// A check of an option's value as written: a whole number in decimal from `lowest` to `highest`.
// Its refusal names the value ("'-1' is not a whole number from 0 to 100"); it adds nothing to
// the help's value name.
CLI::Validator WholeNumber(int64_t lowest, int64_t highest);

// Gives `app` and each of its commands the help layout of our programs: an option's line shows
// its value name alone, "(required)" when it must be given, and COMMAND where a command goes.
// Call it once every command and option is added.
void UseOurHelp(CLI::App& app);

// The message of a parse error of `app` (run on `argc`, `argv`), one line that names the option
// and the value as written: an unknown option with the command it was given to and the near
// option, a missing or bad value with what the option wants.
std::string UsageErrorText(const CLI::App& app, const CLI::ParseError& error, int argc, char** argv);

// What CLI11 prints for a request such as --help or --version (a CLI::Success), written to `out`
// and `err` instead of std::cout and std::cerr, so that a failed write is seen; answers CLI11's
// exit status.
int PrintRequestedText(const CLI::App& app, const CLI::Error& request, TerminalSink& out, TerminalSink& err);

}  // namespace hostkit::cli

// The command-line rules that vornhost and vornview share: a usage error is one line
// "PROGRAM: error: ..." and exit status 2, naming the word that is wrong and, when a known word
// is near it, the word that was probably meant.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "hostkit/cli/terminal_sink.h"

namespace hostkit::cli {

// The exit status of wrong command-line syntax.
const int kUsageExit = 2;

// The one of `known` nearest to `word` (at most two letters added, dropped, changed or swapped,
// and fewer than half of the word), or empty when none is near.
std::string NearestWord(const std::string& word, const std::vector<std::string>& known);

// "; did you mean 'X'?" for the nearest known word, or empty.
std::string DidYouMean(const std::string& word, const std::vector<std::string>& known);

// Every option name (long and short, with their dashes) of `command` and of the commands above
// it whose options it falls through to.
std::vector<std::string> OptionNames(const CLI::App& command);

// The message of a parse error of `app` (run on `argc`, `argv`), one line: an unknown option is
// named with the command it was given to and the near option, other errors as CLI11 says them.
std::string UsageErrorText(const CLI::App& app, const CLI::ParseError& error, int argc, char** argv);

// What CLI11 prints for a request such as --help or --version (a CLI::Success), written to `out`
// and `err` instead of std::cout and std::cerr, so that a failed write is seen; answers CLI11's
// exit status.
int PrintRequestedText(const CLI::App& app, const CLI::Error& request, TerminalSink& out, TerminalSink& err);

}  // namespace hostkit::cli

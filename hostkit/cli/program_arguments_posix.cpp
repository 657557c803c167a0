// The command line natively: argv's bytes, in the locale's character set.
#include "hostkit/cli/program_arguments.h"
#include "hostkit/cli/terminal.h"

namespace hostkit::cli {

std::vector<std::string> ArgumentsOfThisProgram(int argc, char** argv) { return {argv, argv + argc}; }

bool ConfigTextFromArgument(const std::string& argument, std::string* text, std::string* why) {
    return ConfigTextFromTerminal(argument, ProcessTerminalEncoding(), text, why);
}

std::string FileNameFromArgument(const std::string& argument) { return argument; }

}  // namespace hostkit::cli

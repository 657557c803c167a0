/*
 * Lays arguments out as main's argv for a parser and sets up how parsed option values are
 * converted.
 */
#include "hostkit/cli/program_arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace hostkit::cli {

ProgramArguments::ProgramArguments(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    // The pointers lead into the strings of arguments_, so that vector must not change afterwards;
    // an empty argument yields a pointer to its terminating null.
    for (std::string& argument : arguments_) values_.push_back(&argument[0]);
    values_.push_back(nullptr);
}

void TakeValuesAsFileNames(CLI::App& app, const std::vector<std::string>& configTextOptions) {
    for (CLI::Option* option : app.get_options()) {
        const bool configText = std::find(configTextOptions.begin(), configTextOptions.end(), option->get_name()) !=
                                configTextOptions.end();
        if (!configText) option->transform([](std::string value) { return FileNameFromArgument(value); }, "", "");
    }
    // The empty filter selects all commands, not just parsed ones; options added after this call
    // are not covered.
    for (CLI::App* command : app.get_subcommands({})) TakeValuesAsFileNames(*command, configTextOptions);
}

}  // namespace hostkit::cli

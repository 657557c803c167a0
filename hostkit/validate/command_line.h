// The command line of a child process that the validator starts: each argument quoted so that
// the child's CommandLineToArgvW (or its C runtime, which splits by the same rules) gives it back
// exactly, whatever spaces, tabs, quotes and backslashes it holds.
#pragma once

#include <string>
#include <vector>

namespace validate {

// `argument` as one word of a command line. An argument that is empty or holds a space or a tab
// is put in double quotes; a double quote gets a backslash before it, and the backslashes right
// before a double quote (or before the closing one) are doubled. Any other backslash stays as it is.
std::string QuotedArgument(const std::string& argument);
// The arguments quoted one by one and joined with single spaces.
std::string CommandLine(const std::vector<std::string>& arguments);

}  // namespace validate

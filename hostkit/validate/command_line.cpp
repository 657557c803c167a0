#include "hostkit/validate/command_line.h"

namespace validate {

namespace {

bool NeedsQuotes(const std::string& argument) {
    return argument.empty() || argument.find_first_of(" \t") != std::string::npos;
}

}  // namespace

std::string QuotedArgument(const std::string& argument) {
    const bool quoted = NeedsQuotes(argument);
    std::string word = quoted ? "\"" : "";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote gets one of its own; any others
        // are literal.
        if (c == '"') backslashes = 2 * backslashes + 1;
        word.append(backslashes, '\\');
        backslashes = 0;
        word += c;
    }
    // The closing quote must not be escaped by the argument's trailing backslashes.
    word.append(quoted ? 2 * backslashes : backslashes, '\\');
    if (quoted) word += '"';
    return word;
}

std::string CommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += QuotedArgument(argument);
    }
    return line;
}

}  // namespace validate

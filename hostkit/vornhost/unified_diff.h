// A unified diff of two texts, line by line, with three lines of context, as `diff -u` prints it.
#pragma once

#include <string>

// Empty when the texts are equal. Line ends (LF or CRLF) are not part of the compared lines.
std::string UnifiedDiff(const std::string& oldName, const std::string& newName, const std::string& oldText,
                        const std::string& newText);

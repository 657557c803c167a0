// A unified diff of two texts, line by line, with three lines of context, as `diff -u` prints it.
#pragma once

#include <string>

namespace hostkit::cli {

// Empty when the texts are equal. Each line is compared and printed with its own line end, a CR
// of CRLF included, and a last line without one is followed by "\ No newline at end of file",
// so that patch applied to the old text gives the new text byte for byte.
std::string UnifiedDiff(const std::string& oldName, const std::string& newName, const std::string& oldText,
                        const std::string& newText);

}  // namespace hostkit::cli

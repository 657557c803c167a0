/*
 * Passes typed text on unchanged for a byte terminal, and otherwise converts it from UTF-8, which
 * can fail.
 */
#include "hostkit/cli/terminal.h"

#include "hostkit/cli/code_page.h"

namespace hostkit::cli {

bool ConfigTextFromTerminal(const std::string& typed, TerminalEncoding encoding, std::string* text, std::string* why) {
    if (encoding == TerminalEncoding::kBytes) {
        *text = typed;
        return true;
    }
    return Cp1252FromUtf8(typed, text, why);
}

}  // namespace hostkit::cli

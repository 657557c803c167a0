/*
 * Carries configuration text between the terminal and the program, with TerminalIsUtf8 deciding
 * the encoding in both directions.
 */
#include "hostkit/vornhost/terminal_text.h"

#include "hostkit/cli/code_page.h"
#include "hostkit/cli/terminal_safe_text.h"

namespace {

hostkit::cli::TerminalEncoding Encoding() {
    return TerminalIsUtf8() ? hostkit::cli::TerminalEncoding::kUtf8 : hostkit::cli::TerminalEncoding::kBytes;
}

}  // namespace

bool ConfigTextFromTerminal(const std::string& typed, std::string* text, std::string* why) {
    // Without a UTF-8 terminal the typed bytes already count as configuration text, so this branch
    // cannot fail.
    if (!TerminalIsUtf8()) {
        *text = typed;
        return true;
    }
    return hostkit::cli::Cp1252FromUtf8(typed, text, why);
}

std::string ForTerminal(const std::string& text) { return hostkit::cli::TerminalSafeText(text, Encoding()); }

std::string LinesForTerminal(const std::string& text) { return hostkit::cli::TerminalSafeLines(text, Encoding()); }

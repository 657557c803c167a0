#include "hostkit/vornhost/terminal_text.h"

#include "hostkit/vornhost/code_page.h"

bool ConfigTextFromTerminal(const std::string& typed, std::string* text, std::string* why) {
    if (!TerminalIsUtf8()) {
        *text = typed;
        return true;
    }
    return Cp1252FromUtf8(typed, text, why);
}

// vornhost's lines on stderr: "vornhost: warning: ..." and "vornhost: error: ...". The text of
// either may quote configuration text, so it is printed through ForTerminal (terminal_text.h).
#pragma once

#include <string>

// One warning line.
void PrintWarning(const std::string& warning);

// One error line, after the output printed so far (also where both go to one console).
void PrintError(const std::string& message);

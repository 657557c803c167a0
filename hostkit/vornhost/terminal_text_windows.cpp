// On Windows the console and the configurations share the bytes as they are.
#include "hostkit/vornhost/terminal_text.h"

bool TerminalIsUtf8() { return false; }

void PrintTextForTerminal() {}

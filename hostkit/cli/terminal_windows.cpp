// On Windows the console and the configurations share the bytes as they are.
#include <windows.h>

#include "hostkit/cli/terminal.h"

namespace hostkit::cli {

TerminalEncoding ProcessTerminalEncoding() { return TerminalEncoding::kBytes; }

// A console handle has a console mode; a file, a pipe or NUL has none.
bool StdoutIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

}  // namespace hostkit::cli

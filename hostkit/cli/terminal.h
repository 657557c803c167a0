// The terminal a program prints to: natively the locale's character set says whether it wants
// UTF-8; on Windows the console takes the configurations' bytes as they are. Names typed on the
// command line reach the configuration in its code page, Windows-1252.
#pragma once

#include <string>

#include "hostkit/cli/terminal_safe_text.h"

namespace hostkit::cli {

// kUtf8 natively when the locale's character set is UTF-8; kBytes otherwise and on Windows.
TerminalEncoding ProcessTerminalEncoding();

// Whether standard output is a terminal (natively) or a console (on Windows) rather than a file
// or a pipe.
bool StdoutIsTerminal();

// Text typed at a terminal of `encoding` as configuration text: with kUtf8 converted to
// Windows-1252 (so that "été" typed matches "été" in a file), with kBytes as it is; false, with
// /*out*/ *why, when Windows-1252 cannot hold it.
bool ConfigTextFromTerminal(const std::string& typed, TerminalEncoding encoding, std::string* text, std::string* why);

}  // namespace hostkit::cli

// vornhost at a terminal. Configuration text is Windows-1252; natively, when the locale's
// character set is UTF-8, names typed on the command line are converted to Windows-1252 (so
// that "été" typed matches "été" in a file), and the text printed is converted back to UTF-8
// line by line (a line that is valid UTF-8 already, such as JSON, passes as it is). On Windows
// the bytes go as they are, in the code page the configurations are written in. Either way the
// configuration text printed has its control characters escaped first (ForTerminal).
#pragma once

#include <string>

// Whether the terminal wants UTF-8: natively, the locale's character set; never on Windows.
bool TerminalIsUtf8();

// From here on, stdout and stderr print configuration text as UTF-8 when the terminal wants it.
void PrintTextForTerminal();

// Text typed on the command line as configuration text; false, with the reason, when
// Windows-1252 cannot hold it.
bool ConfigTextFromTerminal(const std::string& typed, std::string* text, std::string* why);

// Configuration text as vornhost prints it outside JSON: its control characters written as \xHH
// (hostkit/cli/terminal_safe_text.h), the C1 ones too when the terminal wants UTF-8. For a
// whole line, or for the one piece of configuration text of a line that adds only ASCII.
std::string ForTerminal(const std::string& text);

// ForTerminal for each line of `text`, keeping its line ends.
std::string LinesForTerminal(const std::string& text);

// Whether standard output is a terminal (natively) or a console (on Windows) rather than a file
// or a pipe.
bool StdoutIsTerminal();

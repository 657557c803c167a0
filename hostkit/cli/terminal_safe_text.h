// Configuration text made safe to print at a terminal: a title, a name or a file line from
// someone else's configuration must not move the cursor, clear the screen or retitle the window.
// vornhost's printing paths and vornview's messages pass their text through here.
#pragma once

#include <string>

namespace hostkit::cli {

// How printed text reaches the terminal.
enum class TerminalEncoding {
    // The bytes as they are, read as Windows-1252, where 0x80 to 0x9F are printable characters.
    kBytes,
    // Converted to UTF-8 as Utf8FromConfigText converts it (code_page.h): valid UTF-8 as it is,
    // other text read as Windows-1252.
    kUtf8,
};

// `text` with each control character written as \xHH, HH its code in two lower-case hex digits:
// the C0 controls but tab (\x1b for ESC, \x0d for CR), DEL (\x7f), and with kUtf8 the C1
// controls U+0080 to U+009F that the terminal would receive: in valid UTF-8 text those code
// points, in other text the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D). Everything else, backslashes included, stays as it is. For text without line ends.
std::string TerminalSafeText(const std::string& text, TerminalEncoding encoding);

// TerminalSafeText for each line of `text`, keeping the line ends (LF, or CR LF) as they are.
std::string TerminalSafeLines(const std::string& text, TerminalEncoding encoding);

}  // namespace hostkit::cli

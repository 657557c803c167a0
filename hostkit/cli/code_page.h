// The configurations' code page, Windows-1252, beside UTF-8: configuration text is 8-bit and
// read as Windows-1252 by the plug-in (its comparisons are lstrcmpiA's), while JSON and a UTF-8
// terminal want UTF-8.
#pragma once

#include <stdint.h>

#include <string>

namespace hostkit::cli {

// Whether the text is valid UTF-8 (ASCII is).
bool IsUtf8(const std::string& text);

// Configuration text as UTF-8: valid UTF-8 passes as it is, other text is read as Windows-1252.
std::string Utf8FromConfigText(const std::string& text);

// UTF-8 text as Windows-1252; false, with /*out*/ *why naming the first character that
// Windows-1252 cannot hold (or the bytes that are not UTF-8), when it cannot be converted.
bool Cp1252FromUtf8(const std::string& text, std::string* converted, std::string* why);

// The reason that Cp1252FromUtf8 gives when `text` holds `character` (its UTF-8 bytes, Unicode
// code point `point`), which Windows-1252 cannot hold.
std::string Cp1252CannotHold(const std::string& text, const std::string& character, uint32_t point);

}  // namespace hostkit::cli

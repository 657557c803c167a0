#include "hostkit/cli/terminal_safe_text.h"

#include <stdio.h>

#include "hostkit/cli/code_page.h"

namespace hostkit::cli {

namespace {

const unsigned char kFirstPrintable = 0x20;
const unsigned char kDelete = 0x7F;
// UTF-8 writes U+0080 to U+009F as this lead byte and a second byte of the same value.
const unsigned char kC1Lead = 0xC2;
const unsigned char kFirstC1 = 0x80;
const unsigned char kLastC1 = 0x9F;
// The bytes of Windows-1252 without a character, which the conversion to UTF-8 keeps as the C1
// controls of the same value.
const unsigned char kUndefinedCp1252[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
// "\x" and two hex digits, and the terminating null.
const size_t kEscapeSize = 5;

bool IsC0OrDelete(unsigned char byte) { return (byte < kFirstPrintable && byte != '\t') || byte == kDelete; }

bool IsUndefinedCp1252(unsigned char byte) {
    for (unsigned char undefined : kUndefinedCp1252) {
        if (byte == undefined) return true;
    }
    return false;
}

bool IsC1Second(const std::string& text, size_t i) {
    if (i >= text.size()) return false;
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    return byte >= kFirstC1 && byte <= kLastC1;
}

void AppendEscape(unsigned char code, std::string* out) {
    char escape[kEscapeSize];
    snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(code));
    *out += escape;
}

}  // namespace

std::string TerminalSafeText(const std::string& text, TerminalEncoding encoding) {
    const bool utf8 = encoding == TerminalEncoding::kUtf8;
    const bool validUtf8 = utf8 && IsUtf8(text);
    std::string safe;
    safe.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (IsC0OrDelete(byte) || (utf8 && !validUtf8 && IsUndefinedCp1252(byte))) {
            AppendEscape(byte, &safe);
        } else if (validUtf8 && byte == kC1Lead && IsC1Second(text, i + 1)) {
            AppendEscape(static_cast<unsigned char>(text[++i]), &safe);
        } else {
            safe += text[i];
        }
    }
    return safe;
}

std::string TerminalSafeLines(const std::string& text, TerminalEncoding encoding) {
    std::string safe;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const size_t contentEnd = end > start && end < text.size() && text[end - 1] == '\r' ? end - 1 : end;
        safe += TerminalSafeText(text.substr(start, contentEnd - start), encoding);
        safe.append(text, contentEnd, end < text.size() ? end + 1 - contentEnd : end - contentEnd);
        start = end + 1;
    }
    return safe;
}

}  // namespace hostkit::cli

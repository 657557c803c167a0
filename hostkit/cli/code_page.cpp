/*
 * Converts text between UTF-8 and Windows-1252 and words the refusal when a character does not
 * fit. Both directions rest on one strict UTF-8 decoder: the validity check walks a text with it
 * and so decides whether configuration text passes through or is converted byte by byte, while the
 * way back takes its code points and looks up their bytes. They also share one table for the bytes
 * 0x80 to 0x9F; outside that range byte and code point are the same number.
 */
#include "hostkit/cli/code_page.h"

#include <stdint.h>
#include <stdio.h>

namespace hostkit::cli {

namespace {

// Windows-1252 characters 0x80 to 0x9F as Unicode; the five bytes it leaves undefined keep their
// own value, as Windows converts them.
const uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
const unsigned char kFirstHigh = 0x80;
const unsigned char kFirstLatin1 = 0xA0;
const uint32_t kLastLatin1 = 0xFF;
// "U+10FFFF" and the terminating null, with room to spare.
const size_t kCodePointSize = 16;

// The code point of the UTF-8 sequence that starts at `i` and its length, or length 0 when no
// valid one does.
size_t Utf8Sequence(const std::string& text, size_t i, uint32_t* point) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    *point = lead;
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t lowest = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below within
    // the text.
    if (i + length > text.size()) return 0;
    // The mask keeps the lead byte's payload bits: for length 3 it is 0xFF >> 4 = 0x0F, so 0xE2
    // gives 2, and the bytes 0x82 0xAC then make it 0x20AC.
    uint32_t code = lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), values past the end of Unicode
    // (F4 90 80 80 gives 0x110000) and lone surrogates.
    if (code < lowest || code > 0x10FFFF || surrogate) return 0;
    *point = code;
    return length;
}

// Writes at most three bytes, so `code` must not exceed 0xFFFF; the callers pass single bytes or
// table entries, which all stay below that.
void AppendUtf8(uint32_t code, std::string* out) {
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The Windows-1252 byte of a code point; false when it has none.
bool Cp1252Byte(uint32_t point, unsigned char* byte) {
    // Code points 0x80 to 0x9F must go through the table: U+0081 is found there as itself, but
    // U+0080 has no byte, since byte 0x80 is U+20AC.
    if (point < kFirstHigh || (point >= kFirstLatin1 && point <= kLastLatin1)) {
        *byte = static_cast<unsigned char>(point);
        return true;
    }
    for (unsigned i = 0; i < sizeof kCp1252High / sizeof kCp1252High[0]; ++i) {
        if (kCp1252High[i] != point) continue;
        *byte = static_cast<unsigned char>(kFirstHigh + i);
        return true;
    }
    return false;
}

}  // namespace

bool IsUtf8(const std::string& text) {
    uint32_t point = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8Sequence(text, i, &point);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Utf8FromConfigText(const std::string& text) {
    // The choice is made for the whole text: a single invalid byte makes every byte count as
    // Windows-1252, including those that would form valid UTF-8 sequences.
    if (IsUtf8(text)) return text;
    std::string converted;
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= kFirstHigh && byte < kFirstLatin1) {
            AppendUtf8(kCp1252High[byte - kFirstHigh], &converted);
        } else {
            AppendUtf8(byte, &converted);
        }
    }
    return converted;
}

bool Cp1252FromUtf8(const std::string& text, std::string* converted, std::string* why) {
    // Collected apart from *converted, which therefore stays untouched when a later character is
    // refused.
    std::string out;
    uint32_t point = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8Sequence(text, i, &point);
        if (length == 0) {
            *why = "'" + text + "' is not UTF-8 text";
            return false;
        }
        unsigned char byte = 0;
        if (!Cp1252Byte(point, &byte)) {
            *why = Cp1252CannotHold(text, text.substr(i, length), point);
            return false;
        }
        out += static_cast<char>(byte);
        i += length;
    }
    *converted = out;
    return true;
}

std::string Cp1252CannotHold(const std::string& text, const std::string& character, uint32_t point) {
    char code[kCodePointSize];
    snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
    return "'" + text + "' holds '" + character + "' (" + code +
           "), which the configurations' code page, Windows-1252, cannot hold";
}

}  // namespace hostkit::cli

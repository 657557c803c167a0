/*
 * Turns 8-bit configuration text into JSON values that are valid UTF-8, and splits report lines
 * into their parts. Text passes through Utf8FromConfigText, which tests the whole string first:
 * one invalid sequence makes every byte be read as Windows-1252, so the two readings are not mixed
 * within a string. A report line is cut while it is still in its original bytes and each part is
 * converted on its own.
 */
#include "hostkit/vornhost/json_text.h"

#include <stdint.h>

namespace {

const char kWhatSeparator[] = " : ";
const char kValueSeparator[] = " -> ";
const int kIndent = 2;

// Windows-1252 characters 0x80 to 0x9F as Unicode; the five bytes it leaves undefined keep their
// own value, as Windows converts them.
const uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
const unsigned char kFirstHigh = 0x80;
const unsigned char kFirstLatin1 = 0xA0;

// The length of the UTF-8 sequence that starts at `i`, or 0 when none valid does.
size_t Utf8SequenceLength(const std::string& text, size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t lowest = 0;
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
    // Tested before the loop reads the continuation bytes, so a sequence cut off by the end of the
    // text is refused.
    if (i + length > text.size()) return 0;
    // Keeps the payload bits of the lead byte. For length 2 the mask is 0xFF >> 3 = 0x1F, so 0xC3
    // gives 3, and a following 0xA9 makes (3 << 6) | 0x29 = 0xE9.
    uint32_t code = lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms too: E0 80 80 passes the byte tests but gives 0, below the 0x800 that
    // three bytes must reach.
    if (code < lowest || code > 0x10FFFF || surrogate) return 0;
    return length;
}

bool IsUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Writes at most three bytes, enough up to 0xFFFF: the callers pass single bytes or entries of the
// 16-bit table.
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

Json ReportLine(const std::string& line, const std::vector<std::string>& currentValues) {
    const size_t colon = line.find(kWhatSeparator);
    const size_t arrow = line.find(kValueSeparator);
    if (colon == std::string::npos || arrow == std::string::npos) {
        return {{"what", JsonText(line)}, {"old", nullptr}, {"new", nullptr}};
    }
    // sizeof counts the terminating NUL, hence the - 1.
    const std::string values = line.substr(colon + sizeof kWhatSeparator - 1);
    // The longest current value that ends the line after an arrow; the first arrow otherwise.
    size_t split = values.find(kValueSeparator);
    size_t longest = 0;
    // With values "A -> B -> C" and the current value "C", the split falls at 6, giving old "A ->
    // B" and new "C"; the first arrow would have split at 1. If "B -> C" is current as well, it
    // wins as the longer one.
    for (const std::string& value : currentValues) {
        const std::string tail = kValueSeparator + value;
        if (tail.size() > values.size() || value.size() < longest) continue;
        if (values.compare(values.size() - tail.size(), tail.size(), tail) != 0) continue;
        split = values.size() - tail.size();
        longest = value.size();
    }
    return {{"what", JsonText(line.substr(0, colon))},
            {"old", JsonText(values.substr(0, split))},
            {"new", JsonText(values.substr(split + sizeof kValueSeparator - 1))}};
}

}  // namespace

std::string Utf8FromConfigText(const std::string& text) {
    if (IsUtf8(text)) return text;
    std::string converted;
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // From 0xA0 on, Windows-1252 and Unicode agree, so such a byte is its own code point. Byte
        // 0x80 goes through the table to 0x20AC and is written as E2 82 AC.
        if (byte >= kFirstHigh && byte < kFirstLatin1) {
            AppendUtf8(kCp1252High[byte - kFirstHigh], &converted);
        } else {
            AppendUtf8(byte, &converted);
        }
    }
    return converted;
}

Json JsonText(const std::string& text) { return Utf8FromConfigText(text); }

Json JsonTexts(const std::vector<std::string>& texts) {
    // An explicit array, so that an empty list is written as [] and not as null.
    Json array = Json::array();
    for (const std::string& text : texts) array.push_back(JsonText(text));
    return array;
}

void AddChangeReport(Json* object, const std::vector<std::string>& lines,
                     const std::vector<std::string>& currentValues) {
    Json report = Json::array();
    for (const std::string& line : lines) report.push_back(ReportLine(line, currentValues));
    (*object)["changes"] = JsonTexts(lines);
    (*object)["report"] = report;
}

// dump() throws on a string that is not valid UTF-8, so configuration text must have gone through
// JsonText before it gets here.
std::string JsonDocument(const Json& value) { return value.dump(kIndent) + "\n"; }

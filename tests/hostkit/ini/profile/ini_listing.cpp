/*
 * Appends listing lines to one string, passing names, keys and values through ListingText so that
 * no line feed inside them splits a line.
 */
#include "tests/hostkit/ini/profile/ini_listing.h"

#include <stdio.h>

namespace vorn_tests {

std::string ListingText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Without the cast, a signed char such as 0xE9 would be negative and print as more than
        // two hex digits.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= ' ' && byte <= '~' && byte != '\\') {
            out += c;
            continue;
        }
        char escaped[5];
        snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        out += escaped;
    }
    return out;
}

void IniListing::Section(std::string_view name) { text_ += "section " + ListingText(name) + "\n"; }

void IniListing::Line(std::string_view key, const std::string_view* value) {
    text_ += "  line " + ListingText(key);
    if (value != nullptr) text_ += "=" + ListingText(*value);
    text_ += "\n";
}

void IniListing::Read(std::string_view key, const std::string_view* value) {
    text_ += "  read " + ListingText(key);
    // An empty value still gives " = ", so it stays distinct from no value.
    text_ += value == nullptr ? std::string(" (none)") : " = " + ListingText(*value);
    text_ += "\n";
}

}  // namespace vorn_tests

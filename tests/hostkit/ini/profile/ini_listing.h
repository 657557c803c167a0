// One text for what a reader makes of an INI file, the same for the Windows profile API and for
// the reference host's store, so that the two can be compared line by line. For each section in
// the reader's order, "section NAME"; then each of its lines that holds a key, "  line KEY" or
// "  line KEY=VALUE" (a key without '=' has no value); and after each, what a read of that key
// gives: "  read KEY = VALUE", or "  read KEY (none)" when the read finds no value. Bytes outside
// printable ASCII, and the backslash, are written as \xHH, so that every line is one line.
#pragma once

#include <string>
#include <string_view>

namespace vorn_tests {

// `text` with bytes outside ' '..'~' and the backslash written as \xHH.
std::string ListingText(std::string_view text);

// Builds the listing line by line.
class IniListing {
public:
    void Section(std::string_view name);
    // A line of the section that holds a key, with its value when it has one.
    void Line(std::string_view key, const std::string_view* value);
    // What reading the key gives; null when it finds no value.
    void Read(std::string_view key, const std::string_view* value);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace vorn_tests

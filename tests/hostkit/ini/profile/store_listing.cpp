#include "tests/hostkit/ini/profile/store_listing.h"

#include <string_view>

#include "tests/hostkit/ini/profile/ini_listing.h"

namespace vorn_tests {

// Takes keys and reads by section name, not by position, so a section that occurs twice is listed
// in full under both headers.
std::string StoreListing(const hostkit::ini::IniFile& file) {
    IniListing listing;
    const hostkit::ini::IniLayout& layout = file.Layout();
    // The file's first header is at index 1.
    for (size_t s = 1; s < layout.sections.size(); ++s) {
        const std::string& name = layout.sections[s].name;
        listing.Section(name);
        for (size_t index = 0; index < file.KeyCount(name); ++index) {
            const hostkit::ini::IniEntry& entry = *file.KeyAt(name, index);
            const std::string_view value = entry.Value();
            listing.Line(entry.key, &value);
            std::string_view read;
            // The lookup may find another entry than this one: with Day = North and DAY = South,
            // the line shows South but the read gives North.
            listing.Read(entry.key, file.FindValue(name, entry.key, &read) ? &read : nullptr);
        }
    }
    return listing.Text();
}

}  // namespace vorn_tests

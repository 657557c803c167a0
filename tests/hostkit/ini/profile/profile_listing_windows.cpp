#include <windows.h>

#include <string_view>
#include <vector>

#include "tests/hostkit/ini/profile/ini_listing.h"
#include "tests/hostkit/ini/profile/profile_listing.h"

namespace vorn_tests {

namespace {

// Large enough for any generated value (the longest lines are a little over 65,535 bytes); the
// lists grow until they fit.
const DWORD kFirstBufferSize = 1 << 17;
// What GetPrivateProfileStringA gives when it finds no value: no file holds this byte.
const char kNoValue[] = "\x01";

// The list of NUL-ended strings that `read` puts into a buffer of the size it is given, grown
// while `read` answers that it filled the buffer (size - 2: the list was cut).
template <typename Read>
std::vector<std::string> StringList(Read read) {
    std::vector<char> buffer(kFirstBufferSize);
    DWORD length = 0;
    for (;;) {
        length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length + 2 < buffer.size()) break;
        buffer.resize(buffer.size() * 2);
    }
    std::vector<std::string> items;
    for (DWORD at = 0; at < length;) {
        const std::string item(buffer.data() + at);
        items.push_back(item);
        at += static_cast<DWORD>(item.size()) + 1;
    }
    return items;
}

std::string ReadString(const char* path, const std::string& section, const std::string& key) {
    std::vector<char> buffer(kFirstBufferSize);
    for (;;) {
        const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), kNoValue, buffer.data(),
                                                      static_cast<DWORD>(buffer.size()), path);
        if (length + 1 < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string ProfileListing(const std::string& path) {
    const char* file = path.c_str();
    IniListing listing;
    const std::vector<std::string> sections =
        StringList([file](char* buffer, DWORD size) { return GetPrivateProfileSectionNamesA(buffer, size, file); });
    for (const std::string& section : sections) {
        listing.Section(section);
        const std::vector<std::string> lines = StringList([file, &section](char* buffer, DWORD size) {
            return GetPrivateProfileSectionA(section.c_str(), buffer, size, file);
        });
        for (const std::string& line : lines) {
            const size_t equals = line.find('=');
            const std::string key = line.substr(0, equals);
            if (equals == std::string::npos) {
                listing.Line(key, nullptr);
            } else {
                const std::string_view value = std::string_view(line).substr(equals + 1);
                listing.Line(key, &value);
            }
            const std::string read = ReadString(file, section, key);
            const std::string_view readValue = read;
            listing.Read(key, read == kNoValue ? nullptr : &readValue);
        }
    }
    return listing.Text();
}

}  // namespace vorn_tests

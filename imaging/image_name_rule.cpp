#include "imaging/image_name_rule.h"

#include <ctype.h>
#include <string.h>

namespace imaging {

namespace {

// Names Windows opens as devices in any folder, with or without an extension.
const char* const kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM0", "COM1", "COM2",   "COM3",    "COM4",
                                    "COM5", "COM6", "COM7", "COM8", "COM9", "LPT0", "LPT1",   "LPT2",    "LPT3",
                                    "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "CONIN$", "CONOUT$", "CLOCK$"};

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool HasDriveLetter(const std::string& name) {
    return name.size() >= 2 && isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

// The part of a path component that Windows compares with the device names: up to the first
// dot, without the spaces that end it ("con .png" opens CON).
std::string DeviceStem(const std::string& component) {
    std::string stem = component.substr(0, component.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    return stem;
}

// Windows compares device names ignoring the case of the ASCII letters only.
bool SameIgnoringAsciiCase(const std::string& text, const char* upper) {
    if (text.size() != strlen(upper)) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
        if (c != upper[i]) return false;
    }
    return true;
}

const char* DeviceNamed(const std::string& component) {
    const std::string stem = DeviceStem(component);
    for (const char* device : kDeviceNames) {
        if (SameIgnoringAsciiCase(stem, device)) return device;
    }
    return nullptr;
}

// The components of a path, split at either separator; empty ones left out.
template <typename Visit>
bool AnyComponent(const std::string& name, Visit visit) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) ++end;
        if (end > start && visit(name.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

std::string RefusalAnywhere(const std::string& name) {
    if (name.size() > kMaxImageNameLength) {
        return "is longer than " + std::to_string(kMaxImageNameLength) +
               " characters, so the monitor may hold it cut; it is refused, never cut";
    }
    if (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1])) {
        return "starts with two separators, as a network share (\\\\server\\share) or a device namespace "
               "(\\\\?\\, \\\\.\\) does";
    }
    // The prefix backslash, two question marks, backslash is written in two pieces: two question
    // marks and a slash would make a trigraph.
    if (name.rfind("\\?"
                   "?\\",
                   0) == 0 ||
        name.rfind("/?"
                   "?/",
                   0) == 0)
        return "names the object namespace (\\?"
               "?\\)";
    const size_t colon = name.find(':', HasDriveLetter(name) ? 2 : 0);
    if (colon != std::string::npos) return "holds a ':' after the drive letter, which names a stream of a file";
    // After a drive letter the name's first component starts: "C:con.png" opens CON as well.
    const std::string path = HasDriveLetter(name) ? name.substr(2) : name;
    std::string device;
    if (AnyComponent(path, [&](const std::string& component) {
            const char* found = DeviceNamed(component);
            if (found != nullptr) device = found;
            return found != nullptr;
        })) {
        return "names the device " + device + " (with or without an extension, in any folder)";
    }
    return "";
}

}  // namespace

std::string ImageNameRefusal(const char* text, ImageScope scope) {
    const std::string name = text != nullptr ? text : "";
    std::string refusal = RefusalAnywhere(name);
    if (!refusal.empty() || scope == ImageScope::kAnywhere) return refusal;
    if ((!name.empty() && IsSeparator(name[0])) || HasDriveLetter(name)) {
        return "is absolute, and table images are confined to the configuration's folder";
    }
    if (AnyComponent(name, [](const std::string& component) { return component == ".."; })) {
        return "climbs out with '..', and table images are confined to the configuration's folder";
    }
    return "";
}

}  // namespace imaging

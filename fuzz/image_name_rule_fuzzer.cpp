// Asks the table image name rule about any name, in both scopes, and checks what must hold for
// every answer: a name refused anywhere is refused confined too; a name taken anywhere fits the
// monitor's buffer, names no share or device namespace, no stream and no device in any component;
// a name taken confined is relative and never climbs out with "..". The checks are written here
// without the rule's own helpers, so that a fault in one shows against the other.
//
// Input: the name, up to the first NUL (the rule takes a C string).
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "imaging/image_name_rule.h"

namespace {

using imaging::ImageNameRefusal;
using imaging::ImageScope;
using imaging::kMaxImageNameLength;

const char* const kDevices[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM0", "COM1", "COM2",   "COM3",    "COM4",
                                "COM5", "COM6", "COM7", "COM8", "COM9", "LPT0", "LPT1",   "LPT2",    "LPT3",
                                "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "CONIN$", "CONOUT$", "CLOCK$"};

void Check(bool condition, const char* what, const std::string& name) {
    if (condition) return;
    fprintf(stderr, "image_name_rule_fuzzer: %s: '%s'\n", what, name.c_str());
    abort();
}

bool Separator(char c) { return c == '/' || c == '\\'; }

bool AsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool DriveLetter(const std::string& name) { return name.size() >= 2 && AsciiLetter(name[0]) && name[1] == ':'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsDevice(const std::string& stem) {
    for (const char* device : kDevices) {
        if (stem.size() != strlen(device)) continue;
        bool same = true;
        for (size_t i = 0; i < stem.size() && same; ++i) same = Upper(stem[i]) == device[i];
        if (same) return true;
    }
    return false;
}

// The components of the name after its drive letter, if any: Windows reads "C:con" as the
// component "con" of the current folder of drive C.
std::vector<std::string> Components(const std::string& name) {
    std::vector<std::string> components(1);
    for (size_t i = DriveLetter(name) ? 2 : 0; i < name.size(); ++i) {
        if (Separator(name[i])) {
            components.emplace_back();
        } else {
            components.back() += name[i];
        }
    }
    return components;
}

// The part of a component before its first dot, without the spaces that end it.
std::string Stem(const std::string& component) {
    std::string stem = component.substr(0, component.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    return stem;
}

void CheckTakenAnywhere(const std::string& name) {
    Check(name.size() <= kMaxImageNameLength, "a name longer than the limit is taken", name);
    Check(name.size() < 2 || !(Separator(name[0]) && Separator(name[1])), "a name with two leading separators is taken",
          name);
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':') Check(i == 1 && AsciiLetter(name[0]), "a ':' other than a drive's is taken", name);
    }
    for (const std::string& component : Components(name)) {
        Check(!IsDevice(Stem(component)), "a name with a device component is taken", name);
    }
}

void CheckTakenConfined(const std::string& name) {
    Check(name.empty() || !Separator(name[0]), "a name from the root is taken confined", name);
    Check(!DriveLetter(name), "a name with a drive is taken confined", name);
    for (const std::string& component : Components(name)) {
        Check(component != "..", "a name with a '..' component is taken confined", name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    const std::string name(text, strnlen(text, size));
    const bool takenAnywhere = ImageNameRefusal(name.c_str(), ImageScope::kAnywhere).empty();
    const bool takenConfined = ImageNameRefusal(name.c_str(), ImageScope::kConfined).empty();
    Check(takenAnywhere || !takenConfined, "a name refused anywhere is taken confined", name);
    if (takenAnywhere) CheckTakenAnywhere(name);
    if (takenConfined) CheckTakenConfined(name);
    return 0;
}

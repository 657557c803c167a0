// The recorded calling convention read with version.dll, from the file: nothing of the library
// runs, and no interface operation is called.
#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

#include "hostkit/objects/calling_convention.h"

namespace hostkit::objects {

namespace {

// The first language and code page that the resource's Translation entry names.
struct Translation {
    WORD language;
    WORD codePage;
};

}  // namespace

std::string RecordedCallingConvention(const std::string& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) return "";
    std::vector<char> info(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, info.data())) return "";
    void* translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", &translations, &length) ||
        length < sizeof(Translation)) {
        return "";
    }
    const Translation* first = static_cast<const Translation*>(translations);
    char block[64];
    snprintf(block, sizeof block, "\\StringFileInfo\\%04x%04x\\", first->language, first->codePage);
    void* value = nullptr;
    if (!VerQueryValueA(info.data(), (block + std::string(kCallingConventionValue)).c_str(), &value, &length) ||
        length == 0) {
        return "";
    }
    // The length counts the terminating zero; the text ends at the first one either way.
    return std::string(static_cast<const char*>(value), length).c_str();
}

}  // namespace hostkit::objects

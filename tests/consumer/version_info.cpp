// Reads the version resource of each file given and checks it against the version of the kit's
// headers: FileVersion and ProductVersion (text and numbers) equal VORN_VERSION_STRING, the file
// description and product name are present, OriginalFilename is the file's own name, and
// VornCallingConvention names the convention the headers were built with.
// Prints one line per file; exits 1 at the first file that does not match.
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <string>
#include <vector>

#include "vorn/config.h"

namespace {

// The string table named by the resource's first translation, or "" when it is missing.
std::string Value(const std::vector<char>& block, const char* name) {
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    UINT size = 0;
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &size) ||
        size < sizeof(Translation)) {
        return "";
    }
    char path[128];
    snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translation->language, translation->codePage, name);
    char* value = nullptr;
    if (!VerQueryValueA(block.data(), path, reinterpret_cast<void**>(&value), &size) || size == 0) return "";
    return value;
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Check(const char* file) {
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(file, &handle);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoA(file, 0, size, block.data())) {
        printf("%s: no version resource\n", file);
        return false;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize) ||
        fixedSize < sizeof(VS_FIXEDFILEINFO)) {
        printf("%s: no fixed version information\n", file);
        return false;
    }
    const DWORD expectedMs = MAKELONG(VORN_VERSION_MINOR, VORN_VERSION_MAJOR);
    const DWORD expectedLs = MAKELONG(0, VORN_VERSION_PATCH);
    const std::string fileVersion = Value(block, "FileVersion");
    const std::string productVersion = Value(block, "ProductVersion");
    const std::string original = Value(block, "OriginalFilename");
    const std::string description = Value(block, "FileDescription");
    const std::string convention = Value(block, "VornCallingConvention");
    printf(
        "%s: FileVersion %s, ProductVersion %s, fixed %u.%u.%u.%u, OriginalFilename %s, \"%s\", \"%s\", \"%s\", "
        "VornCallingConvention %s\n",
        file, fileVersion.c_str(), productVersion.c_str(), unsigned{HIWORD(fixed->dwFileVersionMS)},
        unsigned{LOWORD(fixed->dwFileVersionMS)}, unsigned{HIWORD(fixed->dwFileVersionLS)},
        unsigned{LOWORD(fixed->dwFileVersionLS)}, original.c_str(), description.c_str(),
        Value(block, "ProductName").c_str(), Value(block, "LegalCopyright").c_str(), convention.c_str());
    if (convention != (VORN_BUILT_WITH_THISCALL ? "thiscall" : "stdcall")) return false;
    if (fileVersion != VORN_VERSION_STRING || productVersion != VORN_VERSION_STRING) return false;
    if (fixed->dwFileVersionMS != expectedMs || fixed->dwFileVersionLS != expectedLs) return false;
    if (fixed->dwProductVersionMS != expectedMs || fixed->dwProductVersionLS != expectedLs) return false;
    if (_stricmp(original.c_str(), BaseName(file).c_str()) != 0) return false;
    return !description.empty() && !Value(block, "ProductName").empty() && !Value(block, "LegalCopyright").empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: version_info FILE...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        if (!Check(argv[i])) {
            printf("%s: does not carry version %s\n", argv[i], VORN_VERSION_STRING);
            return 1;
        }
    }
    return 0;
}

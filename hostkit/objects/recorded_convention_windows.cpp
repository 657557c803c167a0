// The recorded calling convention read with version.dll, from the file: nothing of the library
// runs, and no interface operation is called. version.dll is loaded from the system folder when
// first needed rather than imported: an imported DLL that is no KnownDLL is looked for beside the
// program first, where anyone who can write that folder could plant one. It is named by its full
// path there: a bare "version.dll" would give any module of that name already loaded, such as
// one planted beside the program that another DLL imported (Wine's user32 imports version.dll).
#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

#include "hostkit/objects/calling_convention.h"
#include "hostkit/objects/symbol.h"

namespace hostkit::objects {

namespace {

// The first language and code page that the resource's Translation entry names.
struct Translation {
    WORD language;
    WORD codePage;
};

// The three functions of version.dll that read a version resource; all null when it does not load.
struct VersionFunctions {
    decltype(&GetFileVersionInfoSizeA) infoSize = nullptr;
    decltype(&GetFileVersionInfoA) info = nullptr;
    decltype(&VerQueryValueA) queryValue = nullptr;
};

// Loaded once and kept for the process's life.
const VersionFunctions& Version() {
    static const VersionFunctions functions = [] {
        VersionFunctions found;
        char folder[MAX_PATH];
        const UINT length = GetSystemDirectoryA(folder, sizeof folder);
        if (length == 0 || length >= sizeof folder) return found;
        const std::string path = std::string(folder, length) + "\\version.dll";
        HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (module == nullptr) return found;
        found.infoSize = ResolveSymbol<decltype(found.infoSize)>(module, "GetFileVersionInfoSizeA");
        found.info = ResolveSymbol<decltype(found.info)>(module, "GetFileVersionInfoA");
        found.queryValue = ResolveSymbol<decltype(found.queryValue)>(module, "VerQueryValueA");
        return found;
    }();
    return functions;
}

}  // namespace

std::string RecordedCallingConvention(const std::string& path) {
    const VersionFunctions& version = Version();
    if (version.infoSize == nullptr || version.info == nullptr || version.queryValue == nullptr) return "";
    DWORD ignored = 0;
    const DWORD size = version.infoSize(path.c_str(), &ignored);
    if (size == 0) return "";
    std::vector<char> info(size);
    if (!version.info(path.c_str(), 0, size, info.data())) return "";
    void* translations = nullptr;
    UINT length = 0;
    if (!version.queryValue(info.data(), "\\VarFileInfo\\Translation", &translations, &length) ||
        length < sizeof(Translation)) {
        return "";
    }
    const Translation* first = static_cast<const Translation*>(translations);
    char block[64];
    snprintf(block, sizeof block, "\\StringFileInfo\\%04x%04x\\", first->language, first->codePage);
    void* value = nullptr;
    if (!version.queryValue(info.data(), (block + std::string(kCallingConventionValue)).c_str(), &value, &length) ||
        length == 0) {
        return "";
    }
    // The length counts the terminating zero; the text ends at the first one either way.
    return std::string(static_cast<const char*>(value), length).c_str();
}

}  // namespace hostkit::objects

#include "hostkit/objects/library_search.h"

#include <filesystem>
#include <system_error>

#include "hostkit/objects/module_paths.h"

namespace hostkit::objects {

namespace {

const DWORD kProcessSearch = LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_APPLICATION_DIR;
// LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR takes only an absolute path.
const DWORD kLoadSearch = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;

}  // namespace

bool RestrictLibrarySearch() { return SetDefaultDllDirectories(kProcessSearch) != FALSE; }

HMODULE LoadLibraryByPath(const std::string& path) {
    if (path.empty()) return nullptr;
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(InPlatformForm(path), failed);
    if (failed) return nullptr;
    return LoadLibraryExA(absolute.string().c_str(), nullptr, kLoadSearch);
}

}  // namespace hostkit::objects

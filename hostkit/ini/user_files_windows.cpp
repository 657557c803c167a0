// The file rules of user_files.h through the Windows API.
#include <ctype.h>
#include <windows.h>

// After windows.h, which it builds on.
#include <psapi.h>

#include <filesystem>
#include <system_error>

#include "hostkit/ini/platform_files.h"
#include "hostkit/ini/user_files.h"

namespace hostkit::ini {

namespace {

namespace fs = std::filesystem;

// Wide enough for any path the system hands out, and for the modules of one process.
const DWORD kPathCapacity = 32768;
const DWORD kModuleCapacity = 1024;

std::wstring Wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

std::string ModuleFile(HMODULE module) {
    std::string name(kPathCapacity, '\0');
    const DWORD length = GetModuleFileNameA(module, &name[0], kPathCapacity);
    if (length == 0 || length >= kPathCapacity) return std::string();
    name.resize(length);
    return name;
}

}  // namespace

// The system's reason for the last failed call (platform_files_windows.cpp).
std::string LastErrorText();

bool IdentifyFile(const std::string& path, FileId* id) {
    HANDLE file = CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!known) return false;
    id->volume = info.dwVolumeSerialNumber;
    id->index = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}

std::vector<std::string> LoadedCodeFiles() {
    std::vector<std::string> files = {ModuleFile(nullptr)};
    HMODULE modules[kModuleCapacity];
    DWORD needed = 0;
    if (EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &needed) == 0) return files;
    const DWORD count = needed / sizeof(HMODULE) < kModuleCapacity ? needed / sizeof(HMODULE) : kModuleCapacity;
    for (DWORD i = 0; i < count; ++i) files.push_back(ModuleFile(modules[i]));
    return files;
}

// Windows paths are taken as they are (FileBehindLinks): no link is followed, so none refuses.
std::string LinkRefusal(const std::string&) { return ""; }

std::string ComparableName(const std::string& path) {
    std::error_code ignored;
    std::string name = fs::absolute(path, ignored).lexically_normal().string();
    for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return name;
}

bool PublishDurably(const std::string& from, const std::string& to, bool* existed, std::string* error) {
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_WRITE_THROUGH) != 0) return true;
    const DWORD reason = GetLastError();
    *existed = reason == ERROR_ALREADY_EXISTS || reason == ERROR_FILE_EXISTS;
    *error = FileOperationFailed("create", to, LastErrorText());
    return false;
}

}  // namespace hostkit::ini

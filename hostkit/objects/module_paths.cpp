#include "hostkit/objects/module_paths.h"

#include <ctype.h>
#include <windows.h>

#include <filesystem>
#include <system_error>

namespace hostkit::objects {

namespace {

namespace fs = std::filesystem;

// Wide enough for any path the platform hands out.
const DWORD kModulePathCapacity = 4096;
const char kControllerRelativePath[] = "control/Kestrane.dll";
const char kExampleRelativePath[] = "../share/vorn/examples";
// The shipped example, in the order it is read.
const char* const kExampleFiles[] = {"monitor.ini", "more_scenes.ini"};

std::string Joined(const std::string& folder, const std::string& relative) {
    if (folder.empty()) return std::string();
    return InPlatformForm((fs::path(folder) / fs::path(relative)).lexically_normal().string());
}

// std::filesystem's own test is not a substitute: it calls "C:x" relative on every platform. The
// cast matters because isalpha is undefined for negative char values.
bool IsAbsoluteName(const std::string& name) {
    if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return true;
    return name.size() >= 2 && isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

}  // namespace

std::string InPlatformForm(std::string path) {
    for (char& c : path) {
        if (c == '\\' || c == '/') c = static_cast<char>(fs::path::preferred_separator);
    }
    return path;
}

const char kUnknownExecutableFolder[] =
    "the path of this program is unknown (on Linux a path that holds a backslash is refused, as the "
    "plug-in reads a backslash as a separator, which would name another folder)";

std::string ExecutableFolder() {
    std::string name(kModulePathCapacity, '\0');
    DWORD length = GetModuleFileNameA(nullptr, &name[0], kModulePathCapacity);
    if (length == 0 || length >= kModulePathCapacity) return std::string();
    name.resize(length);
    name = InPlatformForm(name);
    size_t separator = name.find_last_of(static_cast<char>(fs::path::preferred_separator));
    return separator == std::string::npos ? std::string() : name.substr(0, separator + 1);
}

std::string DefaultPluginPath() { return Joined(ExecutableFolder(), VORN_PLUGIN_FILE_NAME); }

std::string ControllerPath() { return Joined(ExecutableFolder(), kControllerRelativePath); }

std::string ExampleFolder() { return Joined(ExecutableFolder(), kExampleRelativePath); }

std::vector<std::string> ExampleConfigs() {
    std::vector<std::string> configs;
    const std::string folder = ExampleFolder();
    if (folder.empty()) return configs;
    for (const char* file : kExampleFiles) configs.push_back(folder + "/" + file);
    return configs;
}

std::string FolderOf(const std::string& file) {
    std::error_code failed;
    fs::path absolute = fs::absolute(fs::path(file), failed);
    // If no absolute form can be had, the name is used as given; a bare "a.ini" then gives an
    // empty folder, which ResolveAgainst takes as "leave the name where it is".
    if (failed) absolute = fs::path(file);
    return absolute.lexically_normal().parent_path().string();
}

std::string ResolveAgainst(const std::string& folder, const std::string& name) {
    if (folder.empty() || IsAbsoluteName(name)) return InPlatformForm(name);
    return InPlatformForm(folder + "/" + name);
}

}  // namespace hostkit::objects

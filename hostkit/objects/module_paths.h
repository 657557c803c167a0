// Where the reference host finds its parts: everything is placed relative to the executable.
#pragma once

#include <string>
#include <vector>

namespace hostkit::objects {

// `path` with either separator turned into the platform's own: GetModuleFileNameA answers with
// backslashes on every platform (natively it refuses a name that holds a backslash of its own),
// and the platform layer takes either.
std::string InPlatformForm(std::string path);
// Why ExecutableFolder() is empty, for a message that names what was not found.
extern const char kUnknownExecutableFolder[];

// The folder of the running executable, with a trailing separator, in the platform's own form;
// empty when the system gives no usable name for the executable (see kUnknownExecutableFolder).
std::string ExecutableFolder();
// The plug-in beside the executable: monitor.dll on Windows, monitor.so elsewhere. This and the
// two below are empty when ExecutableFolder() is, never a name relative to the current folder.
std::string DefaultPluginPath();
// The controller library that the plug-in loads: control/Kestrane.dll beside the executable.
std::string ControllerPath();
// The folder of the shipped example, share/vorn/examples beside the executable's bin folder
// (the same layout in the build tree and in an installation).
std::string ExampleFolder();
// The shipped example's configuration files in the order they are read: monitor.ini, then
// more_scenes.ini, in ExampleFolder().
std::vector<std::string> ExampleConfigs();
// The folder that holds `file`, made absolute, without a trailing separator.
std::string FolderOf(const std::string& file);
// The file that a name given in the configuration means, by the controller's rule: an absolute
// name ("/x", "\\x", "C:x") as it is, a relative one inside `folder`; either separator is accepted.
std::string ResolveAgainst(const std::string& folder, const std::string& name);

}  // namespace hostkit::objects

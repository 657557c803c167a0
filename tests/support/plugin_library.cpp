#include "tests/support/plugin_library.h"

#include "text/text_utils.h"

namespace {

#ifdef _WIN32
const char kPluginFile[] = "monitor.dll";
#else
const char kPluginFile[] = "monitor.so";
#endif

}  // namespace

std::string ProgramDirectory() {
    char directory[kPathCapacity];
    GetModuleDirectory(nullptr, directory, sizeof directory);
    return directory;
}

// The tests that need the load to fail see it through Loaded() and the null entries.
PluginLibrary::PluginLibrary() {
    std::string error;
    loader_.Load(ProgramDirectory() + kPluginFile, &error);
    getSupportedObjects = loader_.GetSupportedObjectsEntry();
    queryVornInterface = loader_.QueryVornInterfaceEntry();
    killInterface = loader_.KillInterfaceEntry();
}

IMonitorObject* PluginLibrary::Create() { return loader_.CreateMonitor(); }

bool PluginLibrary::Kill(IMonitorObject* object) { return loader_.DestroyMonitor(object); }

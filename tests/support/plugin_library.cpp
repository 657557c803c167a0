/*
 * Gives tests access to two libraries beside the test program. PluginLibrary loads the plug-in
 * once in its constructor, publishes the three entry points and passes creation and destruction of
 * monitors to its loader. ControllerProbe holds the controller library open and looks up a test
 * hook by name at each call, so a missing hook shows as a fallback result or no action.
 */
#include "tests/support/plugin_library.h"

#include "hostkit/objects/symbol.h"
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

std::string ControllerProbe::Path() { return ProgramDirectory() + "control\\Kestrane.dll"; }

bool ControllerProbe::IsLoaded() { return GetModuleHandleA(Path().c_str()) != nullptr; }

ControllerProbe::ControllerProbe() { module_ = LoadLibraryA(Path().c_str()); }

ControllerProbe::~ControllerProbe() {
    // The handle is null when the library could not be loaded, and then there is no reference to
    // give back.
    if (module_ != nullptr) FreeLibrary(module_);
}

int32_t ControllerProbe::LiveImages() const {
    auto fn = hostkit::objects::ResolveSymbol<KestraneLiveImageCountFn>(module_, "KestraneLiveImageCount");
    // -1 sets a missing hook apart from a true count of 0.
    return fn ? fn() : -1;
}

// Both outputs are set before the lookup, so they hold null and 0 when the hook is missing.
void ControllerProbe::LastDestroyed(IImageObject** object, int32_t* typeId) const {
    *object = nullptr;
    *typeId = 0;
    auto fn = hostkit::objects::ResolveSymbol<KestraneLastDestroyedFn>(module_, "KestraneLastDestroyed");
    if (fn) fn(object, typeId);
}

void ControllerProbe::DefineImage(const char* name, int32_t width, int32_t height, const RECT& region) const {
    auto fn = hostkit::objects::ResolveSymbol<KestraneDefineImageFn>(module_, "KestraneDefineImage");
    if (fn) fn(name, width, height, &region);
}

// MonitorTest calls this as each test ends, so that images defined for one test are not left for
// the next.
void ControllerProbe::ClearImages() const {
    auto fn = hostkit::objects::ResolveSymbol<KestraneClearImagesFn>(module_, "KestraneClearImages");
    if (fn) fn();
}

#include "tests/support/plugin_library.h"

#include "text/text_utils.h"

namespace {

#ifdef _WIN32
const char kPluginFile[] = "monitor.dll";
#else
const char kPluginFile[] = "monitor.so";
#endif

template <typename Fn>
Fn Resolve(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

std::string ProgramDirectory() {
    char directory[kPathCapacity];
    GetModuleDirectory(nullptr, directory, sizeof directory);
    return directory;
}

PluginLibrary::PluginLibrary() {
    module_ = LoadLibraryA((ProgramDirectory() + kPluginFile).c_str());
    getSupportedObjects = Resolve<GetSupportedObjectsFn>(module_, "GetSupportedObjects");
    queryVornInterface = Resolve<QueryVornInterfaceFn>(module_, "QueryVornInterface");
    killInterface = Resolve<KillInterfaceFn>(module_, "KillInterface");
}

PluginLibrary::~PluginLibrary() {
    if (module_ != nullptr) FreeLibrary(module_);
}

IMonitorObject* PluginLibrary::Create() {
    void* object = nullptr;
    if (queryVornInterface == nullptr || !queryVornInterface(VORN_TYPE_MONITOR, &object)) return nullptr;
    return static_cast<IMonitorObject*>(object);
}

bool PluginLibrary::Kill(IMonitorObject* object) {
    return killInterface != nullptr && killInterface(VORN_TYPE_MONITOR, object) != 0;
}

std::string ControllerProbe::Path() { return ProgramDirectory() + "control\\Kestrane.dll"; }

bool ControllerProbe::IsLoaded() { return GetModuleHandleA(Path().c_str()) != nullptr; }

ControllerProbe::ControllerProbe() { module_ = LoadLibraryA(Path().c_str()); }

ControllerProbe::~ControllerProbe() {
    if (module_ != nullptr) FreeLibrary(module_);
}

int32_t ControllerProbe::LiveImages() const {
    auto fn = Resolve<KestraneLiveImageCountFn>(module_, "KestraneLiveImageCount");
    return fn ? fn() : -1;
}

void ControllerProbe::LastDestroyed(IImageObject** object, int32_t* typeId) const {
    *object = nullptr;
    *typeId = 0;
    auto fn = Resolve<KestraneLastDestroyedFn>(module_, "KestraneLastDestroyed");
    if (fn) fn(object, typeId);
}

void ControllerProbe::DefineImage(const char* name, int32_t width, int32_t height, const RECT& region) const {
    auto fn = Resolve<KestraneDefineImageFn>(module_, "KestraneDefineImage");
    if (fn) fn(name, width, height, &region);
}

void ControllerProbe::ClearImages() const {
    auto fn = Resolve<KestraneClearImagesFn>(module_, "KestraneClearImages");
    if (fn) fn();
}

#include "hostkit/objects/controller_probe.h"

#include <windows.h>

#include "hostkit/objects/symbol.h"

namespace hostkit::objects {

// The name as the plug-in makes it: its own module's folder, as the system gives module names
// (with backslashes, natively too), and the controller's relative path.
std::string ControllerProbe::Path() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length < MAX_PATH ? length : 0);
    folder.erase(folder.find_last_of('\\') + 1);
    return folder + "control\\Kestrane.dll";
}

bool ControllerProbe::IsLoaded() { return GetModuleHandleA(Path().c_str()) != nullptr; }

ControllerProbe::ControllerProbe() { module_ = LoadLibraryA(Path().c_str()); }

ControllerProbe::~ControllerProbe() {
    if (module_ != nullptr) FreeLibrary(module_);
}

bool ControllerProbe::HasHooks() const {
    return ResolveSymbol<KestraneLiveImageCountFn>(module_, "KestraneLiveImageCount") != nullptr;
}

int32_t ControllerProbe::LiveImages() const {
    auto fn = ResolveSymbol<KestraneLiveImageCountFn>(module_, "KestraneLiveImageCount");
    return fn ? fn() : -1;
}

void ControllerProbe::LastDestroyed(IImageObject** object, int32_t* typeId) const {
    *object = nullptr;
    *typeId = 0;
    auto fn = ResolveSymbol<KestraneLastDestroyedFn>(module_, "KestraneLastDestroyed");
    if (fn) fn(object, typeId);
}

void ControllerProbe::DefineImage(const char* name, int32_t width, int32_t height, const RECT& region) const {
    auto fn = ResolveSymbol<KestraneDefineImageFn>(module_, "KestraneDefineImage");
    if (fn) fn(name, width, height, &region);
}

void ControllerProbe::ClearImages() const {
    auto fn = ResolveSymbol<KestraneClearImagesFn>(module_, "KestraneClearImages");
    if (fn) fn();
}

bool ControllerProbe::ServeImages(bool serve, IImageObject* object) const {
    auto fn = ResolveSymbol<KestraneServeImagesFn>(module_, "KestraneServeImages");
    if (fn) fn(serve ? 1 : 0, object);
    return fn != nullptr;
}

}  // namespace hostkit::objects

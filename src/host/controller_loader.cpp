#include "host/controller_loader.h"

#include "text/text_utils.h"

namespace {

const char kControllerPath[] = "control\\Kestrane.dll";
const char kControllerExport[] = "GetObjectController";
const char kMissingController[] = "Could not find Morlith!\n";

GetObjectControllerFn ResolveExport(HMODULE library) {
    FARPROC proc = GetProcAddress(library, kControllerExport);
    return reinterpret_cast<GetObjectControllerFn>(reinterpret_cast<void*>(proc));
}

}  // namespace

IObjectController* LoadObjectController(HMODULE* library) {
    *library = nullptr;
    char path[kPathCapacity];
    GetModuleDirectory(nullptr, path, sizeof path);
    // No directory (a failed or cut file name) or a joined path that does not fit: loading
    // "control\Kestrane.dll" relative to the search path instead would be unsafe.
    if (path[0] != '\0' && AppendPath(path, sizeof path, kControllerPath)) {
        *library = LoadLibraryA(path);
    }
    GetObjectControllerFn getController = *library ? ResolveExport(*library) : nullptr;
    if (getController == nullptr) {
        Trace(kMissingController);
        return nullptr;
    }
    return getController();
}

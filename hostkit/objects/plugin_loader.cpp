#include "hostkit/objects/plugin_loader.h"

#include "hostkit/objects/calling_convention.h"
#include "hostkit/objects/library_search.h"
#include "hostkit/objects/module_paths.h"
#include "hostkit/objects/symbol.h"

namespace hostkit::objects {

namespace {

// The supported-types table of a plug-in is read up to this many entries.
const int32_t kMaxSupportedTypes = 64;
// Passed in as the index, this asks for the number of entries, which comes back through the same
// variable.
const int32_t kCountQuery = -1;

}  // namespace

PluginLoader::~PluginLoader() {
    if (module_ != nullptr) FreeLibrary(module_);
}

bool PluginLoader::Load(const std::string& path, std::string* error) {
    if (path.empty()) {
        *error = std::string("cannot find the plug-in: ") + kUnknownExecutableFolder;
        return false;
    }
    if (!MatchesHostConvention(path, "plug-in", error)) return false;
    HMODULE module = LoadLibraryByPath(path);
    if (module == nullptr) {
        *error = "cannot load the plug-in '" + path + "'";
        return false;
    }
    getSupportedObjects_ = ResolveSymbol<GetSupportedObjectsFn>(module, "GetSupportedObjects");
    queryVornInterface_ = ResolveSymbol<QueryVornInterfaceFn>(module, "QueryVornInterface");
    killInterface_ = ResolveSymbol<KillInterfaceFn>(module, "KillInterface");
    if (module_ != nullptr) FreeLibrary(module_);
    module_ = module;
    if (getSupportedObjects_ == nullptr || queryVornInterface_ == nullptr || killInterface_ == nullptr) {
        *error =
            "'" + path + "' is not a Vorn plug-in: it lacks GetSupportedObjects, QueryVornInterface or KillInterface";
        return false;
    }
    if (!OffersMonitors()) {
        *error = "the plug-in '" + path + "' makes no monitor objects (type 5)";
        return false;
    }
    return true;
}

bool PluginLoader::OffersMonitors() {
    int32_t count = kCountQuery;
    if (!getSupportedObjects_(&count, nullptr, nullptr)) return false;
    for (int32_t index = 0; index < count && index < kMaxSupportedTypes; ++index) {
        // A copy is passed because the plug-in gets a pointer and could change the value, which
        // would upset the loop.
        int32_t entry = index;
        int32_t typeId = 0;
        int32_t value = 0;
        if (getSupportedObjects_(&entry, &typeId, &value) && typeId == VORN_TYPE_MONITOR) return true;
    }
    return false;
}

IMonitorObject* PluginLoader::CreateMonitor() {
    void* object = nullptr;
    if (queryVornInterface_ == nullptr || !queryVornInterface_(VORN_TYPE_MONITOR, &object)) return nullptr;
    return static_cast<IMonitorObject*>(object);
}

bool PluginLoader::DestroyMonitor(IMonitorObject* monitor) {
    return killInterface_ != nullptr && killInterface_(VORN_TYPE_MONITOR, monitor) != 0;
}

}  // namespace hostkit::objects

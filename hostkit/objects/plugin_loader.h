// Loads the monitor plug-in as any host does: by its path (LoadLibraryByPath), then only its three exports
// (GetSupportedObjects, QueryVornInterface, KillInterface) and the objects' interfaces.
#pragma once

#include <string>

#include "vorn/monitor_object.h"
#include "vorn/plugin_exports.h"

namespace hostkit::objects {

class PluginLoader {
public:
    PluginLoader() = default;
    ~PluginLoader();
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

    // Loads the library at `path` and checks that it makes monitors (type 5). False, with a
    // message, when it records the other calling convention (checked before it is loaded), does
    // not load, lacks an export or offers no monitor, and for an empty path (DefaultPluginPath()
    // of a program whose own path is unknown).
    bool Load(const std::string& path, std::string* error);
    // A new monitor (QueryVornInterface with type 5), or null.
    IMonitorObject* CreateMonitor();
    // Ends a monitor made by CreateMonitor (KillInterface with type 5).
    bool DestroyMonitor(IMonitorObject* monitor);

    // Whether a library is loaded, and its three exports (null until Load resolved them), for
    // callers that drive the entry points themselves.
    bool Loaded() const { return module_ != nullptr; }
    GetSupportedObjectsFn GetSupportedObjectsEntry() const { return getSupportedObjects_; }
    QueryVornInterfaceFn QueryVornInterfaceEntry() const { return queryVornInterface_; }
    KillInterfaceFn KillInterfaceEntry() const { return killInterface_; }

private:
    bool OffersMonitors();

    HMODULE module_ = nullptr;
    GetSupportedObjectsFn getSupportedObjects_ = nullptr;
    QueryVornInterfaceFn queryVornInterface_ = nullptr;
    KillInterfaceFn killInterface_ = nullptr;
};

}  // namespace hostkit::objects

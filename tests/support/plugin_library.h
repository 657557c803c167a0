// Loads the built plug-in (monitor.dll / monitor.so beside the test program) through its
// exports, as a host does, and reaches the reference controller's test hooks.
#pragma once

#include <string>

#include "hostkit/objects/controller_probe.h"
#include "hostkit/objects/plugin_loader.h"
#include "vorn/monitor_object.h"
#include "vorn/plugin_exports.h"

// The folder of the running test program, with its trailing backslash.
std::string ProgramDirectory();

class PluginLibrary {
public:
    PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool Loaded() const { return loader_.Loaded(); }
    GetSupportedObjectsFn getSupportedObjects = nullptr;
    QueryVornInterfaceFn queryVornInterface = nullptr;
    KillInterfaceFn killInterface = nullptr;

    // A new monitor through QueryVornInterface (type 5), or null.
    IMonitorObject* Create();
    bool Kill(IMonitorObject* object);

private:
    hostkit::objects::PluginLoader loader_;
};

using hostkit::objects::ControllerProbe;

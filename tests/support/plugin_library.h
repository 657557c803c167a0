// Loads the built plug-in (monitor.dll / monitor.so beside the test program) through its
// exports, as a host does, and reaches the reference controller's test hooks.
#pragma once

#include <string>

#include "controller/kestrane_testing.h"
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

// The controller library beside the test program, with one reference held for the probe's
// life, so that its counters can be read while objects come and go.
class ControllerProbe {
public:
    ControllerProbe();
    ~ControllerProbe();
    ControllerProbe(const ControllerProbe&) = delete;
    ControllerProbe& operator=(const ControllerProbe&) = delete;

    static std::string Path();
    // Whether the controller library is loaded in the process at all (no reference taken).
    static bool IsLoaded();

    int32_t LiveImages() const;
    void LastDestroyed(IImageObject** object, int32_t* typeId) const;
    void DefineImage(const char* name, int32_t width, int32_t height, const RECT& region) const;
    void ClearImages() const;

private:
    HMODULE module_ = nullptr;
};

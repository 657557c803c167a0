// A monitor of the real plug-in (beside the test program), attached to hostkit's owner, canvas
// and handler and loaded from an IniStore, as vornhost loads it: the writer's tests save what
// the monitor itself writes.
#pragma once

#include <string>

#include "hostkit/ini/ini_store.h"
#include "hostkit/objects/host_handler.h"
#include "hostkit/objects/host_owner.h"
#include "hostkit/objects/plugin_loader.h"
#include "hostkit/objects/recording_canvas.h"

class LoadedMonitor {
public:
    explicit LoadedMonitor(hostkit::ini::IniStore& store);
    ~LoadedMonitor();
    LoadedMonitor(const LoadedMonitor&) = delete;
    LoadedMonitor& operator=(const LoadedMonitor&) = delete;

    // Empty when the plug-in loaded and made a monitor; otherwise why not.
    const std::string& Problem() const { return problem_; }
    IMonitorObject* operator->() { return monitor_; }

    // The monitor's Save into a writer of the store's first file. True when the writer's Flush
    // succeeded; otherwise false and /*out*/ *error is the writer's reason.
    bool Save(std::string* error);

private:
    hostkit::ini::IniStore& store_;
    hostkit::objects::HostOwner owner_;
    hostkit::objects::RecordingCanvas canvas_;
    hostkit::objects::HostHandler handler_;
    hostkit::objects::PluginLoader plugin_;
    IMonitorObject* monitor_ = nullptr;
    std::string problem_;
};

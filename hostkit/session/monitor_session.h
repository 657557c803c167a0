// One run of vornhost: the configuration files, the plug-in and one monitor attached to the
// reference host's owner, canvas and handler, loaded from the configuration.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "hostkit/ini/ini_store.h"
#include "hostkit/model/save_check.h"
#include "hostkit/model/scene_model.h"
#include "hostkit/objects/controller_link.h"
#include "hostkit/objects/host_handler.h"
#include "hostkit/objects/host_owner.h"
#include "hostkit/objects/plugin_loader.h"
#include "hostkit/objects/recording_canvas.h"

namespace hostkit::session {

struct SessionOptions {
    // The configuration files in order; the first is the one a save writes.
    std::vector<std::string> configs;
    // The plug-in library; empty for the one beside the executable.
    std::string plugin;
};

// A rectangle and how many rectangles a region is made of.
struct RegionSummary {
    RECT box = {0, 0, 0, 0};
    std::vector<RECT> rectangles;
};

class MonitorSession {
public:
    MonitorSession();
    ~MonitorSession();
    MonitorSession(const MonitorSession&) = delete;
    MonitorSession& operator=(const MonitorSession&) = delete;

    // Reads every configuration file, tells the controller where images are, loads the plug-in,
    // makes a monitor, attaches it and calls its Load. False, with a message, on the first
    // failure.
    bool Open(const SessionOptions& options, std::string* error);
    // True when the monitor's table image loaded; otherwise false and a message that says why
    // (no table named, file missing, not an image, truncated, too large, or not PNG or BMP).
    bool CheckTableImage(std::string* error);

    IMonitorObject& Monitor() { return *monitor_; }
    hostkit::ini::IniStore& Store() { return store_; }
    hostkit::objects::HostOwner& Owner() { return owner_; }
    // The file that the table name refers to.
    std::string TableImagePath();
    // The configuration files in order.
    std::vector<std::string> ConfigPaths();
    // The files vornhost reads: the configuration files and the table image.
    std::vector<std::string> InputPaths();
    // The plug-in library that was loaded.
    const std::string& PluginPath() const { return pluginPath_; }
    // The monitor's region as rectangles, false when it has none.
    bool Region(RegionSummary* summary);
    // Loads a second monitor of the same plug-in from `store` (without its graphics) and reads
    // /*out*/ *state and the scene model /*out*/ *scenes from it; false, with a message, when the
    // plug-in makes none or its scenes disagree with the model.
    bool LoadFresh(hostkit::ini::IniStore& store, hostkit::model::MonitorState* state,
                   std::vector<hostkit::model::SceneEntry>* scenes, std::string* error);

private:
    hostkit::ini::IniStore store_;
    hostkit::objects::HostOwner owner_;
    hostkit::objects::RecordingCanvas canvas_;
    hostkit::objects::HostHandler handler_;
    hostkit::objects::ControllerLink controller_;
    hostkit::objects::PluginLoader plugin_;
    IMonitorObject* monitor_ = nullptr;
    std::string imageFolder_;
    std::string pluginPath_;
};

}  // namespace hostkit::session

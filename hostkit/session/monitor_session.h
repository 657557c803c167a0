// One run of vornhost: the configuration files, the plug-in and one monitor attached to the
// reference host's owner, canvas and handler, loaded from the configuration.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "hostkit/ini/ini_store.h"
#include "hostkit/model/save_proof.h"
#include "hostkit/model/scene_model.h"
#include "hostkit/objects/controller_link.h"
#include "hostkit/objects/host_handler.h"
#include "hostkit/objects/host_owner.h"
#include "hostkit/objects/plugin_loader.h"
#include "hostkit/objects/recording_canvas.h"
#include "imaging/image_name_rule.h"

namespace hostkit::session {

struct SessionOptions {
    // The configuration files in order; the first is the one a save writes.
    std::vector<std::string> configs;
    // The plug-in library; empty for the one beside the executable.
    std::string plugin;
    // Table images only from inside the first configuration file's folder: the host's own checks
    // take the confined scope of the image name rule, and the controller is told to do the same.
    bool confineImages = false;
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

    // Reads every configuration file, judges the configured table name, tells the controller
    // where images are, loads the plug-in, makes a monitor, attaches it and calls its Load.
    // False, with a message, on the first failure; a table name that the image name rule
    // refuses is one, found before any library is loaded, since the monitor's Load would open it.
    bool Open(const SessionOptions& options, std::string* error);
    // True when the monitor's table image loaded; otherwise false and a message that says why
    // (no table named, a name the image name rule refuses, file missing, not an image,
    // truncated, too large, or not PNG or BMP).
    bool CheckTableImage(std::string* error);
    // Empty when the table name may reach a file call; otherwise the message that names the rule
    // it breaks (imaging/image_name_rule.h). While the monitor holds the name it loaded, the name
    // judged is the one configured, as the store holds it, so that a name the monitor cut is
    // refused, never cut; once the host sets another name, that name. An empty name is no refusal.
    std::string TableRefusal();
    // Empty when the rule, in this session's scope, lets `name` reach a file call; otherwise the
    // message that names the rule.
    std::string NameRefusal(const std::string& name) const;
    // Lets the monitor load the table image again after the host set its name; false, with the
    // refusal and without reloading, when the rule refuses the name.
    bool ReloadTable(std::string* error);

    IMonitorObject& Monitor() { return *monitor_; }
    hostkit::ini::IniStore& Store() { return store_; }
    hostkit::objects::HostOwner& Owner() { return owner_; }
    // The file that the table name refers to; empty when the name is empty or refused, so that
    // no path is ever made of a refused name.
    std::string TableImagePath();
    // The configuration files in order.
    std::vector<std::string> ConfigPaths();
    // The files vornhost reads: the configuration files and the table image (left out when its
    // name is empty or refused).
    std::vector<std::string> InputPaths();
    // The plug-in library that was loaded.
    const std::string& PluginPath() const { return pluginPath_; }
    // The monitor's region as rectangles, false when it has none.
    bool Region(RegionSummary* summary);
    // Destroys the monitor, once what is needed of it is taken: an edit holds one monitor at a
    // time, and the fresh monitor that reads its new text back comes after it. Monitor() and what
    // asks the monitor must not be used after.
    void DestroyMonitor();
    // Loads a monitor of the same plug-in from `store` (without its graphics), has `check` say
    // how it differs from the intended state, and destroys it; false, with the difference or a
    // message, when the plug-in makes none or the check finds a difference.
    bool LoadFresh(hostkit::ini::IniStore& store, const hostkit::model::FreshCheck& check, std::string* error);

private:
    hostkit::ini::IniStore store_;
    hostkit::objects::HostOwner owner_;
    hostkit::objects::RecordingCanvas canvas_;
    hostkit::objects::HostHandler handler_;
    hostkit::objects::ControllerLink controller_;
    hostkit::objects::PluginLoader plugin_;
    IMonitorObject* monitor_ = nullptr;
    std::string imageFolder_;
    imaging::ImageScope imageScope_ = imaging::ImageScope::kAnywhere;
    // The table name as the configuration gives it, and as the monitor held it after Load.
    std::string configuredTable_;
    std::string loadedTable_;
    std::string pluginPath_;
};

}  // namespace hostkit::session

/*
 * Attaches one monitor to its host objects, loads it, and answers questions about its table image
 * and region. Open must succeed before the monitor is asked anything, since it also sets the image
 * folder and the scope that names are judged by. The image path is built only after TableRefusal
 * has passed the name. DestroyMonitor leaves the store and the plug-in in place, so that LoadFresh
 * can then make another monitor with an owner, canvas and handler of its own.
 */
#include "hostkit/session/monitor_session.h"

#include <filesystem>
#include <system_error>

#include "hostkit/objects/module_paths.h"
#include "hostkit/session/raster_image.h"
#include "vorn/vocabulary.h"

namespace hostkit::session {

namespace {

namespace fs = std::filesystem;

const char kSupportedImages[] = "a PNG or BMP image";

}  // namespace

// The owner refers to the store, so store_ must stay declared before owner_.
MonitorSession::MonitorSession() : owner_(store_) {}

// Runs before any member is destroyed, so the plug-in, owner, canvas and handler still exist while
// the monitor goes.
MonitorSession::~MonitorSession() { DestroyMonitor(); }

bool MonitorSession::Open(const SessionOptions& options, std::string* error) {
    for (const std::string& config : options.configs) {
        if (!store_.AddFile(config, error)) return false;
    }
    if (store_.FileCount() == 0) {
        *error = "no configuration file given";
        return false;
    }
    // Set before NameRefusal is called below, which judges by it.
    imageScope_ = options.confineImages ? imaging::ImageScope::kConfined : imaging::ImageScope::kAnywhere;
    // The monitor's Load has the controller open the table image: a refused name must not reach
    // a plug-in or controller that would open it.
    store_.Lookup(VORN_SECTION_MONITOR, VORN_KEY_TABLE, &configuredTable_);
    *error = NameRefusal(configuredTable_);
    if (!error->empty()) return false;
    imageFolder_ = hostkit::objects::FolderOf(store_.File(0).Path());
    if (!controller_.SetImageFolder(hostkit::objects::ControllerPath(), imageFolder_, error)) return false;
    // The controller is confined before the plug-in is loaded, hence before a monitor's Load can
    // have it open an image.
    if (options.confineImages && !controller_.ConfineImages(error)) return false;
    const std::string plugin = options.plugin.empty() ? hostkit::objects::DefaultPluginPath() : options.plugin;
    if (!plugin_.Load(plugin, error)) return false;
    pluginPath_ = plugin;
    monitor_ = plugin_.CreateMonitor();
    if (monitor_ == nullptr) {
        *error = "the plug-in '" + plugin + "' made no monitor";
        return false;
    }
    // Owner, canvas and handler are attached before Load, so that they are there while the monitor
    // reads its configuration.
    monitor_->SetOwner(&owner_);
    monitor_->SetCanvas(&canvas_);
    monitor_->SetHandler(&handler_);
    monitor_->Load(0);
    // TableRefusal compares against this to tell whether the host has set another name since Load.
    loadedTable_ = monitor_->GetTable();
    return true;
}

std::string MonitorSession::NameRefusal(const std::string& name) const {
    if (name.empty()) return "";
    const std::string refusal = imaging::ImageNameRefusal(name.c_str(), imageScope_);
    return refusal.empty() ? "" : "the table image name '" + name + "' " + refusal;
}

std::string MonitorSession::TableRefusal() {
    const std::string held = monitor_->GetTable();
    // If the monitor cut a long configured name, it still holds loadedTable_, and the full name is
    // judged. Once the host sets "b.png", the two differ and "b.png" is judged.
    const std::string name = held == loadedTable_ ? configuredTable_ : held;
    const std::string refusal = NameRefusal(name);
    // The name the monitor holds is judged too: it is the one a file call would use.
    return refusal.empty() && held != name ? NameRefusal(held) : refusal;
}

bool MonitorSession::ReloadTable(std::string* error) {
    *error = TableRefusal();
    if (!error->empty()) return false;
    monitor_->ReloadGraphics();
    return true;
}

std::string MonitorSession::TableImagePath() {
    const std::string table = monitor_->GetTable();
    if (table.empty() || !TableRefusal().empty()) return "";
    return hostkit::objects::ResolveAgainst(imageFolder_, table);
}

bool MonitorSession::CheckTableImage(std::string* error) {
    *error = TableRefusal();
    if (!error->empty()) return false;
    IImageObject* image = monitor_->GetImageObject();
    if (image == nullptr) {
        *error = "the controller library made no image object for the table image";
        return false;
    }
    const std::string table = monitor_->GetTable();
    if (table.empty()) {
        *error = "the configuration names no table image (key \"table\" of [monitor])";
        return false;
    }
    // Both sizes above 0 mean that the image loaded; what follows only looks for the reason why it
    // did not.
    if (image->GetWidth() > 0 && image->GetHeight() > 0) return true;
    const std::string path = TableImagePath();
    std::error_code failed;
    // With an error code, exists does not throw; a path that cannot be examined counts as not
    // found.
    if (!fs::exists(path, failed)) {
        *error = "table image '" + table + "' not found: " + path;
        return false;
    }
    RasterImage decoded;
    if (decoded.Read(path, error)) *error = "table image '" + path + "' is not " + kSupportedImages;
    // False even when the file decodes here, since the monitor's own image object holds no
    // picture.
    return false;
}

std::vector<std::string> MonitorSession::ConfigPaths() {
    std::vector<std::string> paths;
    for (int i = 0; i < store_.FileCount(); ++i) paths.push_back(store_.File(i).Path());
    return paths;
}

std::vector<std::string> MonitorSession::InputPaths() {
    std::vector<std::string> paths = ConfigPaths();
    const std::string image = TableImagePath();
    if (!image.empty()) paths.push_back(image);
    return paths;
}

bool MonitorSession::Region(RegionSummary* summary) {
    HRGN region = monitor_->GetRegion();
    if (region == nullptr || GetRgnBox(region, &summary->box) == ERROR) return false;
    // The first call, without a buffer, asks for the size. Three rectangles take a header of 32
    // bytes and 3 x 16, so 80 bytes or five RECTs; the division below rounds up so that the block
    // is never short.
    DWORD size = GetRegionData(region, 0, nullptr);
    if (size < sizeof(RGNDATAHEADER)) return false;
    // RGNDATA wants DWORD alignment; a vector of RECTs gives it.
    std::vector<RECT> block((size + sizeof(RECT) - 1) / sizeof(RECT));
    RGNDATA* data = reinterpret_cast<RGNDATA*>(block.data());
    if (GetRegionData(region, size, data) == 0) return false;
    // The rectangles start right after the header, which gives its own length in dwSize.
    const RECT* first = reinterpret_cast<const RECT*>(reinterpret_cast<const char*>(data) + data->rdh.dwSize);
    summary->rectangles.assign(first, first + data->rdh.nCount);
    return true;
}

void MonitorSession::DestroyMonitor() {
    // The plug-in that made the monitor also destroys it. The null set afterwards lets the
    // destructor call this again without effect.
    if (monitor_ != nullptr) plugin_.DestroyMonitor(monitor_);
    monitor_ = nullptr;
}

bool MonitorSession::LoadFresh(hostkit::ini::IniStore& store, const hostkit::model::FreshCheck& check,
                               std::string* error) {
    // The owner reads the given store, not the session's, so the fresh monitor sees the new text.
    // These three objects outlive the monitor, which is destroyed before the function returns.
    hostkit::objects::HostOwner owner(store);
    hostkit::objects::RecordingCanvas canvas;
    hostkit::objects::HostHandler handler;
    IMonitorObject* monitor = plugin_.CreateMonitor();
    if (monitor == nullptr) {
        *error = "the plug-in made no second monitor to read it back";
        return false;
    }
    monitor->SetOwner(&owner);
    monitor->SetCanvas(&canvas);
    monitor->SetHandler(&handler);
    monitor->Load(0);
    *error = check(*monitor);
    // The check has finished with the monitor by now, and its findings are text in *error.
    plugin_.DestroyMonitor(monitor);
    return error->empty();
}

}  // namespace hostkit::session

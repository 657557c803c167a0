// The reference host's owner of display objects: it hands out the configuration store, keeps the
// extent it is told, and finds the paths and point objects that link entries name.
//
// A link entry (an item of a "_linktopath" or "_linktopoint" list, as IniStore::ReadList fills
// it) is a NUL-terminated name. FindPath looks for the section [path:<name>] (host_path.h) and
// FindObject, for type 6, the section [point:<name>] (host_point.h), both through the store's
// lookups. The owner makes each path and point once and keeps it for its own life.
#pragma once

#include <stdint.h>

#include <map>
#include <memory>
#include <string>

#include "hostkit/ini/ini_store.h"
#include "hostkit/objects/host_path.h"
#include "hostkit/objects/host_point.h"

namespace hostkit::objects {

class HostOwner final : public IObjectOwner {
public:
    explicit HostOwner(ini::IniStore& store) : store_(store) {}
    HostOwner(const HostOwner&) = delete;
    HostOwner& operator=(const HostOwner&) = delete;

    // The extent last set, 0 x 0 before.
    int32_t ExtentWidth() const { return width_; }
    int32_t ExtentHeight() const { return height_; }

    void VORN_CALL SetExtent(int32_t width, int32_t height) override;
    IConfigStore* VORN_CALL GetConfigStore() override;
    IPathObject* VORN_CALL FindPath(const void* linkEntry) override;
    IDisplayObject* VORN_CALL FindObject(int32_t typeId, const void* linkEntry) override;

private:
    HostPath* MakePath(const std::string& name);
    HostPoint* MakePoint(const std::string& name);

    ini::IniStore& store_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::map<std::string, std::unique_ptr<HostPath>> paths_;
    std::map<std::string, std::unique_ptr<HostPoint>> points_;
};

}  // namespace hostkit::objects

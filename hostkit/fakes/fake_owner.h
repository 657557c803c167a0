// A host owner that keeps everything in memory: hands out a configuration store, records the
// extents it is told and every lookup, and finds paths and objects by the text of a link entry.
// The tests, the validator's strict owner, the benchmarks and the fuzzers use it.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vorn/display_object.h"

namespace hostkit::fakes {

class FakeOwner : public IObjectOwner {
public:
    explicit FakeOwner(IConfigStore* store = nullptr) : store_(store) {}

    void SetStore(IConfigStore* store) { store_ = store; }
    // FindPath answers `path` for a link entry holding `entry`.
    void AddPath(const std::string& entry, IPathObject* path) { paths_[entry] = path; }
    // FindObject answers `object` for the type and a link entry holding `entry`.
    void AddObject(int32_t typeId, const std::string& entry, IDisplayObject* object) {
        objects_[{typeId, entry}] = object;
    }

    void VORN_CALL SetExtent(int32_t width, int32_t height) override;
    // The store given, which may be null; each call is counted.
    IConfigStore* VORN_CALL GetConfigStore() override;
    // The path added for the entry's text, or null; a null entry finds nothing.
    IPathObject* VORN_CALL FindPath(const void* linkEntry) override;
    // The object added for the type and the entry's text, or null; a null entry finds nothing.
    IDisplayObject* VORN_CALL FindObject(int32_t typeId, const void* linkEntry) override;

    // What the owner was asked, in order.
    std::vector<std::pair<int32_t, int32_t>> extents;
    int storeRequests = 0;
    std::vector<std::string> pathLookups;
    std::vector<std::pair<int32_t, std::string>> objectLookups;

private:
    IConfigStore* store_;
    std::map<std::string, IPathObject*> paths_;
    std::map<std::pair<int32_t, std::string>, IDisplayObject*> objects_;
};

}  // namespace hostkit::fakes

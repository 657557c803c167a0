// A host owner for tests: hands out a configuration store, records the extent it is told, and
// finds paths and objects by the text of a link entry.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vorn/display_object.h"

class FakeOwner : public IObjectOwner {
public:
    explicit FakeOwner(IConfigStore* store = nullptr) : store_(store) {}

    void SetStore(IConfigStore* store) { store_ = store; }
    void AddPath(const std::string& entry, IPathObject* path) { paths_[entry] = path; }
    void AddObject(int32_t typeId, const std::string& entry, IDisplayObject* object) {
        objects_[{typeId, entry}] = object;
    }

    void VORN_CALL SetExtent(int32_t width, int32_t height) override;
    IConfigStore* VORN_CALL GetConfigStore() override;
    IPathObject* VORN_CALL FindPath(const void* linkEntry) override;
    IDisplayObject* VORN_CALL FindObject(int32_t typeId, const void* linkEntry) override;

    // What the owner was asked.
    std::vector<std::pair<int32_t, int32_t>> extents;
    int storeRequests = 0;
    std::vector<std::string> pathLookups;
    std::vector<std::pair<int32_t, std::string>> objectLookups;

private:
    IConfigStore* store_;
    std::map<std::string, IPathObject*> paths_;
    std::map<std::pair<int32_t, std::string>, IDisplayObject*> objects_;
};

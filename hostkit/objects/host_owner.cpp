/*
 * Resolves link entries to paths and points built on demand from the configuration store. FindPath
 * and FindObject check the entry and catch exceptions, then MakePath and MakePoint answer from a
 * map by name or look up, parse and store a new object. The maps own the objects; callers get
 * plain pointers, or null when a section is incomplete or malformed.
 */
#include "hostkit/objects/host_owner.h"

#include "hostkit/ini/config_values.h"

namespace hostkit::objects {

namespace {

const char kPathSectionPrefix[] = "path:";
const char kPointSectionPrefix[] = "point:";
const char kPointsKey[] = "points";
const char kDurationKey[] = "duration";
const char kXKey[] = "x";
const char kYKey[] = "y";
const int32_t kDefaultDuration = 1000;

// The points of "x1,y1,x2,y2,..."; false for an odd count, a non-integer or no point at all.
bool ParsePoints(const std::string& text, std::vector<POINT>* points) {
    std::vector<std::string> numbers = ini::SplitList(text);
    // "10,20,30,40" gives two points, while "10,20,30" is refused. A failure at a later number
    // leaves the earlier points in the vector, so the caller must drop it on false.
    if (numbers.empty() || numbers.size() % 2 != 0) return false;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        int32_t x = 0;
        int32_t y = 0;
        if (!ini::ParseInt(numbers[i], &x) || !ini::ParseInt(numbers[i + 1], &y)) return false;
        points->push_back(POINT{x, y});
    }
    return true;
}

}  // namespace

void VORN_CALL HostOwner::SetExtent(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
}

IConfigStore* VORN_CALL HostOwner::GetConfigStore() { return &store_; }

HostPath* HostOwner::MakePath(const std::string& name) {
    // Only successes are kept, so a name that failed is looked up again on the next call.
    auto known = paths_.find(name);
    if (known != paths_.end()) return known->second.get();
    const std::string section = kPathSectionPrefix + name;
    std::string text;
    std::vector<POINT> points;
    if (!store_.Lookup(section, kPointsKey, &text) || !ParsePoints(text, &points)) return nullptr;
    int32_t duration = kDefaultDuration;
    // A missing duration keeps the default, but one that is present and not an integer rejects the
    // whole path.
    if (store_.Lookup(section, kDurationKey, &text) && !ini::ParseInt(text, &duration)) return nullptr;
    auto path = std::make_unique<HostPath>(std::move(points), duration);
    // Taken before the move empties `path`; the object itself stays put on the heap.
    HostPath* made = path.get();
    paths_[name] = std::move(path);
    return made;
}

HostPoint* HostOwner::MakePoint(const std::string& name) {
    auto known = points_.find(name);
    if (known != points_.end()) return known->second.get();
    const std::string section = kPointSectionPrefix + name;
    std::string x;
    std::string y;
    int32_t atX = 0;
    int32_t atY = 0;
    if (!store_.Lookup(section, kXKey, &x) || !store_.Lookup(section, kYKey, &y)) return nullptr;
    if (!ini::ParseInt(x, &atX) || !ini::ParseInt(y, &atY)) return nullptr;
    auto point = std::make_unique<HostPoint>(name, atX, atY);
    HostPoint* made = point.get();
    points_[name] = std::move(point);
    return made;
}

IPathObject* VORN_CALL HostOwner::FindPath(const void* linkEntry) {
    if (linkEntry == nullptr) return nullptr;
    // Building strings and map entries can throw; the exception must not cross the interface into
    // the caller, so it becomes "not found".
    try {
        return MakePath(static_cast<const char*>(linkEntry));
    } catch (...) {
        return nullptr;
    }
}

IDisplayObject* VORN_CALL HostOwner::FindObject(int32_t typeId, const void* linkEntry) {
    if (typeId != VORN_TYPE_POINT || linkEntry == nullptr) return nullptr;
    try {
        return MakePoint(static_cast<const char*>(linkEntry));
    } catch (...) {
        return nullptr;
    }
}

}  // namespace hostkit::objects

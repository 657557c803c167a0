/*
 * Answers the plug-in's lookups from maps keyed by text and records each request before answering,
 * so failed lookups are recorded too.
 */
#include "hostkit/fakes/fake_owner.h"

namespace hostkit::fakes {

namespace {

// A null entry is recorded as an empty text.
std::string EntryText(const void* linkEntry) {
    return linkEntry != nullptr ? static_cast<const char*>(linkEntry) : std::string();
}

}  // namespace

void VORN_CALL FakeOwner::SetExtent(int32_t width, int32_t height) { extents.emplace_back(width, height); }

IConfigStore* VORN_CALL FakeOwner::GetConfigStore() {
    ++storeRequests;
    return store_;
}

IPathObject* VORN_CALL FakeOwner::FindPath(const void* linkEntry) {
    const std::string entry = EntryText(linkEntry);
    pathLookups.push_back(entry);
    auto found = paths_.find(entry);
    // The null test is needed because a path may have been added under the empty text.
    return linkEntry == nullptr || found == paths_.end() ? nullptr : found->second;
}

IDisplayObject* VORN_CALL FakeOwner::FindObject(int32_t typeId, const void* linkEntry) {
    const std::string entry = EntryText(linkEntry);
    objectLookups.emplace_back(typeId, entry);
    auto found = objects_.find({typeId, entry});
    return linkEntry == nullptr || found == objects_.end() ? nullptr : found->second;
}

}  // namespace hostkit::fakes

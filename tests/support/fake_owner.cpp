/*
 * Answers lookups from the tables a test has filled and logs each lookup before searching, so one
 * that finds nothing leaves a record too. Link entries are read as null-terminated text and must
 * not be null.
 */
#include "tests/support/fake_owner.h"

void VORN_CALL FakeOwner::SetExtent(int32_t width, int32_t height) { extents.emplace_back(width, height); }

IConfigStore* VORN_CALL FakeOwner::GetConfigStore() {
    ++storeRequests;
    return store_;
}

IPathObject* VORN_CALL FakeOwner::FindPath(const void* linkEntry) {
    std::string entry = static_cast<const char*>(linkEntry);
    pathLookups.push_back(entry);
    auto found = paths_.find(entry);
    return found == paths_.end() ? nullptr : found->second;
}

IDisplayObject* VORN_CALL FakeOwner::FindObject(int32_t typeId, const void* linkEntry) {
    std::string entry = static_cast<const char*>(linkEntry);
    objectLookups.emplace_back(typeId, entry);
    // The same entry under another typeId is a different key.
    auto found = objects_.find({typeId, entry});
    return found == objects_.end() ? nullptr : found->second;
}

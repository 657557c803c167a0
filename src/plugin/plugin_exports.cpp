#include "vorn/plugin_exports.h"

#include <new>

#include "monitor/cmonitor_object.h"
#include "vorn/type_sizes.h"

namespace {

const int32_t kSupportedTypeCount = 1;
const int32_t kMonitorTypeValue = 1;

}  // namespace

VORN_EXPORT VBOOL GetSupportedObjects(int32_t* index, int32_t* typeId, int32_t* value) {
    if (*index == -1) {
        *index = kSupportedTypeCount;
        return 1;
    }
    if (*index != 0) return 0;
    *typeId = VORN_TYPE_MONITOR;
    *value = kMonitorTypeValue;
    return 1;
}

VORN_EXPORT VBOOL QueryVornInterface(int32_t typeId, void** object) {
    if (typeId != VORN_TYPE_MONITOR) return 0;
    IMonitorObject* monitor = nullptr;
    try {
        monitor = new (std::nothrow) CMonitorObject();
    } catch (...) {
        monitor = nullptr;
    }
    *object = monitor;
    // Also returned when creation failed: *object is null then.
    return 1;
}

VORN_EXPORT VBOOL KillInterface(int32_t typeId, void* object) {
    if (typeId != VORN_TYPE_MONITOR) return 0;
    if (object == nullptr) return 1;
    // The pointer was stored as an IMonitorObject*, so it must return to that type before the
    // downcast.
    delete static_cast<CMonitorObject*>(static_cast<IMonitorObject*>(object));
    return 1;
}

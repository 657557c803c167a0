// Level 1: the three exports by plain name, the supported-types enumeration, creation of a
// foreign type, and KillInterface of a fresh object and of null.
#include "hostkit/validate/checks.h"
#include "hostkit/validate/raw_call.h"
#include "vorn/vocabulary.h"

namespace validate {

namespace {

// Put into the type and value variables before a call, so that a write by the plug-in shows as a
// changed number.
const int32_t kUntouched = 0x5A5A5A5A;

}  // namespace

// Looks only at the pointers that the environment already holds and calls none of them; the other
// checks here call through them.
void CheckExportsByName(const CheckEnv& env) {
    Expect(env.plugin.getSupportedObjects != nullptr,
           "expected the export GetSupportedObjects by plain name, found none");
    Expect(env.plugin.queryVornInterface != nullptr,
           "expected the export QueryVornInterface by plain name, found none");
    Expect(env.plugin.killInterface != nullptr, "expected the export KillInterface by plain name, found none");
}

void CheckEnumerationCount(const CheckEnv& env) {
    // The index goes in and out: -1 asks for the count, which comes back in the same variable.
    // Type and value may be null for this question.
    int32_t index = -1;
    Expect(env.plugin.getSupportedObjects(&index, nullptr, nullptr) == 1,
           "expected GetSupportedObjects(-1) with null type and value to answer true");
    Expect(index == 1, "GetSupportedObjects(-1): " + Got(std::string("the count 1"), std::to_string(index)));
}

void CheckEnumerationEntry(const CheckEnv& env) {
    int32_t index = 0;
    int32_t type = kUntouched;
    int32_t value = kUntouched;
    Expect(env.plugin.getSupportedObjects(&index, &type, &value) == 1,
           "expected GetSupportedObjects(0) to answer true");
    Expect(type == VORN_TYPE_MONITOR, "GetSupportedObjects(0) type " + Got(VORN_TYPE_MONITOR, type));
    Expect(value == 1, "GetSupportedObjects(0) value " + Got(1, value));
    // Only the count question may overwrite the index; asking for entry 0 must leave it at 0.
    Expect(index == 0, "GetSupportedObjects(0) left the index " + Got(0, index));
}

void CheckEnumerationStray(const CheckEnv& env) {
    // With one entry the sole valid index is 0: 1 is the first past it, 7 lies further out, and -2
    // is just below the -1 that asks for the count.
    for (int32_t stray : {1, -2, 7}) {
        int32_t index = stray;
        int32_t type = kUntouched;
        int32_t value = kUntouched;
        const std::string call = "GetSupportedObjects(" + std::to_string(stray) + ")";
        Expect(env.plugin.getSupportedObjects(&index, &type, &value) == 0, "expected " + call + " to answer false");
        Expect(index == stray && type == kUntouched && value == kUntouched, "expected " + call + " to write nothing");
    }
}

void CheckCreateForeignType(const CheckEnv& env) {
    // The pointer starts as its own address, which is not null, so that even a null written by the
    // refused call is noticed.
    void* object = &object;
    Expect(env.plugin.queryVornInterface(VORN_TYPE_IMAGE, &object) == 0,
           "expected QueryVornInterface(4) to answer false");
    Expect(object == static_cast<void*>(&object), "expected QueryVornInterface(4) to leave the pointer untouched");
    // Both objects are alive when they are compared. Were the first killed before the second is
    // made, its address could be used again and the comparison would prove nothing.
    void* first = env.plugin.Create();
    void* second = env.plugin.Create();
    Expect(first != second, "expected two QueryVornInterface(5) calls to give two objects, got the same twice");
    env.plugin.Kill(first);
    env.plugin.Kill(second);
}

void CheckKillFreshAndNull(const CheckEnv& env) {
    Expect(env.plugin.killInterface(VORN_TYPE_MONITOR, nullptr) == 1, "expected KillInterface(5, null) to answer true");
    void* object = env.plugin.Create();
    // A type that doesn't match must leave the object alone. The call to GetTypeId then goes
    // through the object itself, so it has to come before the final Kill.
    Expect(env.plugin.killInterface(VORN_TYPE_IMAGE, object) == 0,
           "expected KillInterface(4, monitor) to answer false");
    Expect(Slot<int32_t>(object, MonitorSlot::GetTypeId) == VORN_TYPE_MONITOR,
           "expected the monitor to live on after KillInterface(4) (GetTypeId 5)");
    env.plugin.Kill(object);
}

}  // namespace validate

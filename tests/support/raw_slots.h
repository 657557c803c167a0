// Calls an interface operation by its raw slot index, as a host does: entry `slot` of the table
// that the object's first word points at, with the object pointer first.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hostkit/slots/interface_list.h"
#include "hostkit/validate/raw_call.h"
#include "vorn/abi.h"

// The same call the validator makes of a plug-in it checks.
template <typename Result, typename SlotName, typename... Args>
Result CallSlot(void* object, SlotName slot, Args... args) {
    return validate::Slot<Result>(object, slot, args...);
}

using hostkit::slots::MonitorSlot;

// Calls the operations of one interface by the slot that the slot table gives their names, and
// remembers which were called, so that a test can end by checking that it reached every one.
class NamedSlotCaller {
public:
    NamedSlotCaller(void* object, const char* interfaceName) : object_(object), interfaceName_(interfaceName) {}

    template <typename Result, typename... Args>
    Result Call(const char* operation, Args... args) {
        called_.insert(operation);
        const int slot = hostkit::slots::SlotOf(interfaceName_, operation);
        if (slot < 0) {
            ADD_FAILURE() << interfaceName_ << " has no slot named " << operation;
            return Result();
        }
        return CallSlot<Result>(object_, slot, args...);
    }

    // Fails for every operation of the interface's table that no Call named.
    void ExpectEveryOperationCalled() const {
        const hostkit::slots::InterfaceTable* table = hostkit::slots::FindInterface(interfaceName_);
        ASSERT_NE(table, nullptr) << "the slot table has no interface " << interfaceName_;
        for (size_t i = 0; i < table->count; ++i) {
            const hostkit::slots::Operation& named = table->operations[i];
            EXPECT_EQ(called_.count(named.name), 1u)
                << interfaceName_ << "::" << named.name << " (slot " << named.slot << ") was not called";
        }
    }

private:
    void* object_;
    std::string interfaceName_;
    std::set<std::string> called_;
};

// Slots 0-2 of a host or controller interface: no interface to be had, no reference count.
inline void CallIdentitySlots(NamedSlotCaller& caller) {
    void* out = &out;
    EXPECT_EQ(caller.Call<int32_t>("QueryInterface", static_cast<const void*>(nullptr), &out), VORN_E_NOTIMPL);
    EXPECT_EQ(out, static_cast<void*>(&out));
    EXPECT_EQ(caller.Call<int32_t>("AddRef"), 0);
    EXPECT_EQ(caller.Call<int32_t>("Release"), 0);
}

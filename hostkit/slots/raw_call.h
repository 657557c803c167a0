// Calls operation `slot` of any interface by its raw index, as a host does: entry `slot` of the
// table that the object's first word points at, with the object pointer first. `slot` is a
// named slot of the slot table; only the tests that pin the table give a bare number.
#pragma once

#include "hostkit/slots/slot_table.h"
#include "vorn/abi.h"

namespace hostkit::slots {

template <typename Result, typename SlotName, typename... Args>
Result Call(void* object, SlotName slot, Args... args) {
    typedef Result(VORN_CALL * Operation)(void*, Args...);
    void** table = *static_cast<void***>(object);
    return reinterpret_cast<Operation>(table[static_cast<int>(slot)])(object, args...);
}

}  // namespace hostkit::slots

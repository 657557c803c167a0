// Calls an interface operation by its raw slot index, as a host does: entry `slot` of the table
// that the object's first word points at, with the object pointer first.
#pragma once

#include "vorn/abi.h"

template <typename Result, typename... Args>
Result CallSlot(void* object, int slot, Args... args) {
    typedef Result(VORN_CALL * Operation)(void*, Args...);
    void** table = *static_cast<void***>(object);
    return reinterpret_cast<Operation>(table[slot])(object, args...);
}

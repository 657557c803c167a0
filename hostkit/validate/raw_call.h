// Calls operation `slot` of any interface by its raw index, as a host does: entry `slot` of the
// table that the object's first word points at, with the object pointer first. The validator
// reaches the plug-in only this way, so it checks the table a plug-in really built.
#pragma once

#include "vorn/abi.h"

namespace validate {

template <typename Result, typename... Args>
Result Slot(void* object, int slot, Args... args) {
    typedef Result(VORN_CALL * Operation)(void*, Args...);
    void** table = *static_cast<void***>(object);
    return reinterpret_cast<Operation>(table[slot])(object, args...);
}

}  // namespace validate

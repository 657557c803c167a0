// Every interface of the slot table by its name, for the code that walks them all or finds an
// operation by the names a message or a layout dump gives (the layout check, the tests' named
// slot caller).
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "hostkit/slots/slot_table.h"

namespace hostkit::slots {

struct InterfaceTable {
    const char* name;
    const Operation* operations;
    size_t count;
};

// Every interface of the contract: identity, host, controller and object interfaces.
const std::vector<InterfaceTable>& EveryInterface();

// The interface called `name`, or null.
const InterfaceTable* FindInterface(const std::string& name);

// The slot of `operation` in the interface called `interfaceName`, or -1 when the table does
// not name it.
int SlotOf(const std::string& interfaceName, const std::string& operation);

}  // namespace hostkit::slots

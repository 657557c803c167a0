// The slot number of every named operation of every interface, written down independently of
// the interface headers: the headers, the fakes and the plug-in all share one declaration, so
// only a table kept apart from them notices a slot that moved. The layout check (clang's
// vtable dumps for both Windows C++ ABIs) and the raw-slot tests of the fakes read it.
#pragma once

#include <string>
#include <vector>

struct NamedSlot {
    int slot;
    const char* operation;
};

struct InterfaceSlots {
    const char* interfaceName;
    std::vector<NamedSlot> slots;
};

// Every interface of the contract, host, controller and object interfaces alike.
const std::vector<InterfaceSlots>& SlotTable();

// The named slots of `interfaceName`; fails the calling test when the table has no such interface.
const InterfaceSlots& SlotsOf(const std::string& interfaceName);

// The slot of `operation` in `interfaceName`, or -1 when the table does not name it.
int SlotOf(const std::string& interfaceName, const std::string& operation);

/*
 * Gathers the twelve interface tables into one list and searches it by name, after checking at
 * compile time that the tables are well formed. EveryInterface owns the list, FindInterface hands
 * out pointers into it, and SlotOf builds on FindInterface. A new interface must be added by hand
 * both to the order check and to the list.
 */
#include "hostkit/slots/interface_list.h"

#include <string.h>

namespace hostkit::slots {

namespace {

// Each table lists its operations in rising slot order, which SlotCount and the traps rely on.
template <typename Slot>
constexpr bool InSlotOrder() {
    for (size_t i = 1; i < Interface<Slot>::kCount; ++i) {
        // Equal neighbours fail too, so a slot listed twice does not compile.
        if (Interface<Slot>::kOperations[i - 1].slot >= Interface<Slot>::kOperations[i].slot) return false;
    }
    return true;
}

// Written out because strcmp cannot be relied on in a constant expression.
constexpr bool SameName(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    // True only when both names ended together: GetX against GetXY stops with the terminator
    // facing 'Y'.
    return *a == *b;
}

// The monitor's first slots are the display object's, in the same order, and it leaves no slot
// out: a host calls any of its 89 slots.
constexpr bool MonitorExtendsDisplayObject() {
    for (size_t i = 0; i < Interface<DisplaySlot>::kCount; ++i) {
        const Operation& display = Interface<DisplaySlot>::kOperations[i];
        const Operation& monitor = Interface<MonitorSlot>::kOperations[i];
        if (display.slot != monitor.slot || !SameName(display.name, monitor.name)) return false;
    }
    // In rising order from slot 0, a count equal to the last slot plus one leaves no gap: 89
    // operations ending at slot 88.
    return Interface<MonitorSlot>::kCount == SlotCount<MonitorSlot>() &&
           Interface<DisplaySlot>::kCount == SlotCount<DisplaySlot>();
}

static_assert(InSlotOrder<IdentitySlot>() && InSlotOrder<OwnerSlot>() && InSlotOrder<CanvasSlot>() &&
                  InSlotOrder<HandlerSlot>() && InSlotOrder<StoreSlot>() && InSlotOrder<FileSlot>() &&
                  InSlotOrder<WriterSlot>() && InSlotOrder<PathSlot>() && InSlotOrder<ControllerSlot>() &&
                  InSlotOrder<ImageSlot>() && InSlotOrder<DisplaySlot>() && InSlotOrder<MonitorSlot>(),
              "every interface's operations in rising slot order");
static_assert(MonitorExtendsDisplayObject(), "IMonitorObject is IDisplayObject's 68 slots and its own 21");
static_assert(SlotCount<MonitorSlot>() == 89 && SlotCount<DisplaySlot>() == 68, "the object interfaces' sizes");

template <typename Slot>
InterfaceTable TableOf() {
    // Only pointers to the static table are stored; the operations are not copied.
    return InterfaceTable{Interface<Slot>::kName, Interface<Slot>::kOperations, Interface<Slot>::kCount};
}

}  // namespace

const std::vector<InterfaceTable>& EveryInterface() {
    // Built on the first call and never changed, so pointers into it stay valid for later callers.
    static const std::vector<InterfaceTable> every = {
        TableOf<IdentitySlot>(),   TableOf<OwnerSlot>(), TableOf<CanvasSlot>(),  TableOf<HandlerSlot>(),
        TableOf<StoreSlot>(),      TableOf<FileSlot>(),  TableOf<WriterSlot>(),  TableOf<PathSlot>(),
        TableOf<ControllerSlot>(), TableOf<ImageSlot>(), TableOf<DisplaySlot>(), TableOf<MonitorSlot>(),
    };
    return every;
}

const InterfaceTable* FindInterface(const std::string& name) {
    for (const InterfaceTable& table : EveryInterface()) {
        if (name == table.name) return &table;
    }
    return nullptr;
}

int SlotOf(const std::string& interfaceName, const std::string& operation) {
    const InterfaceTable* table = FindInterface(interfaceName);
    if (table == nullptr) return -1;
    for (size_t i = 0; i < table->count; ++i) {
        // The interface must be given because operation names repeat: GetWidth is slot 22 in
        // IImageObject but 33 in IDisplayObject.
        if (strcmp(operation.c_str(), table->operations[i].name) == 0) return table->operations[i].slot;
    }
    return -1;
}

}  // namespace hostkit::slots

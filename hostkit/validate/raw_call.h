// The validator reaches the plug-in only through raw slots (hostkit/slots/raw_call.h), so it
// checks the table a plug-in really built; Slot is its short name for that call.
#pragma once

#include "hostkit/slots/raw_call.h"
#include "hostkit/slots/slot_table.h"

namespace validate {

using hostkit::slots::MonitorSlot;
using hostkit::slots::NameOf;

template <typename Result, typename SlotName, typename... Args>
Result Slot(void* object, SlotName slot, Args... args) {
    return hostkit::slots::Call<Result>(object, slot, args...);
}

}  // namespace validate

// One table of the monitor's 89 operations for the random drivers, the call-sequence fuzzer and
// the validator's random sequences: for each slot, how its arguments are made from a source of
// choices and what must hold after the call. The table drives the monitor through the raw slots
// of its IMonitorObject pointer, so a linked-in object and a loaded library are driven alike.
// Each driver supplies its choices, the few host facts the checks need and its own hooks; the
// dispatch over the operations is written here once.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "hostkit/slots/slot_table.h"
#include "vorn/abi.h"

namespace hostkit::drive {

using hostkit::slots::MonitorSlot;

// The sizes of the object's text fields as the interface documents them: a text result ends
// with its NUL inside its field.
const size_t kNameField = 512;
const size_t kTextField = VORN_TEXT_CAPACITY;
const size_t kTagTextField = 64;

// What an argument is for; each source of choices makes it its own way.
enum class Role {
    kFlag,          // a flag byte
    kNumber,        // a size, position, pair, tag, event value, tick or Load's ignored value
    kTypeId,        // SetType's type id
    kLayerIndex,    // a layer index to read
    kLayerSlot,     // the layer index SetLayerName writes
    kSceneIndex,    // a scene index to read or edit
    kRemovedScene,  // the scene index RemoveScene removes
    kLinkIndex,     // a path or point link index
    kText,          // a name, type name, tag text or title
    kLayerName,     // a layer name (FindOrAddLayer, SetLayerName, AddSceneLayer)
    kSceneName,     // a scene name (AddScene, SetSceneName)
    kTable,         // the table image name
    kBoundsKey,     // the key LoadBounds reads
    kOwner,         // an IObjectOwner or null
    kCanvas,        // an ICanvas or null
    kHandler,       // an IObjectHandler or null
    kPath,          // an IPathObject or null
    kRegion,        // a GDI region or null
    kWriter,        // an IConfigWriter
};

// Whether an argument of `role` is a text.
bool IsText(Role role);

// One argument as made: a number, or a pointer (a text or a host object). A text also keeps its
// value as it was when made, since the call may change or free a text the monitor handed out.
struct Argument {
    int32_t number = 0;
    void* pointer = nullptr;
    std::string text;
};

// What a random driver supplies: its choices, the host facts that the checks need, how a failure
// ends, and hooks around each call for what only it follows.
class Driver {
public:
    virtual ~Driver() = default;
    virtual Argument Make(Role role, void* monitor) = 0;
    // Ends the run with `what`; it does not return.
    virtual void Fail(const std::string& what) = 0;
    // Whether the monitor has an owner and a handler now.
    virtual bool OwnerSet() const = 0;
    virtual bool HandlerSet() const = 0;
    // The byte a forwarded event answers: the handler's answer, or 1 without a handler.
    virtual VBOOL HandlerAnswer() const = 0;
    // How many times the handler was asked to dispose of the monitor.
    virtual int Disposals() const = 0;
    // Dispose without a handler would destroy the monitor: the driver ends its sequence instead.
    virtual void DisposeWithoutHandler() = 0;
    // Releases a change report, checking it as the driver's host does.
    virtual void ReleaseReport(char* report) = 0;
    // Before each call, and after it with the arguments it was given.
    virtual void Before(MonitorSlot, void*) {}
    virtual void After(MonitorSlot, void*, const std::vector<Argument>&) {}
};

// The operations that need the monitor's owner, which a host must set before it calls them.
bool NeedsOwner(MonitorSlot slot);

// Makes the arguments of operation `slot`, calls it through `monitor`'s table and checks what
// must hold after it; does nothing for an operation that needs an owner while none is set.
void RunOperation(MonitorSlot slot, void* monitor, Driver& driver);

}  // namespace hostkit::drive

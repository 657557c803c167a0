// What a behaviour case reaches of the run it belongs to: the plug-in under test (loaded by the
// validator from the path it was given, never linked), the check's own folder and the seed.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>

#include "hostkit/validate/check_env.h"
#include "vorn/monitor_object.h"

namespace cases {

// Set by the group's run before any case starts.
void SetEnv(const validate::CheckEnv& env);

const validate::PluginUnderTest& Plugin();
// The check's folder, with its trailing separator: cases write their files there.
const std::string& ScratchFolder();
uint32_t Seed();

// A new monitor through QueryVornInterface(5, ...), as a host makes one; the case fails (and the
// pointer is null) when the plug-in makes none.
IMonitorObject* NewMonitor();
// KillInterface(5, monitor); the case fails when it answers false. A null monitor is left alone.
void KillMonitor(IMonitorObject* monitor);

// A monitor of NewMonitor that KillMonitor ends when it goes, for cases whose host is made of
// mocks declared before it (so that the monitor goes first).
struct MonitorKiller {
    void operator()(IMonitorObject* monitor) const { KillMonitor(monitor); }
};
using OwnedMonitor = std::unique_ptr<IMonitorObject, MonitorKiller>;

}  // namespace cases

// What a behaviour case reaches of the run it belongs to: the plug-in under test (loaded by the
// validator from the path it was given, never linked), the check's own folder and the seed.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>

#include "hostkit/validate/check_env.h"
#include "vorn/monitor_object.h"

// AddressSanitizer's allocator ends the process on a request past its largest block instead of
// answering null, as a host's heap answers the plug-in's nothrow new: cases that ask the plug-in
// for more memory than any machine holds skip in a sanitizer build, saying so.
#if defined(__SANITIZE_ADDRESS__)
#define VORN_CASES_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_CASES_SANITIZER_ALLOCATOR 1
#endif
#endif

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

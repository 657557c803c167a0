// Level 4: 1000 cycles of create, Load, Save, report and kill with the process's memory flat,
// and the controller library unloaded once the last monitor is gone.
#include <windows.h>

// After windows.h, which it builds on.
#include <psapi.h>

#include "hostkit/validate/checks.h"
#include "hostkit/validate/harness.h"
#include "hostkit/validate/raw_call.h"

namespace validate {

namespace {

const int kWarmUpCycles = 100;
const int kMeasuredCycles = 1000;
// Growth allowed over the measured cycles: allocator noise, far below what one leaked monitor
// per cycle adds (several kilobytes each).
const SIZE_T kAllowedGrowth = 1024 * 1024;

void Cycle(const CheckEnv& env, Host& host) {
    void* monitor = env.plugin.Create();
    host.Attach(monitor);
    Slot<VBOOL>(monitor, MonitorSlot::Load, 0);
    hostkit::fakes::MemoryConfigFile target;
    StrictWriter writer(&target);
    Slot<VBOOL>(monitor, MonitorSlot::Save, static_cast<IConfigWriter*>(&writer));
    Slot<void>(monitor, MonitorSlot::AddScene, "Late");
    TakeChangeReport(monitor);
    env.plugin.Kill(monitor);
}

PROCESS_MEMORY_COUNTERS Memory() {
    PROCESS_MEMORY_COUNTERS counters = {};
    Expect(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) != 0,
           "expected GetProcessMemoryInfo to give the process's memory figures");
    return counters;
}

std::string Kilobytes(SIZE_T bytes) { return std::to_string(bytes / 1024) + " KiB"; }

std::string Growth(const char* what, SIZE_T before, SIZE_T after) {
    return std::string(what) + " from " + Kilobytes(before) + " to " + Kilobytes(after);
}

}  // namespace

void CheckMemoryFlat(const CheckEnv& env) {
    Host host;
    WriteSmallConfig(&host.store.File(0), WriteTableImage(env.scratchFolder));
    // One monitor lives through all cycles, so the controller library stays loaded: what is
    // measured is the monitors' own memory. Under Wine each load and unload of a mingw-built C++
    // library (the controller, the plug-in) keeps about 4.5 KiB, where a plain C library keeps
    // nothing; cycles that unload the controller would measure that. controller-unloaded checks
    // the unloading on its own.
    void* anchor = env.plugin.Create();
    Breadcrumb("warm-up cycles");
    for (int i = 0; i < kWarmUpCycles; ++i) Cycle(env, host);
    const PROCESS_MEMORY_COUNTERS before = Memory();
    Breadcrumb("1000 cycles of create, Load, Save, report and kill");
    for (int i = 0; i < kMeasuredCycles; ++i) Cycle(env, host);
    const PROCESS_MEMORY_COUNTERS after = Memory();
    env.plugin.Kill(anchor);
    const bool privateFlat = after.PagefileUsage <= before.PagefileUsage + kAllowedGrowth;
    const bool residentFlat = after.WorkingSetSize <= before.WorkingSetSize + kAllowedGrowth;
    Expect(privateFlat && residentFlat,
           "expected memory flat within " + Kilobytes(kAllowedGrowth) + " over 1000 cycles, got " +
               Growth("private bytes", before.PagefileUsage, after.PagefileUsage) + " and " +
               Growth("working set", before.WorkingSetSize, after.WorkingSetSize));
}

void CheckControllerUnloaded(const CheckEnv& env) {
    const std::string controller = ControllerPath();
    Expect(GetModuleHandleA(controller.c_str()) == nullptr,
           "expected " + controller + " not loaded before any monitor");
    Host host;
    WriteSmallConfig(&host.store.File(0), WriteTableImage(env.scratchFolder));
    void* first = env.plugin.Create();
    void* second = env.plugin.Create();
    host.Attach(first);
    Slot<VBOOL>(first, MonitorSlot::Load, 0);
    Expect(GetModuleHandleA(controller.c_str()) != nullptr,
           "expected the monitors to load the controller " + controller + ", but it is not loaded");
    env.plugin.Kill(first);
    Expect(GetModuleHandleA(controller.c_str()) != nullptr,
           "expected the controller to stay loaded while a monitor lives, but it was unloaded");
    env.plugin.Kill(second);
    Expect(GetModuleHandleA(controller.c_str()) == nullptr,
           "expected the controller unloaded after the last monitor was killed, but it is still loaded");
}

}  // namespace validate

// Level 4: cycles that call every allocating operation leave the heap exactly as it was, to the
// byte, and the GDI objects as many as before.
#include "hostkit/validate/checks.h"
#include "hostkit/validate/harness.h"
#include "hostkit/validate/host_resources.h"
#include "hostkit/validate/raw_call.h"

namespace validate {

namespace {

const int kWarmUpCycles = 20;
// A heap that holds freed blocks back for a while (Wine's, when its heap debugging is on) keeps
// growing until its queue of held blocks is full: the warm-up goes on, up to this many cycles,
// until one cycle leaves the heap as it found it. A real leak never settles, and the measured
// cycles show it.
const int kMostWarmUpCycles = 600;
const int kMeasuredCycles = 50;

// One monitor through every operation that allocates or frees: links loaded twice, Load twice,
// every layer and scene edit, Save, a report, a reload; then KillInterface. A second monitor
// ends through Dispose without a handler.
void Cycle(const CheckEnv& env, Host& host) {
    void* monitor = env.plugin.Create();
    host.Attach(monitor);
    for (int i = 0; i < 2; ++i) {
        Slot<VBOOL>(monitor, MonitorSlot::Load, 0);
        Slot<VBOOL>(monitor, MonitorSlot::LoadPathLinks);
        Slot<VBOOL>(monitor, MonitorSlot::LoadPointLinks);
    }
    Slot<void>(monitor, MonitorSlot::SetLayerName, 0, "Land");
    Slot<int32_t>(monitor, MonitorSlot::FindOrAddLayer, "Sea");
    Slot<void>(monitor, MonitorSlot::AddScene, "Late");
    Slot<void>(monitor, MonitorSlot::AddSceneLayer, 2, "Sea");
    Slot<void>(monitor, MonitorSlot::SetSceneName, 2, "Later");
    Slot<void>(monitor, MonitorSlot::SetSceneName, 0, "Dawn");
    Slot<void>(monitor, MonitorSlot::ClearSceneLayers, 1);
    Slot<void>(monitor, MonitorSlot::AddSceneLayer, 1, "Land");
    Slot<void>(monitor, MonitorSlot::RemoveScene, 0);
    Slot<void>(monitor, MonitorSlot::SetTitle, "Harbour");
    hostkit::fakes::MemoryConfigFile target;
    StrictWriter writer(&target);
    Slot<VBOOL>(monitor, MonitorSlot::Save, static_cast<IConfigWriter*>(&writer));
    TakeChangeReport(monitor);
    Slot<VBOOL>(monitor, MonitorSlot::ReloadGraphics);
    env.plugin.Kill(monitor);

    void* disposed = env.plugin.Create();
    host.Attach(disposed);
    Slot<VBOOL>(disposed, MonitorSlot::Load, 0);
    Slot<VBOOL>(disposed, MonitorSlot::LoadPathLinks);
    Slot<void>(disposed, MonitorSlot::SetHandler, static_cast<IObjectHandler*>(nullptr));
    Slot<void>(disposed, MonitorSlot::Dispose);
    // What the host recorded is dropped at the end of each cycle, texts and all, so that the heap
    // is measured without it; the room its lists took stays, so they grow no more.
    host.canvas.rects.clear();
    host.path.ClearCalls();
    host.owner.extents.clear();
    host.owner.pathLookups.clear();
    host.owner.objectLookups.clear();
}

}  // namespace

void CheckHeapExact(const CheckEnv& env) {
    Host host;
    WriteSmallConfig(&host.store.File(0), WriteTableImage(env.scratchFolder));
    host.store.File(0).SetList(VORN_MONITOR_FULL_NAME, VORN_KEY_LINK_TO_PATH, {"quay", "nowhere"});
    // The anchor keeps the controller library loaded, so that what is counted is the monitors'.
    void* anchor = env.plugin.Create();
    // Only cycles run between the two counts, so the allocator's caches stand as they stood.
    Breadcrumb("cycles through every allocating operation");
    for (int i = 0; i < kWarmUpCycles; ++i) Cycle(env, host);
    for (int i = kWarmUpCycles; i < kMostWarmUpCycles; ++i) {
        const size_t before = HeapBytesInUse();
        Cycle(env, host);
        if (HeapBytesInUse() == before) break;
    }
    const size_t heapBefore = HeapBytesInUse();
    const int gdiBefore = LiveGdiObjects();
    for (int i = 0; i < kMeasuredCycles; ++i) Cycle(env, host);
    const size_t heapAfter = HeapBytesInUse();
    const int gdiAfter = LiveGdiObjects();
    env.plugin.Kill(anchor);
    Expect(heapAfter == heapBefore, "heap bytes in use over 50 cycles " +
                                        Got(static_cast<int64_t>(heapBefore), static_cast<int64_t>(heapAfter)) + " (" +
                                        std::to_string(static_cast<int64_t>(heapAfter - heapBefore) / kMeasuredCycles) +
                                        " bytes per cycle)");

    Expect(gdiAfter == gdiBefore, "GDI objects over 50 cycles " + Got(gdiBefore, gdiAfter));
}

}  // namespace validate

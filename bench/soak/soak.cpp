// The soak run, not a test: cycles of what a host does with a monitor (create it through the
// plug-in's exports, Load, edit, Save, read the change report, release it, KillInterface), with
// the process's memory printed every kReportEvery cycles. Memory that grows from report to report
// is a leak in one of those steps.
//
//   vorn_soak [CYCLES]   default 100000
#include <stdio.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/recording_writer.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "tests/support/plugin_library.h"
#include "vorn/vocabulary.h"

#ifdef _WIN32
#include <psapi.h>
#endif

using hostkit::fakes::FakeOwner;
using hostkit::fakes::MemoryConfig;
using hostkit::fakes::RecordingWriter;

namespace {

const long kDefaultCycles = 100000;
const long kReportEvery = 10000;

// The process's resident memory in KiB: the working set on Windows, VmRSS elsewhere; -1 if unknown.
long ResidentKib() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    return static_cast<long>(counters.WorkingSetSize / 1024);
#else
    FILE* status = fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, status) != nullptr) {
        if (sscanf(line, "VmRSS: %ld kB", &kib) == 1) break;
    }
    fclose(status);
    return kib;
#endif
}

// The committed private memory on Windows (the page-file usage, which holds every heap), the
// same figure as ResidentKib elsewhere.
long CommittedKib() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    return static_cast<long>(counters.PagefileUsage / 1024);
#else
    return ResidentKib();
#endif
}

void FillConfiguration(MemoryConfig* config) {
    config->File().Set(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, "Acme");
    config->File().Set(VORN_SECTION_MONITOR, VORN_KEY_TITLE, std::string(VORN_COMPANY_PLACEHOLDER) + " Control Room");
    config->File().Set(VORN_SECTION_MONITOR, VORN_KEY_TABLE, "soak.png");
    config->File().Set(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, "3");
    config->File().Set(VORN_SECTION_MONITOR, std::string(VORN_LAYER_KEY_PREFIX) + "1", "Track");
    config->File().Set(VORN_SECTION_MONITOR, std::string(VORN_LAYER_KEY_PREFIX) + "2", "Signals,\"Platforms,North\"");
    config->File().Set(VORN_SECTION_MONITOR, std::string(VORN_LAYER_KEY_PREFIX) + "3", "Labels");
    config->File().SetList(VORN_SECTION_SCENES, VORN_SCENE_ALL, {"Track", "Signals"});
    config->File().SetList(VORN_SECTION_SCENES, "Night", {"Track"});
}

// One host's use of one monitor, from creation to KillInterface. False when a step fails.
bool Cycle(PluginLibrary& plugin, FakeOwner& owner) {
    IMonitorObject* monitor = plugin.Create();
    if (monitor == nullptr) return false;
    monitor->SetOwner(&owner);
    monitor->Load(0);
    monitor->SetTitle("Soak Room");
    monitor->AddScene("Late");
    monitor->AddSceneLayer(monitor->GetSceneCount() - 1, "Track");
    monitor->SetLayerName(2, "Names");
    monitor->FindOrAddLayer("Extra");
    {
        RecordingWriter writer;
        monitor->Save(&writer);
    }
    const std::string report = ChangeReportText(*monitor);
    monitor->Release();
    return plugin.Kill(monitor) && !report.empty();
}

}  // namespace

int main(int argc, char** argv) {
    const long cycles = argc > 1 ? atol(argv[1]) : kDefaultCycles;
    PluginLibrary plugin;
    if (!plugin.Loaded()) {
        fprintf(stderr, "vorn_soak: the plug-in did not load\n");
        return 1;
    }
    ControllerProbe probe;
    const RECT region = {0, 0, 64, 48};
    probe.DefineImage("soak.png", 64, 48, region);
    MemoryConfig config;
    FillConfiguration(&config);
    FakeOwner owner(&config);

    printf("%10s %14s %14s\n", "cycles", "resident KiB", "committed KiB");
    printf("%10d %14ld %14ld\n", 0, ResidentKib(), CommittedKib());
    for (long i = 1; i <= cycles; ++i) {
        if (!Cycle(plugin, owner)) {
            fprintf(stderr, "vorn_soak: cycle %ld failed\n", i);
            return 1;
        }
        // The owner records every extent it is told; a host keeps no such log.
        owner.extents.clear();
        if (i % kReportEvery == 0 || i == cycles) {
            printf("%10ld %14ld %14ld\n", i, ResidentKib(), CommittedKib());
            fflush(stdout);
        }
    }
    probe.ClearImages();
    return 0;
}

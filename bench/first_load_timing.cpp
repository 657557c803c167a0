// The first Load of a process, as a host's first monitor makes it: on a heap that has never held
// the scenes, so that every page the loaded scenes take is new to the process (BM_Load in
// scene_table_benchmark.cpp reports the heap they take). Prints the seconds of that one Load and
// the nanoseconds a name; run it as a whole process, once per figure.
//   first_load_timing [SCENES]   (of 256 layers; default 1600)
#include <stdio.h>
#include <stdlib.h>

#include <chrono>

#include "bench/scene_workload.h"

namespace {

const int32_t kDefaultSceneCount = 1600;

}  // namespace

int main(int argc, char** argv) {
    const int32_t scenes = argc > 1 ? atoi(argv[1]) : kDefaultSceneCount;
    HostedMonitor hosted(0, 0);
    FillSceneConfig(hosted.Config(), scenes, kBenchLayers);
    IMonitorObject* monitor = hosted.Library().Create();
    if (monitor == nullptr) {
        fprintf(stderr, "first_load_timing: the plug-in did not load\n");
        return 1;
    }
    monitor->SetOwner(&hosted.Owner());
    const auto start = std::chrono::steady_clock::now();
    monitor->Load(0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool right = monitor->GetSceneCount() == scenes;
    hosted.Library().Kill(monitor);
    printf("  scenes       load_s  ns_per_name\n");
    printf("%8d %12.6f %12.1f\n", scenes, seconds, seconds * 1e9 / (static_cast<double>(scenes) * kBenchLayers));
    if (!right) {
        fprintf(stderr, "first_load_timing: the Load gave a wrong scene count\n");
        return 1;
    }
    return 0;
}

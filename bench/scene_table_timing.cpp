// The scene table timed with a plain loop, for builds without Google Benchmark (the Windows build
// under Wine): for each scene count, seconds per full table through the plug-in and in the plain
// model, their ratio, the growth exponent between neighbouring counts, and the seconds a second
// Load of the configuration takes (which first frees the scenes the first one made).
//   scene_table_timing [MAX_SCENES]   (100 to MAX_SCENES, doubling; default 3200)
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>

#include "bench/scene_workload.h"

namespace {

const int32_t kFirstSceneCount = 100;
const int32_t kDefaultLastSceneCount = 3200;
// Each measurement repeats its loop until at least this long has passed.
const double kMinimumSeconds = 0.2;

template <typename Table>
double SecondsPerTable(Table table, int64_t expected, bool* right) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int runs = 0;
    double elapsed = 0;
    do {
        *right = *right && table() == expected;
        ++runs;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < kMinimumSeconds);
    return elapsed / runs;
}

}  // namespace

int main(int argc, char** argv) {
    const int32_t last = argc > 1 ? atoi(argv[1]) : kDefaultLastSceneCount;
    printf("  scenes       plugin_s        plain_s    ratio  exponent   reload_s\n");
    double previous = 0;
    bool right = true;
    for (int32_t scenes = kFirstSceneCount; scenes <= last; scenes *= 2) {
        HostedMonitor hosted(scenes, kBenchLayers);
        if (hosted.Monitor() == nullptr) {
            fprintf(stderr, "scene_table_timing: the plug-in did not load\n");
            return 1;
        }
        using Clock = std::chrono::steady_clock;
        const Clock::time_point loadStart = Clock::now();
        hosted.Monitor()->Load(0);
        const double load = std::chrono::duration<double>(Clock::now() - loadStart).count();
        PlainSceneModel model(hosted.Config().File());
        const int64_t cells = static_cast<int64_t>(scenes) * kBenchLayers;
        const double plugin = SecondsPerTable([&] { return CountSceneTable(hosted.Monitor()); }, cells, &right);
        const double plain = SecondsPerTable([&] { return model.CountSceneTable(); }, cells, &right);
        printf("%8d %14.6f %14.6f %8.2f", scenes, plugin, plain, plugin / plain);
        if (previous > 0) {
            printf(" %9.2f", log(plugin / previous) / log(2.0));
        } else {
            printf(" %9s", "");
        }
        printf(" %10.4f\n", load);
        fflush(stdout);
        previous = plugin;
    }
    if (!right) {
        fprintf(stderr, "scene_table_timing: a table did not mark every cell\n");
        return 1;
    }
    return 0;
}

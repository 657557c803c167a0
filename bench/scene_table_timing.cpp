// The scene operations timed with plain loops, for builds without Google Benchmark (the Windows
// build under Wine): for each scene count, seconds per full scene table through the plug-in and
// in the plain model and their ratio, then seconds per Load (a load again, which first frees the
// scenes the last one made), per Save (into a writer that only counts) and per change report;
// last, the exponent of each operation's least-squares fit over all counts (1 is linear).
//   scene_table_timing [MAX_SCENES]   (100 to MAX_SCENES, doubling; default 3200)
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <vector>

#include "bench/scene_workload.h"
#include "hostkit/fakes/recording_writer.h"

using hostkit::fakes::RecordingWriter;

namespace {

const int32_t kFirstSceneCount = 100;
const int32_t kDefaultLastSceneCount = 3200;
// Each measurement repeats its loop until at least this long has passed.
const double kMinimumSeconds = 0.2;

template <typename Operation>
double SecondsPerRun(Operation operation) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int runs = 0;
    double elapsed = 0;
    do {
        operation();
        ++runs;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < kMinimumSeconds);
    return elapsed / runs;
}

// The exponent k of the least-squares fit seconds = c * scenes^k.
double Exponent(const std::vector<double>& scenes, const std::vector<double>& seconds) {
    double mx = 0, my = 0;
    for (size_t i = 0; i < scenes.size(); ++i) {
        mx += log(scenes[i]) / scenes.size();
        my += log(seconds[i]) / scenes.size();
    }
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < scenes.size(); ++i) {
        sxy += (log(scenes[i]) - mx) * (log(seconds[i]) - my);
        sxx += (log(scenes[i]) - mx) * (log(scenes[i]) - mx);
    }
    return sxx > 0 ? sxy / sxx : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int32_t last = argc > 1 ? atoi(argv[1]) : kDefaultLastSceneCount;
    printf("  scenes       plugin_s        plain_s    ratio       load_s       save_s     report_s\n");
    std::vector<double> counts, table, load, save, report;
    bool right = true;
    for (int32_t scenes = kFirstSceneCount; scenes <= last; scenes *= 2) {
        HostedMonitor hosted(scenes, kBenchLayers);
        IMonitorObject* monitor = hosted.Monitor();
        if (monitor == nullptr) {
            fprintf(stderr, "scene_table_timing: the plug-in did not load\n");
            return 1;
        }
        PlainSceneModel model(hosted.Config().File());
        const int64_t cells = static_cast<int64_t>(scenes) * kBenchLayers;
        counts.push_back(scenes);
        table.push_back(SecondsPerRun([&] { right = right && CountSceneTable(monitor) == cells; }));
        const double plain = SecondsPerRun([&] { right = right && model.CountSceneTable() == cells; });
        load.push_back(SecondsPerRun([&] { monitor->Load(0); }));
        right = right && monitor->GetSceneCount() == scenes;
        save.push_back(SecondsPerRun([&] {
            RecordingWriter writer(RecordingWriter::Keep::kCountOnly);
            monitor->Save(&writer);
            right = right && writer.BytesWritten() > 0;
        }));
        // A scene renamed first, so that the report has its scenes line; the host releases each report.
        monitor->SetSceneName(0, "Renamed");
        report.push_back(SecondsPerRun([&] {
            char* text = monitor->GetChangeReport();
            right = right && text != nullptr;
            if (text != nullptr) HeapFree(GetProcessHeap(), 0, text);
        }));
        printf("%8d %14.6f %14.6f %8.2f %12.6f %12.6f %12.6f\n", scenes, table.back(), plain, table.back() / plain,
               load.back(), save.back(), report.back());
        fflush(stdout);
    }
    if (counts.size() > 1) {
        printf("exponent %14.2f %14s %8s %12.2f %12.2f %12.2f\n", Exponent(counts, table), "", "",
               Exponent(counts, load), Exponent(counts, save), Exponent(counts, report));
    }
    if (!right) {
        fprintf(stderr, "scene_table_timing: an operation gave a wrong answer\n");
        return 1;
    }
    return 0;
}

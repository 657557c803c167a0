// The scene operations at 100 to 3200 scenes of 256 layers, through the plug-in's exports, with
// complexity fits; the scene table (SceneTable, src/monitor/scene_table.h) runs beside a plain
// in-process model of the same answers.
#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "bench/scene_workload.h"
#include "hostkit/fakes/recording_writer.h"

using hostkit::fakes::MemoryConfig;
using hostkit::fakes::RecordingWriter;

namespace {

// 100, 200, ... 3200 scenes.
void SceneRange(benchmark::internal::Benchmark* benchmark) {
    for (int64_t scenes = 100; scenes <= 3200; scenes *= 2) benchmark->Arg(scenes);
    benchmark->Complexity()->Unit(benchmark::kMillisecond);
}

// Bytes the process holds on the heap, where the C library can tell (glibc), otherwise 0.
int64_t HeapInUse() {
#ifdef __GLIBC__
    return static_cast<int64_t>(mallinfo2().uordblks);
#else
    return 0;
#endif
}

bool Ready(benchmark::State& state, const HostedMonitor& hosted) {
    if (hosted.Monitor() != nullptr) return true;
    state.SkipWithError("the plug-in did not load");
    return false;
}

void BM_SceneTable(benchmark::State& state) {
    HostedMonitor hosted(static_cast<int32_t>(state.range(0)), kBenchLayers);
    if (!Ready(state, hosted)) return;
    for (auto _ : state) benchmark::DoNotOptimize(CountSceneTable(hosted.Monitor()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SceneTable)->Apply(SceneRange);

void BM_PlainModelSceneTable(benchmark::State& state) {
    MemoryConfig config;
    FillSceneConfig(config, static_cast<int32_t>(state.range(0)), kBenchLayers);
    PlainSceneModel model(config.File());
    for (auto _ : state) benchmark::DoNotOptimize(model.CountSceneTable());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlainModelSceneTable)->Apply(SceneRange);

void BM_GetSceneName(benchmark::State& state) {
    HostedMonitor hosted(static_cast<int32_t>(state.range(0)), kBenchLayers);
    if (!Ready(state, hosted)) return;
    for (auto _ : state) benchmark::DoNotOptimize(SumSceneNames(hosted.Monitor()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GetSceneName)->Apply(SceneRange);

// A fresh monitor per iteration (made and killed outside the timing); the heap the loaded scenes
// take is reported per scene.
void BM_Load(benchmark::State& state) {
    const int32_t scenes = static_cast<int32_t>(state.range(0));
    HostedMonitor hosted(0, 0);
    FillSceneConfig(hosted.Config(), scenes, kBenchLayers);
    int64_t bytesPerScene = 0;
    for (auto _ : state) {
        state.PauseTiming();
        IMonitorObject* monitor = hosted.Library().Create();
        if (monitor == nullptr) {
            state.SkipWithError("the plug-in did not load");
            return;
        }
        monitor->SetOwner(&hosted.Owner());
        const int64_t before = HeapInUse();
        state.ResumeTiming();
        monitor->Load(0);
        state.PauseTiming();
        bytesPerScene = (HeapInUse() - before) / scenes;
        hosted.Library().Kill(monitor);
        state.ResumeTiming();
    }
    state.counters["bytes_per_scene"] = static_cast<double>(bytesPerScene);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Load)->Apply(SceneRange);

void BM_Save(benchmark::State& state) {
    HostedMonitor hosted(static_cast<int32_t>(state.range(0)), kBenchLayers);
    if (!Ready(state, hosted)) return;
    for (auto _ : state) {
        RecordingWriter writer(RecordingWriter::Keep::kCountOnly);
        hosted.Monitor()->Save(&writer);
        benchmark::DoNotOptimize(writer.BytesWritten());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Save)->Apply(SceneRange);

// A scene renamed first, so that the report has its scenes line; the host releases each report.
void BM_ChangeReport(benchmark::State& state) {
    HostedMonitor hosted(static_cast<int32_t>(state.range(0)), kBenchLayers);
    if (!Ready(state, hosted)) return;
    hosted.Monitor()->SetSceneName(0, "Renamed");
    for (auto _ : state) {
        char* report = hosted.Monitor()->GetChangeReport();
        benchmark::DoNotOptimize(report);
        if (report != nullptr) HeapFree(GetProcessHeap(), 0, report);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChangeReport)->Apply(SceneRange);

}  // namespace

BENCHMARK_MAIN();

// The region of a one-pixel checkerboard of 8,192 to 262,144 squares (the controller's limit),
// made with one ExtCreateRegion call and in chunks merged pairwise with CombineRgn, on the native
// platform layer, with complexity fits.
#include <benchmark/benchmark.h>

#include "bench/region_workload.h"

namespace {

void SquareRange(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(2)->Range(8192, 262144)->Complexity()->Unit(benchmark::kMillisecond);
}

void MakeRegion(benchmark::State& state, RegionMaking making) {
    const std::vector<RECT> rects = CheckerboardMask(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        if (!MakeAndDeleteRegion(rects, making)) {
            state.SkipWithError("the region was not made");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}

void BM_RegionInOneCall(benchmark::State& state) { MakeRegion(state, RegionMaking::kOneCall); }
BENCHMARK(BM_RegionInOneCall)->Apply(SquareRange);

void BM_RegionInChunks(benchmark::State& state) { MakeRegion(state, RegionMaking::kChunked); }
BENCHMARK(BM_RegionInChunks)->Apply(SquareRange);

}  // namespace

BENCHMARK_MAIN();

// The region of a one-pixel checkerboard timed with plain loops, for builds without Google
// Benchmark (the Windows build under Wine, where the real gdi32 makes it): seconds to make it with
// one ExtCreateRegion call and in chunks merged pairwise, and their ratio, at 131,072 and 262,144
// squares (the controller's limit). One call takes minutes under Wine at the limit.
//   region_timing [SQUARES...]   (default 131072 262144)
#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <vector>

#include "bench/region_workload.h"

namespace {

const size_t kDefaultSquareCounts[] = {131072, 262144};
// Each measurement repeats until at least this long has passed (a slow one runs once).
const double kMinimumSeconds = 0.5;

// Seconds per region made and deleted; negative when one was not made.
double SecondsPerRegion(const std::vector<RECT>& rects, RegionMaking making) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int runs = 0;
    double elapsed = 0;
    do {
        if (!MakeAndDeleteRegion(rects, making)) return -1;
        ++runs;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < kMinimumSeconds);
    return elapsed / runs;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<size_t> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(strtoul(argv[i], nullptr, 10));
    if (counts.empty()) counts.assign(std::begin(kDefaultSquareCounts), std::end(kDefaultSquareCounts));
    printf(" squares    one_call_s     chunked_s     ratio\n");
    for (size_t count : counts) {
        const std::vector<RECT> rects = CheckerboardMask(count);
        const double chunked = SecondsPerRegion(rects, RegionMaking::kChunked);
        const double oneCall = SecondsPerRegion(rects, RegionMaking::kOneCall);
        if (chunked < 0 || oneCall < 0) {
            fprintf(stderr, "region_timing: the region of %zu squares was not made\n", count);
            return 1;
        }
        printf("%8zu %13.4f %13.4f %9.1f\n", count, oneCall, chunked, oneCall / chunked);
        fflush(stdout);
    }
    return 0;
}

// How much the process heap grows over repeated runs of one operation, for the cases that catch
// a block the plug-in forgets to free on one path of an operation (the heap-exact check runs
// each operation on its usual path only).
#pragma once

#include <stddef.h>

#include "hostkit/validate/host_resources.h"

namespace cases {

// A heap that holds freed blocks back for a while (Wine's, with its heap debugging on) grows
// until its queue of held blocks is full: the warm-up goes on until one run leaves the heap as
// it found it, or up to this many runs; a real leak never settles, and the measured runs show it.
constexpr int kMostWarmUpRuns = 200;

// The bytes the heap gained over `runs` runs of `operation`, after the warm-up (0 when it lost).
template <typename Operation>
size_t HeapGrowthOver(int runs, Operation operation) {
    for (int i = 0; i < kMostWarmUpRuns; ++i) {
        const size_t before = validate::HeapBytesInUse();
        operation();
        if (validate::HeapBytesInUse() == before) break;
    }
    const size_t before = validate::HeapBytesInUse();
    for (int i = 0; i < runs; ++i) operation();
    const size_t after = validate::HeapBytesInUse();
    return after > before ? after - before : 0;
}

}  // namespace cases

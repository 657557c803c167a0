/*
 * Turns a benchmark's choice of making into one region built and deleted per call, so that
 * repeating the call in a timing loop does not pile up GDI handles.
 */
#include "bench/region_workload.h"

#include "controller/region_builder.h"
#include "tests/support/region_rects.h"

std::vector<RECT> CheckerboardMask(size_t count) { return Checkerboard(count, kCheckerboardSquaresPerRow); }

bool MakeAndDeleteRegion(const std::vector<RECT>& rects, RegionMaking making) {
    HRGN region = making == RegionMaking::kOneCall ? CreateRegionInOneCall(rects.data(), rects.size())
                                                   : CreateRegionInChunks(rects.data(), rects.size());
    if (region == nullptr) return false;
    DeleteObject(region);
    return true;
}

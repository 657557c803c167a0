// What the region benchmarks measure: the region of a one-pixel checkerboard mask, the worst an
// image within the controller's limit gives, made with one ExtCreateRegion call or in chunks
// merged pairwise (controller/region_builder.h).
#pragma once

#include <stddef.h>
#include <windows.h>

#include <vector>

// Squares in a row of the checkerboard: an image 1,024 pixels wide.
const LONG kCheckerboardSquaresPerRow = 512;

enum class RegionMaking { kOneCall, kChunked };

// The checkerboard's first `count` squares, band by band.
std::vector<RECT> CheckerboardMask(size_t count);

// Makes the region of `rects` the given way and deletes it; false when it was not made.
bool MakeAndDeleteRegion(const std::vector<RECT>& rects, RegionMaking making);

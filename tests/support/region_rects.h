// A region's rectangles as GetRegionData gives them, the one banded form of an area, and a
// checkerboard mask's rectangles, for tests and benchmarks of regions made in different ways.
#pragma once

#include <stddef.h>
#include <windows.h>

#include <vector>

// The region's rectangles as GetRegionData gives them, band by band; empty when it fails.
std::vector<RECT> RegionRects(HRGN region);

// Brings banded rectangles (the rectangles of a band share their top and bottom, bands do not
// overlap) into the one form of their area: rectangles that overlap or touch within a band are
// joined, and touching bands with the same intervals are joined. False, leaving `rects` as it
// was, when they are not banded.
bool NormaliseBands(std::vector<RECT>* rects);

// `count` one-pixel squares of a checkerboard, `perRow` to a row and each row shifted by one
// from the one above, listed as the controller's decoder lists a mask: row by row, left to right.
std::vector<RECT> Checkerboard(size_t count, LONG perRow);

// A region's rectangles as GetRegionData gives them, and the one banded form of an area, for tests
// that compare regions made in different ways on either build.
#pragma once

#include <windows.h>

#include <vector>

// The region's rectangles as GetRegionData gives them, band by band; empty when it fails.
std::vector<RECT> RegionRects(HRGN region);

// Brings banded rectangles (the rectangles of a band share their top and bottom, bands do not
// overlap) into the one form of their area: rectangles that overlap or touch within a band are
// joined, and touching bands with the same intervals are joined. False, leaving `rects` as it
// was, when they are not banded.
bool NormaliseBands(std::vector<RECT>* rects);

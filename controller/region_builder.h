// The GDI region of a table image's opaque rectangles. Wine's ExtCreateRegion adds the rectangles
// of its data one at a time, each at a cost that grows with the region made so far, so one call of
// n rectangles takes time that grows with n squared (minutes for an image at kMaxRegionRectangles);
// regions made from chunks of the list and merged pairwise take near-linear time on every gdi32.
// Called by CreateRegionFromRectangles (image_decoder.h); the benchmark and the tests call both.
#pragma once

#include <stddef.h>
#include <windows.h>

// Rectangles per ExtCreateRegion call. Under Wine a call costs about the square of its count and
// each level of merging costs about the whole count, so the chunk is as large as keeps the calls
// cheap: 2,048 rectangles take a few milliseconds there, and 262,144 rectangles need 128 chunks,
// seven levels of CombineRgn (0.6 s in all, against 240 s for one call).
const size_t kRegionChunkRectangles = 2048;

// A new region of `count` rectangles made with one ExtCreateRegion call; null for none or when
// the call fails. The caller deletes the region.
HRGN CreateRegionInOneCall(const RECT* rects, size_t count);

// A new region of `count` rectangles listed band by band (rows from the top, left to right in a
// band, as RGNDATA lists them): one ExtCreateRegion call for each kRegionChunkRectangles
// consecutive rectangles, then neighbouring regions merged pairwise with CombineRgn(RGN_OR) until
// one is left. Null for none, and null when any call fails, with every region made on the way
// deleted. The caller deletes the region.
HRGN CreateRegionInChunks(const RECT* rects, size_t count);

// The GDI region of a table image's opaque rectangles. One ExtCreateRegion call of n rectangles
// takes time that grows with n squared under Wine (minutes for an image at kMaxRegionRectangles);
// regions made from small chunks of the list and merged pairwise take near-linear time on every
// gdi32.
// Called by CreateRegionFromRectangles (image_decoder.h); the benchmark and the tests call both.
#pragma once

#include <stddef.h>
#include <windows.h>

// Rectangles per ExtCreateRegion call. Under Wine a call costs about the square of its count and
// the merging about the whole count for each halving of the number of chunks, so small chunks are
// fastest there: measured on a checkerboard of 262,144 squares, chunks of 16 or 32 take 0.03 s,
// of 128 0.06 s, of 2,048 0.45 s (one call: 234 s); natively every size takes 0.05 s. 32 keeps
// the number of calls half that of 16 for the same time.
const size_t kRegionChunkRectangles = 32;

// A new region of `count` rectangles made with one ExtCreateRegion call; null for none or when
// the call fails. The caller deletes the region.
HRGN CreateRegionInOneCall(const RECT* rects, size_t count);

// A new region of `count` rectangles listed band by band (rows from the top, left to right in a
// band, as RGNDATA lists them): one ExtCreateRegion call for each kRegionChunkRectangles
// consecutive rectangles, merged pairwise with CombineRgn(RGN_OR), the newer into the older, until
// one is left. Regions are merged as soon as two hold the same number of chunks, so that at most
// log2(count / kRegionChunkRectangles) + 2 regions exist at once (Windows allows a process 10,000
// GDI objects by default). Null for none, and null when any call fails, with every region made on
// the way deleted. The caller deletes the region.
HRGN CreateRegionInChunks(const RECT* rects, size_t count);

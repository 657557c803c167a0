#include "controller/region_builder.h"

#include <string.h>

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Region data for up to `capacity` rectangles, kept in RECTs so that the block has the DWORD
// alignment RGNDATA wants; one block serves every chunk, so that nothing is allocated once the
// first region exists.
class RegionDataBlock {
public:
    explicit RegionDataBlock(size_t capacity)
        : block_((sizeof(RGNDATAHEADER) + capacity * sizeof(RECT) + sizeof(RECT) - 1) / sizeof(RECT)) {}

    HRGN Create(const RECT* rects, size_t count) {
        const size_t rectBytes = count * sizeof(RECT);
        RGNDATA* data = reinterpret_cast<RGNDATA*>(block_.data());
        data->rdh.dwSize = sizeof(RGNDATAHEADER);
        data->rdh.iType = RDH_RECTANGLES;
        data->rdh.nCount = static_cast<DWORD>(count);
        data->rdh.nRgnSize = static_cast<DWORD>(rectBytes);
        data->rdh.rcBound = BoundsOf(rects, count);
        memcpy(reinterpret_cast<char*>(data) + sizeof(RGNDATAHEADER), rects, rectBytes);
        return ExtCreateRegion(nullptr, static_cast<DWORD>(sizeof(RGNDATAHEADER) + rectBytes), data);
    }

private:
    static RECT BoundsOf(const RECT* rects, size_t count) {
        RECT bounds = rects[0];
        for (size_t i = 1; i < count; ++i) {
            bounds.left = std::min(bounds.left, rects[i].left);
            bounds.top = std::min(bounds.top, rects[i].top);
            bounds.right = std::max(bounds.right, rects[i].right);
            bounds.bottom = std::max(bounds.bottom, rects[i].bottom);
        }
        return bounds;
    }

    std::vector<RECT> block_;
};

// Deletes every region of the list and gives null.
HRGN DeleteAll(const std::vector<HRGN>& regions) {
    for (HRGN region : regions) DeleteObject(region);
    return nullptr;
}

// Merges the last region of the list into the one before it and deletes it; false when the merge
// fails, with both still in the list.
bool MergeLastTwo(std::vector<HRGN>* regions) {
    HRGN last = regions->back();
    if (CombineRgn((*regions)[regions->size() - 2], (*regions)[regions->size() - 2], last, RGN_OR) == ERROR) {
        return false;
    }
    DeleteObject(last);
    regions->pop_back();
    return true;
}

// Enough room for the pending regions of any count: one for each bit of a chunk count, and the
// chunk being added.
const size_t kMostPendingRegions = 8 * sizeof(size_t) + 1;

}  // namespace

HRGN CreateRegionInOneCall(const RECT* rects, size_t count) {
    if (count == 0) return nullptr;
    try {
        return RegionDataBlock(count).Create(rects, count);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

HRGN CreateRegionInChunks(const RECT* rects, size_t count) {
    if (count == 0) return nullptr;
    // The pending regions, oldest first, and how many chunks each holds: falling powers of two,
    // the bits of the number of chunks made so far.
    std::vector<HRGN> pending;
    std::vector<size_t> chunks;
    try {
        pending.reserve(kMostPendingRegions);
        chunks.reserve(kMostPendingRegions);
        RegionDataBlock block(std::min(count, kRegionChunkRectangles));
        for (size_t first = 0; first < count; first += kRegionChunkRectangles) {
            HRGN chunk = block.Create(rects + first, std::min(kRegionChunkRectangles, count - first));
            if (chunk == nullptr) return DeleteAll(pending);
            pending.push_back(chunk);
            chunks.push_back(1);
            while (chunks.size() >= 2 && chunks[chunks.size() - 2] == chunks.back()) {
                if (!MergeLastTwo(&pending)) return DeleteAll(pending);
                chunks.pop_back();
                chunks.back() *= 2;
            }
        }
    } catch (const std::bad_alloc&) {
        return DeleteAll(pending);
    }
    while (pending.size() > 1) {
        if (!MergeLastTwo(&pending)) return DeleteAll(pending);
    }
    return pending.front();
}

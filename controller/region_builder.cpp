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

// Deletes every region of the list (null entries are skipped) and gives null.
HRGN DeleteAll(const std::vector<HRGN>& regions) {
    for (HRGN region : regions) {
        if (region != nullptr) DeleteObject(region);
    }
    return nullptr;
}

// Merges each region of the list into the one before it, pairwise, halving the list; neighbours
// cover neighbouring rows, so each merge costs about the size of its two inputs. False when a
// merge fails, with every region not yet deleted still in the list.
bool MergeNeighbours(std::vector<HRGN>* regions) {
    std::vector<HRGN>& list = *regions;
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        if (CombineRgn(list[i], list[i], list[i + 1], RGN_OR) == ERROR) return false;
        DeleteObject(list[i + 1]);
        list[i + 1] = nullptr;
    }
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return true;
}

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
    std::vector<HRGN> regions;
    try {
        regions.reserve((count + kRegionChunkRectangles - 1) / kRegionChunkRectangles);
        RegionDataBlock block(std::min(count, kRegionChunkRectangles));
        for (size_t first = 0; first < count; first += kRegionChunkRectangles) {
            HRGN chunk = block.Create(rects + first, std::min(kRegionChunkRectangles, count - first));
            if (chunk == nullptr) return DeleteAll(regions);
            regions.push_back(chunk);
        }
    } catch (const std::bad_alloc&) {
        return DeleteAll(regions);
    }
    while (regions.size() > 1) {
        if (!MergeNeighbours(&regions)) return DeleteAll(regions);
    }
    return regions.front();
}

// GDI regions: one process-wide table of region objects behind handles, as gdi32 keeps them.
// A handle carries its slot number and the slot's generation, so a deleted, reused or foreign
// handle is recognised and refused instead of followed.
#include <stdint.h>
#include <string.h>

#include <mutex>
#include <utility>
#include <vector>

#include "platform/region_bands.h"
#include "platform/vorn_platform_test.h"

namespace {

// Handle layout from the lowest bit: slot number + 1 (so never null), a tag that foreign
// pointers rarely carry, then the slot's generation in the bits that remain.
const unsigned kSlotBits = 20;
const uintptr_t kSlotMask = (uintptr_t(1) << kSlotBits) - 1;
const size_t kSlotCapacity = kSlotMask;
const unsigned kTagBits = 8;
const uintptr_t kTagMask = (uintptr_t(1) << kTagBits) - 1;
const uintptr_t kTag = 0xA5;
const unsigned kGenerationShift = kSlotBits + kTagBits;
const uintptr_t kGenerationMask = ~uintptr_t(0) >> kGenerationShift;

class RegionTable {
public:
    // Takes `region` into a free slot; null when the table is full.
    HRGN Add(BandRegion region) {
        size_t slot = 0;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else if (slots_.size() < kSlotCapacity) {
            slots_.emplace_back();
            slot = slots_.size() - 1;
        } else {
            return nullptr;
        }
        slots_[slot].region = std::move(region);
        slots_[slot].live = true;
        ++live_;
        return Encode(slot, slots_[slot].generation);
    }

    // The region behind a live handle; null for anything else.
    BandRegion* Find(HRGN handle) {
        size_t slot = 0;
        if (!Decode(handle, &slot)) return nullptr;
        return &slots_[slot].region;
    }

    bool Remove(HRGN handle) {
        size_t slot = 0;
        if (!Decode(handle, &slot)) return false;
        Slot& entry = slots_[slot];
        entry.region = BandRegion();
        entry.live = false;
        entry.generation = (entry.generation + 1) & kGenerationMask;
        free_.push_back(slot);
        --live_;
        return true;
    }

    int LiveCount() const { return live_; }
    std::mutex& Mutex() { return mutex_; }

private:
    struct Slot {
        BandRegion region;
        uintptr_t generation = 0;
        bool live = false;
    };

    static HRGN Encode(size_t slot, uintptr_t generation) {
        uintptr_t value = (generation << kGenerationShift) | (kTag << kSlotBits) | (slot + 1);
        return reinterpret_cast<HRGN>(value);
    }

    bool Decode(HRGN handle, size_t* slot) const {
        uintptr_t value = reinterpret_cast<uintptr_t>(handle);
        if (((value >> kSlotBits) & kTagMask) != kTag) return false;
        uintptr_t number = value & kSlotMask;
        if (number == 0 || number > slots_.size()) return false;
        const Slot& entry = slots_[number - 1];
        if (!entry.live || entry.generation != (value >> kGenerationShift)) return false;
        *slot = number - 1;
        return true;
    }

    std::mutex mutex_;
    std::vector<Slot> slots_;
    std::vector<size_t> free_;  // slot numbers to reuse
    int live_ = 0;
};

// Never destroyed, so that modules that release regions while the process exits still find it.
RegionTable& Table() {
    static RegionTable* table = new RegionTable;
    return *table;
}

// Runs `body` on the locked table; any failure inside (memory) gives `failure`.
template <typename Result, typename Body>
Result WithTable(Result failure, Body body) {
    try {
        RegionTable& table = Table();
        std::lock_guard<std::mutex> lock(table.Mutex());
        return body(table);
    } catch (...) {
        return failure;
    }
}

int KindOf(const BandRegion& region) {
    switch (region.RectCount()) {
        case 0:
            return NULLREGION;
        case 1:
            return SIMPLEREGION;
        default:
            return COMPLEXREGION;
    }
}

RECT Ordered(RECT rect) {
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
    return rect;
}

bool OperationOf(int mode, RegionOperation* operation) {
    switch (mode) {
        case RGN_AND:
            *operation = RegionOperation::kIntersect;
            return true;
        case RGN_OR:
            *operation = RegionOperation::kUnion;
            return true;
        case RGN_XOR:
            *operation = RegionOperation::kExclusiveOr;
            return true;
        case RGN_DIFF:
            *operation = RegionOperation::kDifference;
            return true;
        default:
            return false;
    }
}

// Bytes of region data for `count` rectangles: the header, then the rectangles.
uint64_t RegionDataSize(uint64_t count) { return sizeof(RGNDATAHEADER) + count * sizeof(RECT); }

}  // namespace

VORN_PLATFORM_API HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    RECT rect = Ordered({left, top, right, bottom});
    return WithTable<HRGN>(nullptr, [&](RegionTable& table) { return table.Add(BandRegion(rect)); });
}

// Takes RDH_RECTANGLES data; a transform is not supported. As gdi32 does, the header must be
// complete, `size` must cover all nCount rectangles, and rectangles without area are skipped.
VORN_PLATFORM_API HRGN ExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data) {
    if (transform != nullptr || data == nullptr) return nullptr;
    if (size < sizeof(RGNDATAHEADER) || data->rdh.dwSize < sizeof(RGNDATAHEADER)) return nullptr;
    if (size < RegionDataSize(data->rdh.nCount)) return nullptr;
    return WithTable<HRGN>(nullptr, [&](RegionTable& table) {
        std::vector<RECT> rects(data->rdh.nCount);
        if (!rects.empty()) memcpy(rects.data(), data->Buffer, rects.size() * sizeof(RECT));
        return table.Add(BandRegion::FromRects(rects.data(), rects.size()));
    });
}

VORN_PLATFORM_API int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode) {
    return WithTable<int>(ERROR, [&](RegionTable& table) {
        BandRegion* target = table.Find(destination);
        const BandRegion* a = table.Find(first);
        if (target == nullptr || a == nullptr) return ERROR;
        if (mode == RGN_COPY) {
            *target = *a;
            return KindOf(*target);
        }
        const BandRegion* b = table.Find(second);
        RegionOperation operation;
        if (b == nullptr || !OperationOf(mode, &operation)) return ERROR;
        *target = BandRegion::Combine(*a, *b, operation);
        return KindOf(*target);
    });
}

// A rectangle given with left > right or top > bottom is ordered first, as GDI does.
VORN_PLATFORM_API BOOL RectInRegion(HRGN region, const RECT* rect) {
    if (rect == nullptr) return FALSE;
    RECT ordered = Ordered(*rect);
    return WithTable<BOOL>(FALSE, [&](RegionTable& table) {
        const BandRegion* found = table.Find(region);
        return found != nullptr && found->Touches(ordered) ? TRUE : FALSE;
    });
}

VORN_PLATFORM_API BOOL PtInRegion(HRGN region, int x, int y) {
    return WithTable<BOOL>(FALSE, [&](RegionTable& table) {
        const BandRegion* found = table.Find(region);
        return found != nullptr && found->Contains(x, y) ? TRUE : FALSE;
    });
}

VORN_PLATFORM_API int GetRgnBox(HRGN region, LPRECT box) {
    if (box == nullptr) return ERROR;
    return WithTable<int>(ERROR, [&](RegionTable& table) {
        const BandRegion* found = table.Find(region);
        if (found == nullptr) return ERROR;
        *box = found->Bounds();
        return KindOf(*found);
    });
}

// As gdi32: null data asks for the size needed; a buffer too small for it fails with 0.
VORN_PLATFORM_API DWORD GetRegionData(HRGN region, DWORD size, RGNDATA* data) {
    return WithTable<DWORD>(0, [&](RegionTable& table) -> DWORD {
        const BandRegion* found = table.Find(region);
        if (found == nullptr) return 0;
        uint64_t needed = RegionDataSize(found->RectCount());
        if (needed > UINT32_MAX) return 0;
        if (data == nullptr) return static_cast<DWORD>(needed);
        if (size < needed) return 0;
        std::vector<RECT> rects(found->RectCount());
        found->CopyRects(rects.data());
        data->rdh.dwSize = sizeof(RGNDATAHEADER);
        data->rdh.iType = RDH_RECTANGLES;
        data->rdh.nCount = static_cast<DWORD>(rects.size());
        data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
        data->rdh.rcBound = found->Bounds();
        if (!rects.empty()) memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
        return static_cast<DWORD>(needed);
    });
}

// Regions are the only GDI objects the native layer makes.
VORN_PLATFORM_API BOOL DeleteObject(HGDIOBJ object) {
    HRGN region = static_cast<HRGN>(object);
    return WithTable<BOOL>(FALSE, [&](RegionTable& table) { return table.Remove(region) ? TRUE : FALSE; });
}

VORN_PLATFORM_API int VornLiveRegionCount() {
    return WithTable<int>(0, [](RegionTable& table) { return table.LiveCount(); });
}

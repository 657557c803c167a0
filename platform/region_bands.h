// Region algebra on y-x banded rectangles, the form GDI and X11 keep regions in: a region is a
// list of bands sorted from top to bottom, none overlapping; each band covers the rows
// [top, bottom) and holds sorted x-intervals [left, right) that neither overlap nor touch.
// Two adjacent bands with the same intervals are always merged into one, so every area has
// exactly one form, and its rectangle count is the one GDI reports. Every operation runs in
// time linear in the sizes of its inputs (building from a list of rectangles: n log n).
#pragma once

#include <stddef.h>
#include <windows.h>

#include <vector>

// The set operations of CombineRgn other than copying.
enum class RegionOperation { kIntersect, kUnion, kExclusiveOr, kDifference };

class BandRegion {
public:
    // The empty region.
    BandRegion() = default;
    // The area of `rect`, which must be ordered (left <= right, top <= bottom); a rectangle
    // without area gives the empty region.
    explicit BandRegion(const RECT& rect);

    // The union of `count` rectangles; those with left >= right or top >= bottom add nothing.
    static BandRegion FromRects(const RECT* rects, size_t count);
    static BandRegion Combine(const BandRegion& first, const BandRegion& second, RegionOperation operation);

    bool Empty() const { return bands_.empty(); }
    // The number of rectangles in the banded form: one per interval of every band.
    size_t RectCount() const { return intervals_.size(); }
    // The smallest rectangle holding the region; {0, 0, 0, 0} when it is empty.
    RECT Bounds() const;
    // Whether the pixel (x, y) is in the region.
    bool Contains(LONG x, LONG y) const;
    // GDI's rectangle test for an ordered rectangle: true when it overlaps one of the region's
    // rectangles with all edges compared strictly, or when its top-left corner is in the region.
    // A zero-width or zero-height rectangle therefore counts where it runs through the inside of
    // the region, not along its outer edge.
    bool Touches(const RECT& rect) const;
    // Writes RectCount() rectangles to `out`, band by band, each band from left to right.
    void CopyRects(RECT* out) const;

private:
    struct Interval {
        LONG left;
        LONG right;
    };
    struct Band {
        LONG top;
        LONG bottom;
        size_t first;  // index of the band's first interval in intervals_
        size_t count;
    };
    class Builder;

    static BandRegion UnionOfSorted(const RECT* rects, size_t count);
    // Appends to `builder` the intervals of one band of the result, from one band of each input
    // (count 0: the input has no band there).
    static void MergeIntervals(const Interval* a, size_t countA, const Interval* b, size_t countB,
                               RegionOperation operation, Builder& builder);
    // The first band whose bottom lies below row y, or bands_.size().
    size_t FirstBandBelow(LONG y) const;
    // The first interval of `band` whose right edge lies right of column x, or the band's end.
    size_t FirstIntervalRightOf(const Band& band, LONG x) const;

    std::vector<Band> bands_;
    std::vector<Interval> intervals_;
    RECT bounds_ = {0, 0, 0, 0};
};

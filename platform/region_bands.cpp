/*
 * Holds a region as horizontal bands from top to bottom, each with its own run of x intervals from
 * left to right, and computes set operations and hit tests on it. Combine sweeps the rows of two
 * regions, MergeIntervals sweeps the columns of one stretch of rows, and Builder gathers the
 * resulting bands. A list of rectangles becomes a region by sorting and repeated unions. The hit
 * tests use binary search, so bands and intervals must stay sorted and must not overlap. All
 * ranges are half-open.
 */
#include "platform/region_bands.h"

#include <stdint.h>

#include <algorithm>

namespace {

// Stands for an input that has no further edge; being the largest LONG, it loses each std::min
// against a real edge.
const LONG kNoEdge = INT32_MAX;

// Every operation yields false where neither input covers, which lets the sweeps pass over gaps.
bool Includes(RegionOperation operation, bool inFirst, bool inSecond) {
    switch (operation) {
        case RegionOperation::kIntersect:
            return inFirst && inSecond;
        case RegionOperation::kUnion:
            return inFirst || inSecond;
        case RegionOperation::kExclusiveOr:
            return inFirst != inSecond;
        case RegionOperation::kDifference:
            return inFirst && !inSecond;
    }
    return false;
}

// Whether rows where the inputs have bands as given can hold any area of the result.
bool MayCover(RegionOperation operation, bool inFirst, bool inSecond) {
    // Two bands in the same rows may still cover different columns, so each input is also tried
    // alone. A difference with only the second input present fails all three tests and is skipped.
    return Includes(operation, inFirst, inSecond) || Includes(operation, inFirst, false) ||
           Includes(operation, false, inSecond);
}

bool TopThenLeft(const RECT& a, const RECT& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; }

bool HasArea(const RECT& rect) { return rect.left < rect.right && rect.top < rect.bottom; }

}  // namespace

// Collects the bands of a result from top to bottom and merges each band into the one above it
// when they touch and hold the same intervals.
class BandRegion::Builder {
public:
    // Intervals must arrive from left to right, and those of one band must all be added before its
    // CloseBand.
    void AddInterval(LONG left, LONG right) { region_.intervals_.push_back({left, right}); }
    size_t IntervalCount() const { return region_.intervals_.size(); }

    // Closes the band [top, bottom) made of the intervals added since `first`.
    void CloseBand(LONG top, LONG bottom, size_t first) {
        std::vector<Interval>& intervals = region_.intervals_;
        size_t count = intervals.size() - first;
        // Rows without intervals get no band, so each stored band has at least one interval, which
        // Finish relies on.
        if (count == 0) return;
        std::vector<Band>& bands = region_.bands_;
        // With the same intervals, [0, 10) followed by [10, 20) becomes the single band [0, 20).
        if (!bands.empty() && SameAsLast(top, first, count)) {
            bands.back().bottom = bottom;
            // The band above already holds these intervals, so the new copies are dropped.
            intervals.resize(first);
            return;
        }
        bands.push_back({top, bottom, first, count});
    }

    BandRegion Finish() {
        if (region_.bands_.empty()) return BandRegion();
        // Left and right start at the opposite extremes so that the first band replaces both; top
        // and bottom follow from the order of the bands.
        RECT bounds = {kNoEdge, region_.bands_.front().top, INT32_MIN, region_.bands_.back().bottom};
        for (const Band& band : region_.bands_) {
            bounds.left = std::min(bounds.left, region_.intervals_[band.first].left);
            bounds.right = std::max(bounds.right, region_.intervals_[band.first + band.count - 1].right);
        }
        region_.bounds_ = bounds;
        // A member is not moved on return by itself. The builder's region is given away here, so
        // this must be the last call.
        return std::move(region_);
    }

private:
    bool SameAsLast(LONG top, size_t first, size_t count) const {
        const Band& last = region_.bands_.back();
        // Bands with a gap between them must stay apart even when their intervals agree.
        if (last.bottom != top || last.count != count) return false;
        const Interval* previous = &region_.intervals_[last.first];
        const Interval* current = &region_.intervals_[first];
        for (size_t i = 0; i < count; ++i) {
            if (previous[i].left != current[i].left || previous[i].right != current[i].right) return false;
        }
        return true;
    }

    BandRegion region_;
};

BandRegion::BandRegion(const RECT& rect) {
    if (!HasArea(rect)) return;
    bands_.push_back({rect.top, rect.bottom, 0, 1});
    intervals_.push_back({rect.left, rect.right});
    bounds_ = rect;
}

BandRegion BandRegion::FromRects(const RECT* rects, size_t count) {
    std::vector<RECT> sorted;
    sorted.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        if (HasArea(rects[i])) sorted.push_back(rects[i]);
    }
    std::sort(sorted.begin(), sorted.end(), TopThenLeft);
    return UnionOfSorted(sorted.data(), sorted.size());
}

// Halving keeps the two parts of each union apart in y for rectangles sorted by top, so that
// an image's row runs are joined in n log n time.
BandRegion BandRegion::UnionOfSorted(const RECT* rects, size_t count) {
    if (count == 0) return BandRegion();
    if (count == 1) return BandRegion(rects[0]);
    // Five rectangles split into two and three, so the recursion depth grows only with the
    // logarithm of the count.
    size_t half = count / 2;
    return Combine(UnionOfSorted(rects, half), UnionOfSorted(rects + half, count - half), RegionOperation::kUnion);
}

// Sweeps the rows of both inputs; each stretch of rows where neither input changes band gives
// one band of the result.
BandRegion BandRegion::Combine(const BandRegion& first, const BandRegion& second, RegionOperation operation) {
    Builder builder;
    const std::vector<Band>& a = first.bands_;
    const std::vector<Band>& b = second.bands_;
    size_t ia = 0;
    size_t ib = 0;
    // Rows above y are finished in both inputs.
    LONG y = INT32_MIN;
    for (;;) {
        while (ia < a.size() && a[ia].bottom <= y) ++ia;
        while (ib < b.size() && b[ib].bottom <= y) ++ib;
        if (ia == a.size() && ib == b.size()) break;
        // A band may have been used in part by an earlier stretch, so its start is moved down to
        // y.
        LONG startA = ia < a.size() ? std::max(a[ia].top, y) : kNoEdge;
        LONG startB = ib < b.size() ? std::max(b[ib].top, y) : kNoEdge;
        LONG top = std::min(startA, startB);
        bool inA = ia < a.size() && startA == top;
        bool inB = ib < b.size() && startB == top;
        // The stretch ends at the nearest band edge of either input. Bands [0, 10) and [5, 15)
        // give [0, 5) with the first only, [5, 10) with both and [10, 15) with the second only.
        LONG bottom = std::min(inA ? a[ia].bottom : startA, inB ? b[ib].bottom : startB);
        // Must precede the continue below, or a skipped stretch would be met again forever.
        y = bottom;
        if (!MayCover(operation, inA, inB)) continue;
        size_t start = builder.IntervalCount();
        MergeIntervals(inA ? &first.intervals_[a[ia].first] : nullptr, inA ? a[ia].count : 0,
                       inB ? &second.intervals_[b[ib].first] : nullptr, inB ? b[ib].count : 0, operation, builder);
        builder.CloseBand(top, bottom, start);
    }
    return builder.Finish();
}

// Sweeps the x-edges of two bands' intervals, tracking which input covers the current column.
void BandRegion::MergeIntervals(const Interval* a, size_t countA, const Interval* b, size_t countB,
                                RegionOperation operation, Builder& builder) {
    size_t i = 0;
    size_t j = 0;
    bool coverA = false;
    bool coverB = false;
    LONG left = 0;
    while (i < countA || j < countB) {
        // Inside an interval the next edge is its right one, otherwise the left one of the
        // interval to come.
        LONG edgeA = i < countA ? (coverA ? a[i].right : a[i].left) : kNoEdge;
        LONG edgeB = j < countB ? (coverB ? b[j].right : b[j].left) : kNoEdge;
        LONG x = std::min(edgeA, edgeB);
        bool before = Includes(operation, coverA, coverB);
        if (i < countA && edgeA == x) {
            if (coverA) ++i;
            coverA = !coverA;
        }
        // Edges at the same x are handled in one turn: in a union of [0, 5) and [5, 9) the cover
        // never lapses at 5, and one interval [0, 9) results.
        if (j < countB && edgeB == x) {
            if (coverB) ++j;
            coverB = !coverB;
        }
        bool after = Includes(operation, coverA, coverB);
        if (!before && after) left = x;
        if (before && !after) builder.AddInterval(left, x);
    }
}

RECT BandRegion::Bounds() const { return bounds_; }

// Gives the band that holds row y, else the next one down, or bands_.size() when there is none.
// Since bottom is exclusive, row 10 skips the band [0, 10).
size_t BandRegion::FirstBandBelow(LONG y) const {
    auto band = std::upper_bound(bands_.begin(), bands_.end(), y,
                                 [](LONG row, const Band& candidate) { return row < candidate.bottom; });
    return static_cast<size_t>(band - bands_.begin());
}

// The result indexes intervals_ as a whole, not the band's part; band.first + band.count means
// that none was found.
size_t BandRegion::FirstIntervalRightOf(const Band& band, LONG x) const {
    auto begin = intervals_.begin() + static_cast<std::ptrdiff_t>(band.first);
    auto end = begin + static_cast<std::ptrdiff_t>(band.count);
    auto interval = std::upper_bound(begin, end, x,
                                     [](LONG column, const Interval& candidate) { return column < candidate.right; });
    return static_cast<size_t>(interval - intervals_.begin());
}

bool BandRegion::Contains(LONG x, LONG y) const {
    size_t b = FirstBandBelow(y);
    // The band found may start below y, in which case y lies in a gap.
    if (b == bands_.size() || bands_[b].top > y) return false;
    size_t i = FirstIntervalRightOf(bands_[b], x);
    return i < bands_[b].first + bands_[b].count && intervals_[i].left <= x;
}

bool BandRegion::Touches(const RECT& rect) const {
    if (Empty()) return false;
    // Rectangles that only share an edge with the bounds do not touch them.
    if (bounds_.right <= rect.left || bounds_.left >= rect.right || bounds_.bottom <= rect.top ||
        bounds_.top >= rect.bottom) {
        return false;
    }
    if (Contains(rect.left, rect.top)) return true;
    for (size_t b = FirstBandBelow(rect.top); b < bands_.size() && bands_[b].top < rect.bottom; ++b) {
        // One interval per band is enough to test, as later ones start even further right.
        size_t i = FirstIntervalRightOf(bands_[b], rect.left);
        if (i < bands_[b].first + bands_[b].count && intervals_[i].left < rect.right) return true;
    }
    return false;
}

// The caller provides room for one RECT per interval; they come out from top to bottom and, within
// a band, from left to right.
void BandRegion::CopyRects(RECT* out) const {
    for (const Band& band : bands_) {
        for (size_t i = band.first; i < band.first + band.count; ++i) {
            *out++ = {intervals_[i].left, band.top, intervals_[i].right, band.bottom};
        }
    }
}

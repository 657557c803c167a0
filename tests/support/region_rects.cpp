#include "tests/support/region_rects.h"

#include <string.h>

#include <algorithm>

namespace {

bool TopThenLeft(const RECT& a, const RECT& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; }

// Whether the band that starts at `first` of `out` holds the same intervals as the band
// [previous, first).
bool SameIntervals(const std::vector<RECT>& out, size_t previous, size_t first) {
    if (first - previous != out.size() - first) return false;
    for (size_t i = 0; previous + i < first; ++i) {
        if (out[previous + i].left != out[first + i].left || out[previous + i].right != out[first + i].right) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<RECT> RegionRects(HRGN region) {
    DWORD size = GetRegionData(region, 0, nullptr);
    if (size < sizeof(RGNDATAHEADER)) return {};
    std::vector<char> bytes(size);
    if (GetRegionData(region, size, reinterpret_cast<RGNDATA*>(bytes.data())) != size) return {};
    RGNDATAHEADER header;
    memcpy(&header, bytes.data(), sizeof header);
    std::vector<RECT> rects(header.nCount);
    if (!rects.empty()) memcpy(rects.data(), bytes.data() + sizeof header, rects.size() * sizeof(RECT));
    return rects;
}

bool NormaliseBands(std::vector<RECT>* rects) {
    std::vector<RECT> sorted = *rects;
    std::stable_sort(sorted.begin(), sorted.end(), TopThenLeft);
    std::vector<RECT> out;
    size_t previous = 0;  // where the last band of `out` starts
    for (size_t start = 0; start < sorted.size();) {
        const LONG top = sorted[start].top;
        const LONG bottom = sorted[start].bottom;
        if (!out.empty() && top < out.back().bottom) return false;
        const size_t first = out.size();
        size_t end = start;
        for (; end < sorted.size() && sorted[end].top == top; ++end) {
            if (sorted[end].bottom != bottom) return false;
            if (out.size() > first && sorted[end].left <= out.back().right) {
                out.back().right = std::max(out.back().right, sorted[end].right);
            } else {
                out.push_back(sorted[end]);
            }
        }
        if (first > 0 && out[first - 1].bottom == top && SameIntervals(out, previous, first)) {
            out.resize(first);
            for (size_t i = previous; i < first; ++i) out[i].bottom = bottom;
        } else {
            previous = first;
        }
        start = end;
    }
    rects->swap(out);
    return true;
}

std::vector<RECT> Checkerboard(size_t count, LONG perRow) {
    std::vector<RECT> rects;
    rects.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const LONG row = static_cast<LONG>(i / perRow);
        const LONG left = 2 * static_cast<LONG>(i % perRow) + row % 2;
        rects.push_back({left, row, left + 1, row + 1});
    }
    return rects;
}

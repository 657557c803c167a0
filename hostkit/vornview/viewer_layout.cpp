#include "hostkit/vornview/viewer_layout.h"

#include <algorithm>

#include "hostkit/vornview/viewer_colours.h"

const std::vector<LegendEntry>& LegendEntries() {
    static const std::vector<LegendEntry> entries = {
        {kRegionOutlineColour, "region outline"},
        {kBoundsColour, "bounds"},
        {kMonitorColour, "monitor rectangle"},
        {kPathColour, "current path"},
    };
    return entries;
}

ViewerLayout LayoutFor(int32_t tableWidth, int32_t tableHeight) {
    ViewerLayout layout;
    layout.table = {0, 0, tableWidth, tableHeight};
    const int32_t left = tableWidth + kGap;
    const int32_t right = left + kListWidth;
    const int32_t column = std::max(tableHeight, kMinColumnHeight);
    const int32_t legendHeight = static_cast<int32_t>(LegendEntries().size()) * kLegendRowHeight;
    const int32_t listHeight = (column - 2 * kHeadingHeight - 2 * kGap - legendHeight) / 2;
    int32_t top = 0;
    layout.sceneHeading = {left, top, right, top + kHeadingHeight};
    top += kHeadingHeight;
    layout.sceneList = {left, top, right, top + listHeight};
    top += listHeight + kGap;
    layout.layerHeading = {left, top, right, top + kHeadingHeight};
    top += kHeadingHeight;
    layout.layerList = {left, top, right, top + listHeight};
    top += listHeight + kGap;
    layout.legend = {left, top, right, top + legendHeight};
    layout.client.cx = right + kGap;
    layout.client.cy = column + kStatusHeight;
    layout.status = {0, column, layout.client.cx, layout.client.cy};
    return layout;
}

RECT LegendSwatch(const ViewerLayout& layout, size_t row) {
    const int32_t top =
        layout.legend.top + static_cast<int32_t>(row) * kLegendRowHeight + (kLegendRowHeight - kLegendSwatchSide) / 2;
    return RECT{layout.legend.left, top, layout.legend.left + kLegendSwatchSide, top + kLegendSwatchSide};
}

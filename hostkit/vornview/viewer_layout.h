// Where the viewer's parts lie in its client area: the table area at the top left, to its right a
// column of the scene list and the layer list, each under its heading, and the legend of the
// drawn colours; the status line under both. Sizes in pixels.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <windows.h>

#include <vector>

const int32_t kGap = 8;
const int32_t kListWidth = 180;
// The column beside the table needs this much height even beside a small table.
const int32_t kMinColumnHeight = 300;
const int32_t kHeadingHeight = 16;
const int32_t kStatusLineCount = 5;
const int32_t kStatusLineHeight = 16;
const int32_t kStatusHeight = kStatusLineCount * kStatusLineHeight + kGap;
// A legend row: a square swatch of the colour, then its name.
const int32_t kLegendRowHeight = 16;
const int32_t kLegendSwatchSide = 10;

const char kSceneHeading[] = "Scenes";
const char kLayerHeading[] = "Layers";

// A row of the layer list starts with a mark: whether the chosen scene shows the layer.
const char kShownLayerMark[] = "[x] ";
const char kHiddenLayerMark[] = "[ ] ";
const size_t kLayerMarkLength = sizeof kShownLayerMark - 1;

// One row of the legend: what a colour drawn over the table stands for.
struct LegendEntry {
    COLORREF colour;
    const char* name;
};
const std::vector<LegendEntry>& LegendEntries();

struct ViewerLayout {
    // The table image's place; everything drawn over the table stays inside it.
    RECT table;
    RECT sceneHeading;
    RECT sceneList;
    RECT layerHeading;
    RECT layerList;
    // The legend's rows, one under the other, in the order of LegendEntries.
    RECT legend;
    RECT status;
    SIZE client;
};

// The layout for a table area of the given size.
ViewerLayout LayoutFor(int32_t tableWidth, int32_t tableHeight);
// The swatch of the legend's row `row`.
RECT LegendSwatch(const ViewerLayout& layout, size_t row);

// Where the viewer's parts lie in its client area: the table at the top left, the scene and layer
// lists to its right, the status line under both. Sizes in pixels.
#pragma once

#include <stddef.h>
#include <stdint.h>

const int32_t kGap = 8;
const int32_t kListWidth = 180;
// The lists need this much height even beside a small table.
const int32_t kMinListsHeight = 200;
const int32_t kStatusLineCount = 5;
const int32_t kStatusLineHeight = 16;
const int32_t kStatusHeight = kStatusLineCount * kStatusLineHeight + kGap;

// A row of the layer list starts with a mark: whether the chosen scene shows the layer.
const char kShownLayerMark[] = "[x] ";
const char kHiddenLayerMark[] = "[ ] ";
const size_t kLayerMarkLength = sizeof kShownLayerMark - 1;

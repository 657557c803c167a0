// The viewer's colours. The background fills everything the table image does not cover.
#pragma once

#include <windows.h>

const COLORREF kBackgroundColour = RGB(48, 52, 64);
const COLORREF kRegionOutlineColour = RGB(255, 0, 0);
const COLORREF kBoundsColour = RGB(0, 200, 0);
const COLORREF kMonitorColour = RGB(255, 220, 0);
const COLORREF kPathColour = RGB(0, 220, 255);
const COLORREF kStatusTextColour = RGB(235, 235, 235);

// The viewer's paint code, shared by the window and the snapshot.
#include <string.h>

#include "hostkit/vornview/viewer.h"
#include "hostkit/vornview/viewer_colours.h"
#include "hostkit/vornview/viewer_layout.h"

namespace {

// FrameRect draws a border one pixel wide just inside the rectangle, so its right and bottom edges
// lie at right - 1 and bottom - 1.
void FrameWith(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

}  // namespace

void Viewer::Paint(HDC dc) const {
    const SIZE client = ClientSize();
    RECT all = {0, 0, client.cx, client.cy};
    HBRUSH background = CreateSolidBrush(kBackgroundColour);
    FillRect(dc, &all, background);
    DeleteObject(background);
    PaintTable(dc);
    PaintOverlays(dc);
    PaintHeadingsAndLegend(dc);
    PaintStatus(dc);
}

RECT Viewer::MonitorFrame() const {
    const int32_t x = monitor_.GetX();
    const int32_t y = monitor_.GetY();
    const RECT monitor = {x, y, x + monitor_.GetWidth(), y + monitor_.GetHeight()};
    const RECT table = Layout().table;
    RECT frame = {0, 0, 0, 0};
    IntersectRect(&frame, &monitor, &table);
    return frame;
}

void Viewer::PaintTable(HDC dc) const {
    HRGN region = monitor_.GetRegion();
    if (region == nullptr) return;
    // SelectClipRgn copies the region; the monitor keeps its own.
    SelectClipRgn(dc, region);
    picture_.Draw(dc, 0, 0);
    // Lifts the clipping again; otherwise the overlays and status text would be cut to the region
    // too.
    SelectClipRgn(dc, nullptr);
}

// Everything drawn over the table stays in the table area: a monitor larger than the table, or
// one moved past its edge, is cut there instead of crossing the lists and the status line.
void Viewer::PaintOverlays(HDC dc) const {
    const RECT table = Layout().table;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, table.left, table.top, table.right, table.bottom);
    HRGN region = monitor_.GetRegion();
    if (region != nullptr) {
        HBRUSH outline = CreateSolidBrush(kRegionOutlineColour);
        FrameRgn(dc, region, outline, 1, 1);
        DeleteObject(outline);
    }
    if (hasBounds_) FrameWith(dc, bounds_, kBoundsColour);
    const int32_t x = monitor_.GetX();
    const int32_t y = monitor_.GetY();
    const RECT monitor = {x, y, x + monitor_.GetWidth(), y + monitor_.GetHeight()};
    FrameWith(dc, monitor, kMonitorColour);
    const std::vector<POINT> path = PathLine();
    if (path.size() >= 2) {
        HPEN pen = CreatePen(PS_SOLID, 1, kPathColour);
        HGDIOBJ previous = SelectObject(dc, pen);
        Polyline(dc, path.data(), static_cast<int>(path.size()));
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
    RestoreDC(dc, saved);
}

void Viewer::PaintHeadingsAndLegend(HDC dc) const {
    const ViewerLayout layout = Layout();
    HGDIOBJ previous = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kStatusTextColour);
    const struct {
        const RECT& place;
        const char* text;
    } headings[] = {{layout.sceneHeading, kSceneHeading}, {layout.layerHeading, kLayerHeading}};
    for (const auto& heading : headings) {
        TextOutA(dc, heading.place.left, heading.place.top, heading.text, static_cast<int>(strlen(heading.text)));
    }
    const std::vector<LegendEntry>& entries = LegendEntries();
    for (size_t row = 0; row < entries.size(); ++row) {
        const RECT swatch = LegendSwatch(layout, row);
        HBRUSH brush = CreateSolidBrush(entries[row].colour);
        FillRect(dc, &swatch, brush);
        DeleteObject(brush);
        const int32_t top = layout.legend.top + static_cast<int32_t>(row) * kLegendRowHeight;
        TextOutA(dc, swatch.right + kGap / 2, top, entries[row].name, static_cast<int>(strlen(entries[row].name)));
    }
    SelectObject(dc, previous);
}

void Viewer::PaintStatus(HDC dc) const {
    HGDIOBJ previous = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kStatusTextColour);
    int32_t top = Layout().status.top + kGap / 2;
    for (const std::string& line : StatusLines()) {
        TextOutA(dc, kGap, top, line.c_str(), static_cast<int>(line.size()));
        top += kStatusLineHeight;
    }
    SelectObject(dc, previous);
}

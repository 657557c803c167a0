// The viewer's paint code, shared by the window and the snapshot.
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

// Fills the whole client area whatever part is invalid, since WM_ERASEBKGND leaves the old pixels
// there. Later steps draw over earlier ones, so the outlines stay visible on the table image.
void Viewer::Paint(HDC dc) const {
    const SIZE client = ClientSize();
    RECT all = {0, 0, client.cx, client.cy};
    HBRUSH background = CreateSolidBrush(kBackgroundColour);
    FillRect(dc, &all, background);
    DeleteObject(background);
    PaintTable(dc);
    PaintOverlays(dc);
    PaintStatus(dc);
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

void Viewer::PaintOverlays(HDC dc) const {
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
        // GDI cannot delete a pen that is still selected, so the earlier one goes back first.
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
}

void Viewer::PaintStatus(HDC dc) const {
    const SIZE client = ClientSize();
    HGDIOBJ previous = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kStatusTextColour);
    // Half the gap lies above the text: in a client area 288 high the lines start at 204, 220,
    // 236, 252 and 268.
    int32_t top = client.cy - kStatusHeight + kGap / 2;
    for (const std::string& line : StatusLines()) {
        TextOutA(dc, kGap, top, line.c_str(), static_cast<int>(line.size()));
        top += kStatusLineHeight;
    }
    SelectObject(dc, previous);
}

#include "hostkit/vornview/window_canvas.h"

void VORN_CALL WindowCanvas::InvalidateRect(const RECT* rect) {
    if (rect == nullptr) return;
    recorder_.InvalidateRect(rect);
    // The table's top left corner is the client area's, so the monitor's coordinates are the
    // window's. The background is not erased: the paint code fills every pixel itself.
    if (window_ != nullptr) ::InvalidateRect(window_, rect, FALSE);
}

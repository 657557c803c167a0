/*
 * Stores each redraw request before running the hook, so the hook finds it recorded.
 */
#include "hostkit/fakes/fake_canvas.h"

namespace hostkit::fakes {

void VORN_CALL FakeCanvas::InvalidateRect(const RECT* rect) {
    ++redraws;
    if (rect != nullptr) last = *rect;
    rects.push_back(last);
    if (duringRedraw) duringRedraw();
}

}  // namespace hostkit::fakes

#include "hostkit/objects/recording_canvas.h"

namespace hostkit::objects {

void VORN_CALL RecordingCanvas::InvalidateRect(const RECT* rect) {
    if (rect == nullptr) return;
    try {
        requests_.push_back(*rect);
    } catch (...) {
        // Out of memory: the request is not recorded.
    }
}

}  // namespace hostkit::objects

// The reference host's canvas: it draws nothing and records every redraw request.
#pragma once

#include <vector>

#include "vorn/host_interfaces.h"

namespace hostkit::objects {

class RecordingCanvas final : public ICanvas {
public:
    // The rectangles asked for, in order.
    const std::vector<RECT>& Requests() const { return requests_; }
    void Clear() { requests_.clear(); }

    void VORN_CALL InvalidateRect(const RECT* rect) override;

private:
    std::vector<RECT> requests_;
};

}  // namespace hostkit::objects

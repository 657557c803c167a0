// A host canvas that records every redraw request: how many, each rectangle (read in full, so
// that a bad pointer is caught), and the last one. The validator's strict canvas and the fuzzers
// use it.
#pragma once

#include <functional>
#include <vector>

#include "vorn/host_interfaces.h"

namespace hostkit::fakes {

class FakeCanvas : public ICanvas {
public:
    // Counts the request and records its rectangle; a null rectangle records the last one again.
    void VORN_CALL InvalidateRect(const RECT* rect) override;

    int redraws = 0;
    RECT last = {0, 0, 0, 0};
    // Every rectangle asked for, in order.
    std::vector<RECT> rects;
    // Runs inside each request, while the plug-in waits for it: a caller reads the object back.
    std::function<void()> duringRedraw;
};

}  // namespace hostkit::fakes

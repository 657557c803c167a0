// The viewer's canvas: every redraw the monitor asks for is recorded and passed on to the window
// as an invalidated rectangle, so what the window repaints is exactly what the plug-in asked for.
#pragma once

#include <windows.h>

#include <vector>

#include "hostkit/objects/recording_canvas.h"
#include "vorn/host_interfaces.h"

class WindowCanvas final : public ICanvas {
public:
    // The window that repaints the rectangles; null passes nothing on (they are still recorded).
    void AttachWindow(HWND window) { window_ = window; }
    // Every rectangle asked for since the viewer started, in order.
    const std::vector<RECT>& Requests() const { return recorder_.Requests(); }

    void VORN_CALL InvalidateRect(const RECT* rect) override;

private:
    hostkit::objects::RecordingCanvas recorder_;
    HWND window_ = nullptr;
};

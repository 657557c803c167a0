// The viewer's window: the table image clipped to the monitor's region, the region's outline, the
// bounds, the monitor's rectangle and its current path (all inside the table area), a status
// line, and beside the table a scene list and a layer list under their headings and a legend of
// the colours. The first scene is chosen at the start. A timer drives the monitor's Tick; Space starts motion along the
// current path, P and O select the next path and point link, Up and Down choose a scene; the
// mouse is hit-tested against the monitor and a click is forwarded through HandleEventA.
//
// The same window serves a person (RunMessageLoop) and a snapshot (PressKey, AdvanceTime and
// WriteSnapshot drive the same handlers and paint code with simulated time).
#pragma once

#include <stdint.h>
#include <windows.h>

#include <string>
#include <vector>

#include "hostkit/objects/host_handler.h"
#include "hostkit/session/monitor_session.h"
#include "hostkit/vornview/table_picture.h"
#include "hostkit/vornview/viewer_layout.h"
#include "hostkit/vornview/window_canvas.h"

class Viewer {
public:
    explicit Viewer(hostkit::session::MonitorSession& session);
    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    // Loads the monitor's links and bounds, attaches the viewer's canvas and handler to it, reads
    // the table image and makes and shows the window. False, with a message, on failure.
    bool Create(std::string* error);
    // Runs the window with a real timer until it is closed; the exit code.
    int RunMessageLoop();

    // Empty when PressKey knows the key `name`; otherwise why not, with the key probably meant.
    static std::string UnknownKey(const std::string& name);
    // Presses a key by name (Space, P, O, Up, Down; case ignored) as a person would.
    bool PressKey(const std::string& name, std::string* error);
    // Moves the mouse to (x, y) and clicks there, in table coordinates.
    void Click(int32_t x, int32_t y);
    // Delivers `total` milliseconds of ticks at the timer's interval, without waiting.
    void AdvanceTime(int32_t total);
    // Paints the whole client area, the lists included, into a bitmap and writes it as PNG, by
    // the rule of every output file (hostkit/ini/output_file.h): never over one of `inputs`, over
    // an existing file only with `force`.
    bool WriteSnapshot(const std::string& path, const std::vector<std::string>& inputs, bool force, std::string* error);
    // What the viewer shows, one fact per line (see viewer_state.cpp).
    std::string StateText() const;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateLists();
    void DeliverPendingMessages();

    void Tick(int32_t elapsed);
    void OnKey(WPARAM key);
    void OnMouseMove(int32_t x, int32_t y);
    void OnClick(int32_t x, int32_t y, WPARAM keys);
    void ChooseScene(int32_t scene);
    void FillSceneList();
    void FillLayerList();
    void InvalidateStatus();

    void Paint(HDC dc) const;
    void PaintTable(HDC dc) const;
    void PaintOverlays(HDC dc) const;
    void PaintStatus(HDC dc) const;
    void PaintHeadingsAndLegend(HDC dc) const;
    // The part of the monitor's rectangle inside the table area, where its frame is drawn; empty
    // when none of it is there.
    RECT MonitorFrame() const;
    std::vector<std::string> StatusLines() const;
    std::vector<POINT> PathLine() const;

    int32_t TableWidth() const;
    int32_t TableHeight() const;
    ViewerLayout Layout() const;
    SIZE ClientSize() const;

    hostkit::session::MonitorSession& session_;
    IMonitorObject& monitor_;
    WindowCanvas canvas_;
    hostkit::objects::HostHandler handler_;
    TablePicture picture_;
    bool hasBounds_ = false;
    RECT bounds_ = {0, 0, 0, 0};

    HWND window_ = nullptr;
    HWND sceneList_ = nullptr;
    HWND layerList_ = nullptr;
    HFONT font_ = nullptr;
    DWORD lastTick_ = 0;

    // The monitor's hit-tests at the cursor, as the last mouse move found them.
    struct HitTests {
        int32_t contains = 0;
        int32_t inBounds = 0;
        int32_t intersects = 0;
    };

    int32_t chosenScene_ = -1;
    bool cursorKnown_ = false;
    POINT cursor_ = {0, 0};
    HitTests hit_;
    std::string clickLine_;
    std::string actionLine_;
    int32_t elapsedTotal_ = 0;
    int32_t ticks_ = 0;
};

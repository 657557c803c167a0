/*
 * Runs a window around a monitor that belongs to the session. Create attaches the canvas and the
 * handler, reads the picture and makes the window, and must succeed before keys, clicks or the
 * message loop are used. Real input and the simulated input of a snapshot both pass through
 * WindowProcedure and Handle to the same OnKey, OnMouseMove and OnClick, and time reaches Tick
 * from the timer or from AdvanceTime. These methods act on the monitor, keep the results in
 * members and invalidate the status area, whose text StatusLines builds from both.
 */
#include "hostkit/vornview/viewer.h"

#include <stdarg.h>
#include <stdio.h>

#include <algorithm>
#include <cctype>

#include "hostkit/cli/near_word.h"
#include "hostkit/vornview/viewer_layout.h"
#include "vorn/vocabulary.h"

namespace {

const char kWindowClass[] = "VornViewWindow";
const UINT_PTR kTickTimer = 1;
// The timer's interval, and the step of simulated time.
const int32_t kTickInterval = 40;
// The cursor's rectangle for IntersectsRegion reaches this far on every side of the hot spot.
const int32_t kCursorReach = 2;
// Create uses this key twice, for the monitor's LoadBounds and for the viewer's own copy, so both
// speak of the same rectangle.
const char kBoundsKey[] = "bounds";

struct KeyName {
    const char* name;
    WPARAM key;
};

// PressKey and UnknownKey both search this table. A key added here needs a branch in OnKey as
// well; without one it is accepted but only refreshes the status.
const KeyName kKeyNames[] = {
    {"Space", VK_SPACE}, {"P", 'P'}, {"O", 'O'}, {"Up", VK_UP}, {"Down", VK_DOWN},
};

std::string Lowered(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for the negative values that a
    // plain char above 127 can have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Text beyond 255 characters is cut, because vsnprintf stays within the buffer and ends it with a
// zero.
std::string Format(const char* format, ...) {
    char buffer[256];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

// Mouse coordinates are signed 16-bit halves of the LPARAM, so the word 0xFFFB must become -5, not
// 65531.
int32_t LowWord(LPARAM value) { return static_cast<int16_t>(LOWORD(value)); }
int32_t HighWord(LPARAM value) { return static_cast<int16_t>(HIWORD(value)); }

}  // namespace

Viewer::Viewer(hostkit::session::MonitorSession& session) : session_(session), monitor_(session.Monitor()) {}

// After RunMessageLoop window_ is null, so a window is destroyed here only when that loop never
// ran, as with a snapshot. DestroyWindow sends WM_DESTROY to Handle before it returns, while the
// members are still alive.
Viewer::~Viewer() {
    if (window_ != nullptr) DestroyWindow(window_);
    // The monitor outlives the viewer inside the session; it must not call into a dead canvas.
    monitor_.SetCanvas(nullptr);
    monitor_.SetHandler(nullptr);
}

// The owner's extent wins when it is positive; otherwise the monitor's own size is used. Width and
// height fall back separately, so an extent of 800 x 0 keeps the width 800 and takes the monitor's
// height.
int32_t Viewer::TableWidth() const {
    const int32_t width = session_.Owner().ExtentWidth();
    return width > 0 ? width : monitor_.GetWidth();
}

int32_t Viewer::TableHeight() const {
    const int32_t height = session_.Owner().ExtentHeight();
    return height > 0 ? height : monitor_.GetHeight();
}

ViewerLayout Viewer::Layout() const { return LayoutFor(TableWidth(), TableHeight()); }

SIZE Viewer::ClientSize() const { return Layout().client; }

bool Viewer::Create(std::string* error) {
    // The links and bounds load before the viewer's canvas is attached, so that the canvas
    // records only the redraws asked for while the window runs.
    monitor_.LoadPathLinks();
    monitor_.LoadPointLinks();
    monitor_.LoadBounds(kBoundsKey);
    monitor_.SetCanvas(&canvas_);
    monitor_.SetHandler(&handler_);
    hasBounds_ = session_.Store().GetRect(VORN_SECTION_MONITOR, kBoundsKey, &bounds_) != 0;
    // A failure from here on returns with the canvas and handler still attached; the destructor
    // detaches them.
    if (!session_.CheckTableImage(error)) return false;
    if (!picture_.Read(session_.TableImagePath(), error)) return false;

    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &Viewer::WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    // The class stays registered for the process, so a second viewer finds it there and may go on.
    if (RegisterClassA(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        *error = "cannot register the window class";
        return false;
    }
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const SIZE client = ClientSize();
    RECT frame = {0, 0, client.cx, client.cy};
    // CreateWindowA takes the outer size, while the layout gives the client area. The adjusted
    // rectangle starts at negative coordinates, so the size is a difference: left -3 and right 643
    // make a width of 646.
    AdjustWindowRect(&frame, style, FALSE);
    const std::string title = std::string("vornview - ") + monitor_.GetTitle();
    window_ = CreateWindowA(kWindowClass, title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (window_ == nullptr) {
        *error = "cannot create the window (is there a display?)";
        return false;
    }
    font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The font has to be set by now, since CreateLists sends it to both lists.
    CreateLists();
    canvas_.AttachWindow(window_);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    // Painting at once and emptying the queue matters for a snapshot, which never enters
    // RunMessageLoop.
    UpdateWindow(window_);
    DeliverPendingMessages();
    return true;
}

void Viewer::CreateLists() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    const ViewerLayout layout = Layout();
    // LBS_NOINTEGRALHEIGHT keeps the lists at the exact height of the layout instead of shrinking
    // them to whole rows. Of the styles added below, LBS_NOTIFY is what makes the scene list send
    // LBN_SELCHANGE, and LBS_NOSEL makes the layer list display only.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
    auto create = [&](const RECT& place, DWORD more) {
        return CreateWindowA("LISTBOX", nullptr, style | more, place.left, place.top, place.right - place.left,
                             place.bottom - place.top, window_, nullptr, instance, nullptr);
    };
    sceneList_ = create(layout.sceneList, LBS_NOTIFY);
    layerList_ = create(layout.layerList, LBS_NOSEL);
    for (HWND list : {sceneList_, layerList_}) SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    FillSceneList();
    // The first scene is chosen from the start, so that the layer list shows its marks.
    ChooseScene(0);
    // With no scenes ChooseScene returned early and filled nothing, so the layers are listed here,
    // each with the hidden mark.
    if (chosenScene_ < 0) FillLayerList();
}

int Viewer::RunMessageLoop() {
    // Set before the timer starts, so that the first tick measures from here.
    lastTick_ = GetTickCount();
    SetTimer(window_, kTickTimer, kTickInterval, nullptr);
    SetFocus(window_);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // WM_QUIT was posted from WM_DESTROY, so the window is already gone and the destructor must
    // not destroy it again.
    window_ = nullptr;
    return static_cast<int>(message.wParam);
}

// Handles what is waiting, paints included, and returns instead of blocking as RunMessageLoop
// does. The simulated steps call it so that the effects of one are finished before the next
// begins.
void Viewer::DeliverPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Empty for a known name in any letter case. The lowered names are collected in table order, so
// the index of the nearest word also finds the spelling to suggest; an empty nearest word adds no
// suggestion.
std::string Viewer::UnknownKey(const std::string& name) {
    const std::string wanted = Lowered(name);
    std::vector<std::string> lowered;
    std::string known;
    for (const KeyName& key : kKeyNames) {
        if (wanted == Lowered(key.name)) return "";
        lowered.push_back(Lowered(key.name));
        known += (known.empty() ? "" : ", ") + std::string(key.name);
    }
    std::string message = "unknown key '" + name + "' (known: " + known + ")";
    const std::string nearest = hostkit::cli::NearestWord(wanted, lowered);
    for (size_t i = 0; i < lowered.size(); ++i) {
        if (!nearest.empty() && lowered[i] == nearest)
            message += "; did you mean '" + std::string(kKeyNames[i].name) + "'?";
    }
    return message;
}

bool Viewer::PressKey(const std::string& name, std::string* error) {
    for (const KeyName& key : kKeyNames) {
        if (Lowered(name) != Lowered(key.name)) continue;
        // Sent straight to the window procedure, so the key takes the path of a real one whether
        // or not the window has the focus.
        SendMessageA(window_, WM_KEYDOWN, key.key, 0);
        DeliverPendingMessages();
        return true;
    }
    *error = UnknownKey(name);
    return false;
}

void Viewer::Click(int32_t x, int32_t y) {
    // The move comes first so that the cursor line of the status describes the clicked point, as
    // it would with a real mouse.
    SendMessageA(window_, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    SendMessageA(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    DeliverPendingMessages();
}

// Splits the time into ticks of the timer's interval with a shorter last one: 100 ms become 40, 40
// and 20, and 0 gives no tick. The timer is set only in RunMessageLoop, so it adds no ticks to a
// snapshot.
void Viewer::AdvanceTime(int32_t total) {
    for (int32_t done = 0; done < total; done += kTickInterval) {
        Tick(std::min(kTickInterval, total - done));
        DeliverPendingMessages();
    }
}

LRESULT CALLBACK Viewer::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const CREATESTRUCTA* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    Viewer* viewer = reinterpret_cast<Viewer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE find no viewer, and those sent during CreateWindowA
    // find window_ still null. Both go to the default procedure, so Handle can rely on window_.
    if (viewer == nullptr || viewer->window_ != window) return DefWindowProcA(window, message, wParam, lParam);
    return viewer->Handle(message, wParam, lParam);
}

LRESULT Viewer::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window_, &paint);
            Paint(dc);
            EndPaint(window_, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            // Paint fills every pixel; erasing first would only flicker.
            return 1;
        case WM_TIMER: {
            const DWORD now = GetTickCount();
            // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to
            // 0x10 is 32 ms. A late timer message yields one longer tick, not several.
            Tick(static_cast<int32_t>(now - lastTick_));
            lastTick_ = now;
            return 0;
        }
        case WM_KEYDOWN:
            OnKey(wParam);
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(LowWord(lParam), HighWord(lParam));
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(window_);
            OnClick(LowWord(lParam), HighWord(lParam), wParam);
            return 0;
        case WM_COMMAND:
            if (reinterpret_cast<HWND>(lParam) == sceneList_ && HIWORD(wParam) == LBN_SELCHANGE) {
                ChooseScene(static_cast<int32_t>(SendMessageA(sceneList_, LB_GETCURSEL, 0, 0)));
                // The keys belong to the table, not to the list.
                SetFocus(window_);
            }
            return 0;
        case WM_DESTROY:
            KillTimer(window_, kTickTimer);
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window_, message, wParam, lParam);
    }
}

// Only the status is invalidated here; redrawing the table is left to what the monitor asks of the
// canvas.
void Viewer::Tick(int32_t elapsed) {
    monitor_.Tick(elapsed);
    ++ticks_;
    elapsedTotal_ += elapsed;
    InvalidateStatus();
}

void Viewer::OnKey(WPARAM key) {
    if (key == VK_SPACE) {
        const VBOOL started = monitor_.StartMotion(0);
        actionLine_ = started ? Format("Space: StartMotion along path %d", static_cast<int>(monitor_.GetPathIndex()))
                              : std::string("Space: StartMotion refused (no current path)");
    } else if (key == 'P' || key == 'O') {
        const bool path = key == 'P';
        const int32_t count = path ? monitor_.GetPathCount() : monitor_.GetPointCount();
        const char* kind = path ? "path" : "point";
        if (count <= 0) {
            actionLine_ = Format("%c: the monitor has no %s links", static_cast<char>(key), kind);
        } else {
            // Wraps after the last link: with 3 links, index 2 is followed by 0. The check for a
            // count of zero above also keeps this remainder from dividing by zero.
            const int32_t next = ((path ? monitor_.GetPathIndex() : monitor_.GetPointIndex()) + 1) % count;
            if (path) {
                monitor_.SelectPath(next);
            } else {
                monitor_.SelectPoint(next);
            }
            actionLine_ = Format("%c: selected %s link %d of %d", static_cast<char>(key), kind, static_cast<int>(next),
                                 static_cast<int>(count));
        }
        // The drawn path may have changed; that redraw is the viewer's own, not the plug-in's.
        if (path) ::InvalidateRect(window_, nullptr, FALSE);
    } else if (key == VK_DOWN || key == VK_UP) {
        // At either end the new index is out of range and ChooseScene ignores it, so scenes stop
        // there, while paths and points wrap.
        ChooseScene(chosenScene_ + (key == VK_DOWN ? 1 : -1));
    }
    InvalidateStatus();
}

void Viewer::OnMouseMove(int32_t x, int32_t y) {
    cursorKnown_ = true;
    cursor_.x = x;
    cursor_.y = y;
    // A region leaves out its right and bottom edges, hence the + 1: for x = 10 it runs from 8 to
    // 13 and covers the pixels 8 to 12.
    HRGN around = CreateRectRgn(x - kCursorReach, y - kCursorReach, x + kCursorReach + 1, y + kCursorReach + 1);
    hit_.intersects = monitor_.IntersectsRegion(around);
    DeleteObject(around);
    hit_.contains = monitor_.ContainsPoint(x, y);
    hit_.inBounds = monitor_.PointInBounds(x, y);
    InvalidateStatus();
}

void Viewer::OnClick(int32_t x, int32_t y, WPARAM keys) {
    // The handler keeps its last event, so only a changed count shows that this click caused one;
    // otherwise an older event would be reported.
    const int before = handler_.Events();
    const int32_t flags = static_cast<int32_t>(keys);
    const VBOOL answer = monitor_.HandleEventA(x, y, flags);
    std::string received = "nothing";
    if (handler_.Events() != before) {
        const hostkit::objects::ReceivedEvent& event = handler_.LastEvent();
        received = Format("OnEvent%c(%d, %d, %d)", event.name, static_cast<int>(event.arguments[0]),
                          static_cast<int>(event.arguments[1]), static_cast<int>(event.arguments[2]));
    }
    clickLine_ = Format("Click: HandleEventA(%d, %d, %d) -> %d; the handler got %s", static_cast<int>(x),
                        static_cast<int>(y), static_cast<int>(flags), static_cast<int>(answer), received.c_str());
    InvalidateStatus();
}

void Viewer::ChooseScene(int32_t scene) {
    // This also catches the -1 that LB_GETCURSEL answers when nothing is selected; the earlier
    // choice then stays.
    if (scene < 0 || scene >= monitor_.GetSceneCount()) return;
    chosenScene_ = scene;
    // LB_SETCURSEL sends no LBN_SELCHANGE, so this does not lead back here through WM_COMMAND.
    SendMessageA(sceneList_, LB_SETCURSEL, static_cast<WPARAM>(scene), 0);
    FillLayerList();
}

// The list box is created without LBS_SORT, so row n is scene n. ChooseScene and the WM_COMMAND
// case rely on that when they use a row as a scene index.
void Viewer::FillSceneList() {
    SendMessageA(sceneList_, LB_RESETCONTENT, 0, 0);
    for (int32_t scene = 0; scene < monitor_.GetSceneCount(); ++scene) {
        SendMessageA(sceneList_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(monitor_.GetSceneName(scene)));
    }
}

void Viewer::FillLayerList() {
    SendMessageA(layerList_, LB_RESETCONTENT, 0, 0);
    for (int32_t layer = 0; layer < monitor_.GetLayerCount(); ++layer) {
        const bool shown = chosenScene_ >= 0 && monitor_.SceneHasLayer(chosenScene_, layer) != 0;
        const std::string item = std::string(shown ? kShownLayerMark : kHiddenLayerMark) + monitor_.GetLayerName(layer);
        // The list box keeps its own copy of the string, so item may go at the end of the round.
        SendMessageA(layerList_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
}

void Viewer::InvalidateStatus() {
    const RECT status = Layout().status;
    ::InvalidateRect(window_, &status, FALSE);
}

// Adds one line for each of five subjects whatever has happened so far, with a placeholder until
// there is something to tell, so every subject keeps its row.
std::vector<std::string> Viewer::StatusLines() const {
    std::vector<std::string> lines;
    const std::vector<RECT>& requests = canvas_.Requests();
    if (requests.empty()) {
        lines.push_back("Redraw: none asked for yet");
    } else {
        const RECT& last = requests.back();
        lines.push_back(Format("Redraw: (%d, %d) - (%d, %d), the last of %d", static_cast<int>(last.left),
                               static_cast<int>(last.top), static_cast<int>(last.right), static_cast<int>(last.bottom),
                               static_cast<int>(requests.size())));
    }
    lines.push_back(Format("Monitor at (%d, %d), %d x %d; path %d of %d, point %d of %d; %s; %d ticks, %d ms",
                           static_cast<int>(monitor_.GetX()), static_cast<int>(monitor_.GetY()),
                           static_cast<int>(monitor_.GetWidth()), static_cast<int>(monitor_.GetHeight()),
                           static_cast<int>(monitor_.GetPathIndex()), static_cast<int>(monitor_.GetPathCount()),
                           static_cast<int>(monitor_.GetPointIndex()), static_cast<int>(monitor_.GetPointCount()),
                           monitor_.IsMoving() ? "moving" : "still", static_cast<int>(ticks_),
                           static_cast<int>(elapsedTotal_)));
    if (cursorKnown_) {
        lines.push_back(Format("Cursor (%d, %d): ContainsPoint %d, PointInBounds %d, IntersectsRegion %d",
                               static_cast<int>(cursor_.x), static_cast<int>(cursor_.y),
                               static_cast<int>(hit_.contains), static_cast<int>(hit_.inBounds),
                               static_cast<int>(hit_.intersects)));
    } else {
        lines.push_back("Cursor: move the mouse over the table");
    }
    lines.push_back(clickLine_.empty() ? std::string("Click: a click is forwarded through HandleEventA") : clickLine_);
    lines.push_back(actionLine_.empty()
                        ? std::string("Keys: Space starts motion, P next path, O next point, Up/Down scene")
                        : actionLine_);
    return lines;
}

std::vector<POINT> Viewer::PathLine() const {
    std::vector<POINT> line;
    IPathObject* path = monitor_.GetCurrentPath();
    if (path == nullptr) return line;
    // Progress runs 0-999 in thousandths; -1 is the end. Every tenth of a percent is plenty.
    const int32_t kStep = 10;
    const int32_t kEnd = -1;
    // Samples 0, 10 and so on to 990, then the end in place of 1000, which makes 101 points.
    // Without a current path the line is empty.
    for (int32_t progress = 0; progress <= 1000; progress += kStep) {
        POINT position = {0, 0};
        int32_t value = 0;
        path->GetPositionAt(progress < 1000 ? progress : kEnd, &position, &value, 0, 0);
        line.push_back(position);
    }
    return line;
}

// Level 2, the contract case by case: every setter's stored value and exact redraw requests, the
// hit tests on every edge, the full name after each rebuild, motion and links with every progress
// passed on, the forwarders without a handler, Load of one configuration per rule (what it must
// give is worked out by the host-side model, never asked of the plug-in), index-taking operations
// at and past their ends, each change-report line alone and together, Save's calls, and the
// region that a reload replaces.
#include <string.h>

#include <functional>

#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/scene_model.h"
#include "hostkit/validate/checks.h"
#include "hostkit/validate/harness.h"
#include "hostkit/validate/host_resources.h"
#include "hostkit/validate/raw_call.h"

namespace validate {

namespace {

using Call = std::function<void(void*)>;

// "slot 56": how the messages name a slot whose operation the host gives no meaning.
std::string SlotText(MonitorSlot slot) { return "slot " + std::to_string(hostkit::slots::Index(slot)); }

// A fresh monitor on the strict host, killed at the end.
struct Fixture {
    // Members are made in the order they are declared, so the host exists before the monitor does.
    // Create throws when no monitor is made; the destructor then does not run, and nothing is
    // killed that was never created. `env` is kept as a reference, so the CheckEnv must outlive
    // the fixture.
    explicit Fixture(const CheckEnv& checkEnv, size_t files = 1)
        : env(checkEnv), host(files), monitor(checkEnv.plugin.Create()) {
        host.Attach(monitor);
    }
    // Calls the export directly and drops its answer, because PluginUnderTest::Kill throws on
    // false and an exception leaving a destructor would end the process. The body runs before the
    // members are destroyed, so the host the monitor was attached to is still there while the
    // monitor dies.
    ~Fixture() { env.plugin.killInterface(VORN_TYPE_MONITOR, monitor); }
    // A copy would hold the same monitor pointer, and the two destructors would kill it twice.
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    // Index 0 is the one file of a default fixture; a higher index needs a fixture built with that
    // many files.
    hostkit::fakes::MemoryConfigFile& File(int i = 0) { return host.store.File(i); }
    void Load() { Slot<VBOOL>(monitor, MonitorSlot::Load, 0); }
    // Returns a quoted copy made at once, so later calls to the plug-in cannot alter the text
    // being compared. Quoting also keeps a null answer (<null>) apart from an empty one (\"\").
    std::string Text(MonitorSlot slot) { return Quote(Slot<const char*>(monitor, slot)); }
    std::string TextOf(MonitorSlot slot, int32_t index) { return Quote(Slot<const char*>(monitor, slot, index)); }
    int32_t Int(MonitorSlot slot) { return Slot<int32_t>(monitor, slot); }
    // The int at `slot`, with a message that opens with the operation's name from the slot
    // table and then says when (" after SetSize(5, 6)").
    void ExpectInt(MonitorSlot slot, const std::string& when, int64_t expected) {
        // The slot is read once, so the value in the message is the value that was compared, even
        // if a second read would answer differently.
        const int64_t actual = Int(slot);
        Expect(expected == actual, NameOf(slot) + when + " " + Got(expected, actual));
    }

    const CheckEnv& env;
    Host host;
    void* monitor;
};

// Gives the edges as left, top, right, bottom, so a 30 by 40 object at (10, 20) reads {10, 20, 40,
// 60}.
std::string RectText(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "}";
}

// The checks compare these texts instead of the rectangles, which makes number and order of the
// requests count as well as their edges. No requests give [], and a move gives a text such as
// [{10, 20, 40, 60}, {15, 20, 45, 60}].
std::string RectsText(const std::vector<RECT>& rects) {
    std::string text = "[";
    for (size_t i = 0; i < rects.size(); ++i) text += (i ? ", " : "") + RectText(rects[i]);
    return text + "]";
}

// An empty list gives an empty text, so a call that asked nothing differs from one that asked for
// progress 0 (\"0\") or for 0 and then the end (\"0 -1\").
std::string JoinInts(const std::vector<int32_t>& values) {
    std::string text;
    for (int32_t v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

// Both sides are widened to 64 bits, so flags, counts and 32-bit answers can all be compared by
// value through this one function.
void ExpectIntIs(const std::string& what, int64_t expected, int64_t actual) {
    Expect(expected == actual, what + " " + Got(expected, actual));
}

// Readings from a slot arrive here already quoted, so the expected text has to carry its quotes
// too.
void ExpectTextIs(const std::string& what, const std::string& expected, const std::string& actual) {
    Expect(expected == actual, what + " " + Got(expected, actual));
}

// The change report as a check compares it: "<null>" for a null report, else the quoted text.
std::string Report(void* monitor) {
    // The block belongs to the caller, which has to free it after each call. The order matters:
    // the block is validated before it is read, and copied by Quote before HeapFree makes the
    // pointer stale.
    char* report = Slot<char*>(monitor, MonitorSlot::GetChangeReport);
    if (report == nullptr) return "<null>";
    Expect(HeapValidate(GetProcessHeap(), 0, report) != 0,
           "expected the change report to be a block of the process heap (HeapAlloc), but HeapValidate refused it");
    std::string text = Quote(report);
    HeapFree(GetProcessHeap(), 0, report);
    return text;
}

// The small configuration with nothing the report would name: the stored layers one per key.
void WriteQuietConfig(hostkit::fakes::MemoryConfigFile& file, const std::string& image) {
    // The keys count layers from 1 while the slots count from 0, so North is layer 0, South 1 and
    // East 2. Day is scene 0 and lists layers 0 and 1; Night is scene 1 and lists layer 1. The
    // index and report checks rely on these names and positions.
    file.Set(VORN_SECTION_MONITOR, VORN_KEY_TITLE, "Harbour");
    file.Set(VORN_SECTION_MONITOR, VORN_KEY_TABLE, image);
    file.Set(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, "3");
    file.Set(VORN_SECTION_MONITOR, hostkit::model::LayerKey(1), "North");
    file.Set(VORN_SECTION_MONITOR, hostkit::model::LayerKey(2), "South");
    file.Set(VORN_SECTION_MONITOR, hostkit::model::LayerKey(3), "East");
    file.Set(VORN_SECTION_SCENES, "Day", "North,South");
    file.Set(VORN_SECTION_SCENES, "Night", "South");
}

}  // namespace

// One monitor goes through all the cases, and each case starts from the state the one before it
// left. A case that is moved, added or removed therefore changes what the later ones must expect.
void CheckRedrawRequests(const CheckEnv& env) {
    Fixture f(env);
    // The size and place give the rectangle `here`: 10 + 30 = 40 on the right and 20 + 40 = 60 at
    // the bottom. The requests these two calls cause are cleared before the first case looks.
    Slot<void>(f.monitor, MonitorSlot::SetSize, 30, 40);
    Slot<void>(f.monitor, MonitorSlot::SetPosition, 10, 20);
    const RECT here = {10, 20, 40, 60};
    struct Case {
        const char* what;
        Call call;
        std::vector<RECT> rects;
    };
    // A move asks for the old rectangle and then the new one; a move to the stored place asks for
    // nothing. SetSize asks once, for the rectangle of the new size: at (15, 27), SetSize(5, 6)
    // gives {15, 27, 20, 33}. The first, third and fourth flag ask even when the value is the
    // stored one, the second does not.
    const Case cases[] = {
        {"SetSize(30, 40) with the stored size", [](void* m) { Slot<void>(m, MonitorSlot::SetSize, 30, 40); }, {here}},
        {"SetFirstFlag(1) with the stored value",
         [](void* m) { Slot<void>(m, MonitorSlot::SetFirstFlag, VBOOL(1)); },
         {here}},
        {"SetThirdFlag(0) with the stored value",
         [](void* m) { Slot<void>(m, MonitorSlot::SetThirdFlag, VBOOL(0)); },
         {here}},
        {"SetFourthFlag(0) with the stored value",
         [](void* m) { Slot<void>(m, MonitorSlot::SetFourthFlag, VBOOL(0)); },
         {here}},
        {"SetSecondFlag(0) with the stored value",
         [](void* m) { Slot<void>(m, MonitorSlot::SetSecondFlag, VBOOL(0)); },
         {}},
        {"SetAuxPair(3, 4)", [](void* m) { Slot<void>(m, MonitorSlot::SetAuxPair, 3, 4); }, {}},
        {"SetTag(77)", [](void* m) { Slot<void>(m, MonitorSlot::SetTag, 77); }, {}},
        {"SetTagText(\"tagged\")", [](void* m) { Slot<void>(m, MonitorSlot::SetTagText, "tagged"); }, {}},
        {"SetName(\"north\")", [](void* m) { Slot<void>(m, MonitorSlot::SetName, "north"); }, {}},
        {"SetType(\"screen\", 9)", [](void* m) { Slot<void>(m, MonitorSlot::SetType, "screen", 9); }, {}},
        {"SetTitle(\"Quay\")", [](void* m) { Slot<void>(m, MonitorSlot::SetTitle, "Quay"); }, {}},
        {"SetTable(\"other.bmp\")", [](void* m) { Slot<void>(m, MonitorSlot::SetTable, "other.bmp"); }, {}},
        {"Reserved(5)", [](void* m) { Slot<void>(m, MonitorSlot::Reserved, 5); }, {}},
        {"SetPosition(10, 20) to the stored place",
         [](void* m) { Slot<void>(m, MonitorSlot::SetPosition, 10, 20); },
         {}},
        {"SetPosition(15, 20)",
         [](void* m) { Slot<void>(m, MonitorSlot::SetPosition, 15, 20); },
         {here, {15, 20, 45, 60}}},
        {"SetPosition(15, 27)",
         [](void* m) { Slot<void>(m, MonitorSlot::SetPosition, 15, 27); },
         {{15, 20, 45, 60}, {15, 27, 45, 67}}},
        {"SetSize(5, 6), shrinking", [](void* m) { Slot<void>(m, MonitorSlot::SetSize, 5, 6); }, {{15, 27, 20, 33}}},
    };
    for (const Case& c : cases) {
        // The canvas collects requests across calls, so without this a case would be charged with
        // those of its predecessors.
        f.host.canvas.rects.clear();
        // Noted before the call, so that a crash inside the slot is reported with the case that
        // caused it.
        Breadcrumb(c.what);
        c.call(f.monitor);
        Expect(RectsText(f.host.canvas.rects) == RectsText(c.rects),
               std::string(c.what) + ": redraw requests " + Got(RectsText(c.rects), RectsText(f.host.canvas.rects)));
    }
    // The cases above watched only the requests. These two reads confirm that the values were
    // stored as well, including the name and type, whose setters asked for no redraw.
    f.ExpectInt(MonitorSlot::GetWidth, " after SetSize(5, 6)", 5);
    ExpectTextIs("GetFullName after SetName and SetType", "\"screen.north\"", f.Text(MonitorSlot::GetFullName));

    // What a canvas sees when it reads the object back inside the request: the first flag's new
    // value, the second flag's old one. Flags are stored as the byte given.
    std::vector<int32_t> seen;
    // The hook calls back into the monitor while its setter is still running, so a plug-in has to
    // bear being read at that moment. Two redraws with two reads each give four numbers:
    // SetFirstFlag(0) shows 0 and 0, and SetSecondFlag(7) shows 0 and still 0, since the 7 is not
    // visible yet.
    f.host.canvas.duringRedraw = [&] {
        seen.push_back(Slot<VBOOL>(f.monitor, MonitorSlot::GetFirstFlag));
        seen.push_back(Slot<VBOOL>(f.monitor, MonitorSlot::GetSecondFlag));
    };
    Slot<void>(f.monitor, MonitorSlot::SetFirstFlag, VBOOL(0));
    Slot<void>(f.monitor, MonitorSlot::SetSecondFlag, VBOOL(7));
    // Removes the hook before anything else can ask for a redraw, because it would go on adding to
    // `seen`, which it holds by reference.
    f.host.canvas.duringRedraw = nullptr;
    ExpectTextIs("first and second flag read inside the redraws of SetFirstFlag(0) and SetSecondFlag(7)", "0 0 0 0",
                 JoinInts(seen));
    // The 7 has to come back as 7; a plug-in that turns flags into 0 or 1 fails here.
    ExpectIntIs("GetSecondFlag after SetSecondFlag(7)", 7, Slot<VBOOL>(f.monitor, MonitorSlot::GetSecondFlag));
    ExpectIntIs("GetFirstFlag after SetFirstFlag(0)", 0, Slot<VBOOL>(f.monitor, MonitorSlot::GetFirstFlag));

    // Without a canvas the stores still happen and nothing is called.
    Slot<void>(f.monitor, MonitorSlot::SetCanvas, static_cast<ICanvas*>(nullptr));
    // Cleared after the canvas is taken away, so the count covers just the two setters that
    // follow. A plug-in that kept the old canvas pointer would still add its requests to this
    // list.
    f.host.canvas.rects.clear();
    Slot<void>(f.monitor, MonitorSlot::SetPosition, 1, 2);
    Slot<void>(f.monitor, MonitorSlot::SetSize, 3, 4);
    ExpectIntIs("redraw requests after SetCanvas(null)", 0, static_cast<int64_t>(f.host.canvas.rects.size()));
    f.ExpectInt(MonitorSlot::GetX, " after SetPosition(1, 2) without a canvas", 1);
}

// The full name is the type text, a dot and the name, rebuilt by SetType as well as by SetName.
// The cases run in order on one monitor, so each expected text combines the newest type with the
// newest name.
void CheckFullName(const CheckEnv& env) {
    Fixture f(env);
    struct Case {
        const char* what;
        Call call;
        const char* fullName;
    };
    // The first row shows the name a new monitor starts with, \"monitor\". Empty parts do not
    // remove the dot: an empty name after \"screen\" gives \"screen.\", and with the type empty as
    // well a single \".\" is left.
    const Case cases[] = {
        {"SetType(\"screen\", 9)", [](void* m) { Slot<void>(m, MonitorSlot::SetType, "screen", 9); }, "screen.monitor"},
        {"SetName(\"a\")", [](void* m) { Slot<void>(m, MonitorSlot::SetName, "a"); }, "screen.a"},
        {"SetName(\"\")", [](void* m) { Slot<void>(m, MonitorSlot::SetName, ""); }, "screen."},
        {"SetType(\"\", 0)", [](void* m) { Slot<void>(m, MonitorSlot::SetType, "", 0); }, "."},
        {"SetType(\"screen\", 5)", [](void* m) { Slot<void>(m, MonitorSlot::SetType, "screen", 5); }, "screen."},
        {"SetName(\"main\")", [](void* m) { Slot<void>(m, MonitorSlot::SetName, "main"); }, "screen.main"},
    };
    for (const Case& c : cases) {
        c.call(f.monitor);
        ExpectTextIs(std::string("GetFullName after ") + c.what, Quote(c.fullName), f.Text(MonitorSlot::GetFullName));
    }
    // The full name names the section of the link lists.
    f.File().SetList("screen.main", VORN_KEY_LINK_TO_POINT, {"buoy"});
    // The list was stored under screen.main, the name the last case left. A plug-in that kept the
    // section name it was created with would look elsewhere and not find the one link.
    Slot<VBOOL>(f.monitor, MonitorSlot::LoadPointLinks);
    f.ExpectInt(MonitorSlot::GetPointCount, " after LoadPointLinks from section monitor.main", 1);
}

// Three questions about a place are tried, and each has its own edge rule: ContainsPoint leaves
// out all four edges, IntersectsRegion needs a shared pixel, and PointInBounds takes in the left
// and top edges. Changing one to match another breaks the contract.
void CheckHitTests(const CheckEnv& env) {
    Fixture f(env);
    Slot<void>(f.monitor, MonitorSlot::SetPosition, 10, 20);
    Slot<void>(f.monitor, MonitorSlot::SetSize, 30, 40);
    struct Point {
        int32_t x, y;
        int expected;
    };
    // The object covers 10 < x < 40, 20 < y < 60; every edge and corner is outside.
    const Point points[] = {{11, 21, 1}, {39, 59, 1}, {11, 59, 1}, {39, 21, 1}, {25, 40, 1}, {10, 30, 0},
                            {40, 30, 0}, {25, 20, 0}, {25, 60, 0}, {10, 20, 0}, {40, 60, 0}, {10, 60, 0},
                            {40, 20, 0}, {9, 30, 0},  {41, 30, 0}, {25, 19, 0}, {25, 61, 0}};
    // Next to each edge the points come in pairs, such as x = 10 outside and 11 inside, or 39
    // inside and 40 outside, so a comparison that is off by one fails on at least one of them.
    for (const Point& p : points) {
        const int actual = Slot<VBOOL>(f.monitor, MonitorSlot::ContainsPoint, p.x, p.y);
        ExpectIntIs("ContainsPoint(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") of {10, 20, 40, 60}",
                    p.expected, actual);
    }
    struct Region {
        RECT rect;
        int expected;
    };
    // Regions are half-open: one that begins at the object's right or bottom edge misses it.
    const Region regions[] = {{{0, 0, 11, 21}, 1},   {{39, 59, 50, 70}, 1}, {{39, 0, 50, 21}, 1},  {{0, 59, 11, 70}, 1},
                              {{20, 52, 30, 58}, 1}, {{40, 20, 50, 60}, 0}, {{10, 60, 40, 70}, 0}, {{0, 20, 10, 60}, 0},
                              {{10, 0, 40, 20}, 0},  {{0, 0, 10, 20}, 0},   {{40, 60, 50, 70}, 0}};
    for (const Region& r : regions) {
        // The region {0, 0, 11, 21} shares the single pixel (10, 20) with the object and so meets
        // it, although ContainsPoint(10, 20) is 0. The region {40, 20, 50, 60} starts where the
        // object ends and shares none.
        HRGN region = CreateRectRgn(r.rect.left, r.rect.top, r.rect.right, r.rect.bottom);
        const int32_t actual = Slot<int32_t>(f.monitor, MonitorSlot::IntersectsRegion, region);
        // Deleted before the answer is judged, so the region is released even when the comparison
        // throws.
        DeleteObject(region);
        ExpectIntIs("IntersectsRegion of " + RectText(r.rect) + " with {10, 20, 40, 60}", r.expected, actual);
    }
    // Comes after the loops, which need the 30 by 40 size. With width 0 no x satisfies 10 < x <
    // 10, so even the object's own left edge is not inside.
    Slot<void>(f.monitor, MonitorSlot::SetSize, 0, 40);
    ExpectIntIs("ContainsPoint(10, 30) of an object of width 0", 0,
                Slot<VBOOL>(f.monitor, MonitorSlot::ContainsPoint, 10, 30));

    // Must run before LoadBounds: these two ask a monitor that has no bounds yet, where even the
    // origin counts as outside.
    ExpectIntIs("PointInBounds(0, 0) of a new monitor", 0, Slot<int32_t>(f.monitor, MonitorSlot::PointInBounds, 0, 0));
    ExpectIntIs("PointInBounds(0, -1) of a new monitor", 0,
                Slot<int32_t>(f.monitor, MonitorSlot::PointInBounds, 0, -1));
    // The four numbers are edges, not a place and a size. With right edge 110, the point (110, 20)
    // is outside; read as a width, 110 would put the right edge at 120 and that point inside.
    f.File().Set(VORN_SECTION_MONITOR, "bounds", "10,20,110,220");
    Slot<VBOOL>(f.monitor, MonitorSlot::LoadBounds, "bounds");
    // Bounds are half-open: left <= x < right, top <= y < bottom.
    const Point bounds[] = {{10, 20, 1},  {109, 219, 1}, {10, 219, 1}, {109, 20, 1}, {110, 20, 0},
                            {10, 220, 0}, {9, 20, 0},    {10, 19, 0},  {110, 220, 0}};
    // The object's width is 0 by now, yet points inside the bounds must answer 1, so the loaded
    // bounds are tested apart from the object's own rectangle.
    for (const Point& p : bounds) {
        const int32_t actual = Slot<int32_t>(f.monitor, MonitorSlot::PointInBounds, p.x, p.y);
        ExpectIntIs(
            "PointInBounds(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") of bounds {10, 20, 110, 220}",
            p.expected, actual);
    }
}

// Follows one monitor from no links through path motion to point links. The steps build on each
// other: the selected path, the path's duration and the last position are carried from one part to
// the next.
void CheckMotion(const CheckEnv& env) {
    Fixture f(env);
    StrictPath& path = f.host.path;
    // From here the path's answers depend on the progress it is asked for: x is 1000 plus it, y
    // 2000 plus it and the path value 3000 plus it. A position thus shows which progress the
    // plug-in used, for example x 999 for progress -1.
    path.FollowProgress();
    const std::string section = VORN_MONITOR_FULL_NAME;

    // Collecting has to start before the call whose message is wanted. An index with no link
    // behind it gives the text with \"path2\"; a link whose path the owner does not find gives the
    // one with \"path\", checked further down.
    StartDebugMessages();
    Slot<void>(f.monitor, MonitorSlot::SelectPath, 0);
    ExpectTextIs("debugger message of SelectPath(0) with no links", Quote("Selecting a nonexistent path2!\n"),
                 Quote(DebugMessages().c_str()));
    f.ExpectInt(MonitorSlot::GetPathIndex, " after SelectPath(0) with no links", -1);
    ExpectIntIs("StartMotion(false) without a path", 0, Slot<VBOOL>(f.monitor, MonitorSlot::StartMotion, VBOOL(0)));
    ExpectIntIs("IsMoving after StartMotion without a path", 0, Slot<VBOOL>(f.monitor, MonitorSlot::IsMoving));

    // Two path links are stored, of which the owner knows just the first. The second is needed
    // later, for selecting a path that is listed but not found.
    f.File().SetList(section, VORN_KEY_LINK_TO_PATH, {"quay", "nowhere"});
    f.File().SetList(section, VORN_KEY_LINK_TO_POINT, {"buoy"});
    // Loading the links also selects link 0 and places the monitor at the path's end, without a
    // separate SelectPath.
    Slot<VBOOL>(f.monitor, MonitorSlot::LoadPathLinks);
    f.ExpectInt(MonitorSlot::GetPathIndex, " after LoadPathLinks", 0);
    f.ExpectInt(MonitorSlot::HasPath, " after LoadPathLinks", 1);
    // The -2 stands for no request at all. It keeps back() from being called on an empty list,
    // which would be undefined, and fails the comparison with a readable number.
    ExpectIntIs("progress asked by LoadPathLinks", -1, path.progresses.empty() ? -2 : path.progresses.back());
    f.ExpectInt(MonitorSlot::GetX, " after LoadPathLinks (the path's end)", 999);
    f.ExpectInt(MonitorSlot::GetY, " after LoadPathLinks (the path's end)", 1999);
    f.ExpectInt(MonitorSlot::GetPathValue, " after LoadPathLinks", 2999);

    path.progresses.clear();
    ExpectIntIs("StartMotion(false) on a path", 1, Slot<VBOOL>(f.monitor, MonitorSlot::StartMotion, VBOOL(0)));
    // A start without the advance flag asks for progress 0 exactly once, so the monitor sits at
    // the path's start: x 1000, value 3000.
    ExpectTextIs("progresses asked by StartMotion(false)", "0", JoinInts(path.progresses));
    f.ExpectInt(MonitorSlot::GetX, " after StartMotion(false) (progress 0)", 1000);
    f.ExpectInt(MonitorSlot::GetPathValue, " after StartMotion(false)", 3000);
    ExpectIntIs("IsMoving after StartMotion(false)", 1, Slot<VBOOL>(f.monitor, MonitorSlot::IsMoving));
    path.progresses.clear();
    // The monitor's own Tick answers 1 but must leave the path alone, even during a motion; the
    // empty request list shows that.
    ExpectIntIs("Tick(500) of the monitor", 1, Slot<VBOOL>(f.monitor, MonitorSlot::Tick, 500));
    ExpectIntIs("path calls of the monitor's Tick", 0, static_cast<int64_t>(path.progresses.size()));

    // With the advance flag the elapsed time becomes 20000: progress 20000 / duration * 1000.
    struct Advance {
        int32_t duration;
        int32_t progress;  // -1: the end of the path
    };
    // The progress is truncated, not rounded: 20000 of 30000 gives 666.67 and so 666, and 20000 of
    // 20001 gives 999.95 and so 999. Dividing in whole numbers first would give 0 instead. Once
    // the elapsed time reaches the duration, as with 20000 and 10000, the end (-1) is asked for,
    // not a progress of 1000 or more.
    const Advance advances[] = {{40000, 500}, {30000, 666}, {20001, 999}, {20000, -1}, {10000, -1}};
    for (const Advance& a : advances) {
        const std::string what = "StartMotion(true) on a path of duration " + std::to_string(a.duration);
        path.SetDuration(a.duration);
        // Requests and finish calls are reset for each duration, since both pile up across starts.
        // A motion left running by the previous duration must not matter: the new start asks for 0
        // again first.
        path.progresses.clear();
        f.host.handler.pathFinished = 0;
        ExpectIntIs(what, 1, Slot<VBOOL>(f.monitor, MonitorSlot::StartMotion, VBOOL(1)));
        ExpectTextIs("progresses asked by " + what, "0 " + std::to_string(a.progress), JoinInts(path.progresses));
        // Reaching the end stops the motion and tells the handler once, within StartMotion itself.
        // Short of the end the monitor keeps moving and the handler hears nothing.
        const bool ends = a.progress == -1;
        ExpectIntIs("IsMoving after " + what, ends ? 0 : 1, Slot<VBOOL>(f.monitor, MonitorSlot::IsMoving));
        ExpectIntIs("OnPathFinished calls of " + what, ends ? 1 : 0, f.host.handler.pathFinished);
        // For duration 30000 this expects x 1000 + 666 = 1666, and at the end 1000 - 1 = 999, so
        // the position must come from the last progress asked for, not from the 0 before it.
        f.ExpectInt(MonitorSlot::GetX, " after " + what, 1000 + a.progress);
        f.ExpectInt(MonitorSlot::GetPathValue, " after " + what, 3000 + a.progress);
    }

    // A path the owner does not find: current and null, the place unchanged, a message.
    const int32_t x = f.Int(MonitorSlot::GetX);
    StartDebugMessages();
    Slot<void>(f.monitor, MonitorSlot::SelectPath, 1);
    ExpectTextIs("debugger message of SelectPath(1) of a path not found", Quote("Selecting a nonexistent path!\n"),
                 Quote(DebugMessages().c_str()));
    // The index moves to 1 although no path stands behind it, so a valid index does not prove a
    // path; HasPath and GetCurrentPath tell that.
    f.ExpectInt(MonitorSlot::GetPathIndex, " after SelectPath(1)", 1);
    f.ExpectInt(MonitorSlot::HasPath, " after SelectPath(1) of a path not found", 0);
    Expect(Slot<void*>(f.monitor, MonitorSlot::GetCurrentPath) == nullptr,
           "expected GetCurrentPath null after SelectPath(1) of a path not found");
    f.ExpectInt(MonitorSlot::GetX, " after SelectPath(1) of a path not found", x);

    Slot<VBOOL>(f.monitor, MonitorSlot::LoadPointLinks);
    f.ExpectInt(MonitorSlot::GetPointIndex, " after LoadPointLinks", 0);
    f.ExpectInt(MonitorSlot::GetX, " after LoadPointLinks (the point at 5, 6)", 5);
    // Past the one point link: the lookup must not read past the list (the owner ends the check
    // on an entry the store did not fill).
    Slot<void>(f.monitor, MonitorSlot::SelectPoint, 1);
    Slot<void>(f.monitor, MonitorSlot::SelectPoint, 1000);
    Slot<void>(f.monitor, MonitorSlot::SelectPath, 2);
    // The valid entries are point 0 and paths 0 and 1, so 1 and 2 are the first indexes past each
    // list. The x of 5 from the loaded point must survive all three calls.
    f.ExpectInt(MonitorSlot::GetX, " after SelectPoint and SelectPath past their lists", 5);
}

// Each forwarder has to answer 1 when nobody is there to ask. The handler is taken away from a
// monitor that already had one, so a pointer kept from before would show up as a recorded call.
void CheckEventsWithoutHandler(const CheckEnv& env) {
    Fixture f(env);
    Slot<void>(f.monitor, MonitorSlot::SetHandler, static_cast<IObjectHandler*>(nullptr));
    ExpectIntIs("HandleEventA(1, 2, 3) without a handler", 1,
                Slot<VBOOL>(f.monitor, MonitorSlot::HandleEventA, 1, 2, 3));
    // The slots are grouped by the number of arguments they take, because they are called raw: one
    // for these two, two for the next group and three for HandleEventA. A slot put into the wrong
    // loop would be called with the wrong argument list.
    for (MonitorSlot slot : {MonitorSlot::HandleEventC, MonitorSlot::HandleEventJ})
        ExpectIntIs(SlotText(slot) + " without a handler", 1, Slot<VBOOL>(f.monitor, slot, 1));
    for (MonitorSlot slot :
         {MonitorSlot::HandleEventB, MonitorSlot::HandleEventD, MonitorSlot::HandleEventE, MonitorSlot::HandleEventF,
          MonitorSlot::HandleEventG, MonitorSlot::HandleEventH, MonitorSlot::HandleEventI})
        ExpectIntIs(SlotText(slot) + " without a handler", 1, Slot<VBOOL>(f.monitor, slot, 1, 2));
    Expect(f.host.handler.last.empty(), "expected no handler call after SetHandler(null), got " + f.host.handler.last);
}

// Each case writes a configuration, lets the plug-in load it, has the model work out the result
// from the same file, and compares title, layers, scenes and width. A new rule needs just a new
// row, provided the model knows it.
void CheckLoadCases(const CheckEnv& env) {
    struct Entry {
        const char* section;
        const char* key;
        const char* value;
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;
    };
    const char* M = VORN_SECTION_MONITOR;
    const char* S = VORN_SECTION_SCENES;
    const char* C = VORN_SECTION_CONSTANTS;
    const Case cases[] = {
        {"nothing configured", {}},
        {"layers 2, layer1 \"Red,,Blue\"", {{M, VORN_KEY_LAYERS, "2"}, {M, "layer1", "Red,,Blue"}}},
        {"layer1 \",Red\"", {{M, VORN_KEY_LAYERS, "1"}, {M, "layer1", ",Red"}}},
        {"layer1 \"Red,\"", {{M, VORN_KEY_LAYERS, "1"}, {M, "layer1", "Red,"}}},
        {"layer1 empty", {{M, VORN_KEY_LAYERS, "2"}, {M, "layer1", ""}}},
        {"a quoted comma", {{M, VORN_KEY_LAYERS, "1"}, {M, "layer1", "\"Red,Blue\",Green"}}},
        {"spaces kept", {{M, VORN_KEY_LAYERS, "1"}, {M, "layer1", "Red, Blue"}}},
        {"layers 0", {{M, VORN_KEY_LAYERS, "0"}}},
        {"layers -3", {{M, VORN_KEY_LAYERS, "-3"}}},
        {"no company name", {{M, VORN_KEY_TITLE, "Welcome to %casname%"}}},
        {"two placeholders", {{M, VORN_KEY_TITLE, "%casname% and %casname%"}, {C, VORN_KEY_COMPANY_NAME, "Acme"}}},
        {"placeholder in capitals",
         {{M, VORN_KEY_TITLE, "%CASNAME% and %casname%"}, {C, VORN_KEY_COMPANY_NAME, "Acme"}}},
        {"company name holding the placeholder",
         {{M, VORN_KEY_TITLE, "<%casname%>"}, {C, VORN_KEY_COMPANY_NAME, "x%casname%y"}}},
        {"scenes around an empty key", {{S, "Day", "0,1"}, {S, "", "2"}, {S, "Night", "3"}}},
        {"first scene not All", {{S, "Main", "0"}, {S, VORN_SCENE_ALL, "1"}}},
        {"first scene all in lower case", {{S, "all", "1"}, {S, "Late", ""}}},
    };
    for (const Case& c : cases) {
        // A fresh monitor and store per case, so no layer, scene or key can leak from one
        // configuration into the next.
        Fixture f(env);
        hostkit::fakes::MemoryConfigFile& file = f.File();
        for (const Entry& e : c.entries) file.Set(e.section, e.key, e.value);
        // Set in all cases, even the one called \"nothing configured\", because the width compared
        // at the end of the loop comes from this image.
        file.Set(M, VORN_KEY_TABLE, WriteTableImage(env.scratchFolder));
        Breadcrumb(std::string("Load of ") + c.what);
        f.Load();
        const hostkit::model::ConfigLookup lookup = [&](const std::string& section, const std::string& key,
                                                        std::string* value) {
            // A missing key must stay distinct from a key with an empty value, as in the case
            // \"layer1 empty\", so presence is asked first and the value is filled in only when
            // the key exists.
            if (!file.Has(section, key)) return false;
            *value = file.Get(section, key);
            return true;
        };
        const std::vector<std::string> layers = hostkit::model::HeldLayerNames(hostkit::model::ReadLayerKeys(lookup));
        const std::string title =
            hostkit::model::SubstitutedTitle(file.Get(M, VORN_KEY_TITLE), file.Get(C, VORN_KEY_COMPANY_NAME));
        const std::string what = std::string(" after Load of ") + c.what;
        ExpectTextIs("GetTitle" + what, Quote(title.c_str()), f.Text(MonitorSlot::GetTitle));
        // The count is compared before the names. Once it agrees, the loop below covers all the
        // layers the plug-in holds and does not ask past their end.
        f.ExpectInt(MonitorSlot::GetLayerCount, what, static_cast<int64_t>(layers.size()));
        for (size_t i = 0; i < layers.size(); ++i) {
            ExpectTextIs("GetLayerName(" + std::to_string(i) + ")" + what, Quote(layers[i].c_str()),
                         f.TextOf(MonitorSlot::GetLayerName, static_cast<int32_t>(i)));
        }
        std::vector<hostkit::model::SceneEntry> scenes;
        // Rebuilds the scene list in the order of the keys. The empty key between Day and Night
        // makes no scene, so Night is scene 1, not 2.
        for (const std::string& key : file.Keys(S)) {
            if (key.empty()) continue;
            // Asked before the scene is added, so it can be true for the first scene alone. In the
            // case with Main before All, the list already holds Main when All comes up, and All is
            // treated as an ordinary scene.
            const bool firstAndAll = scenes.empty() && hostkit::model::IsAllScene(key);
            scenes.push_back(
                {key,
                 hostkit::model::NameList(hostkit::model::SceneNames(file.Get(S, key), firstAndAll, layers)),
                 0,
                 {}});
        }
        // With no scene stored, one scene All that lists all the layers is expected, and it is
        // marked as belonging to no file.
        if (scenes.empty())
            scenes.push_back({VORN_SCENE_ALL, hostkit::model::NameList(layers), hostkit::model::kNoFile, {}});
        f.ExpectInt(MonitorSlot::GetSceneCount, what, static_cast<int64_t>(scenes.size()));
        for (size_t s = 0; s < scenes.size(); ++s) {
            const int32_t index = static_cast<int32_t>(s);
            ExpectTextIs("GetSceneName(" + std::to_string(s) + ")" + what, Quote(scenes[s].name.c_str()),
                         f.TextOf(MonitorSlot::GetSceneName, index));
            // Asks about each pair of scene and layer, so a layer listed by mistake is found as
            // surely as one that is missing. The answers are compared as yes or no; a nonzero
            // value other than 1 passes.
            for (size_t i = 0; i < layers.size(); ++i) {
                const bool expected = hostkit::model::SceneLists(scenes[s], layers[i]);
                const bool actual =
                    Slot<VBOOL>(f.monitor, MonitorSlot::SceneHasLayer, index, static_cast<int32_t>(i)) != 0;
                Expect(expected == actual, "scene " + Quote(scenes[s].name.c_str()) + " listing layer " +
                                               Quote(layers[i].c_str()) + what + " " +
                                               Got(expected ? "yes" : "no", actual ? "yes" : "no"));
            }
        }
        f.ExpectInt(MonitorSlot::GetWidth, what + " (the image's)", kImageWidth);
    }
    // Two files that both hold the scene Day: two scenes.
    Fixture f(env, 2);
    // The same name in two files must not be merged or overwritten: the second Day becomes scene
    // 1.
    f.File(0).Set(S, "Day", "0");
    f.File(1).Set(S, "Day", "1");
    f.Load();
    f.ExpectInt(MonitorSlot::GetSceneCount, " after Load of two files with scene Day each", 2);
    ExpectTextIs("GetSceneName(1) after Load of two files with scene Day each", "\"Day\"",
                 f.TextOf(MonitorSlot::GetSceneName, 1));
}

// Tries indexes below, at and past the ends, first on a monitor that has loaded nothing, then on
// one with three layers and two scenes, and last looks at what adding a layer does to the first
// scene.
void CheckIndexEdges(const CheckEnv& env) {
    {
        Fixture f(env);
        for (int32_t i : {-1, 0, 1, 255, 256, 100000})
            ExpectTextIs("GetLayerName(" + std::to_string(i) + ") of a new monitor", "\"\"",
                         f.TextOf(MonitorSlot::GetLayerName, i));
        for (int32_t i : {-1, 0, 1, 1000})
            ExpectTextIs("GetSceneName(" + std::to_string(i) + ") of a new monitor", "\"\"",
                         f.TextOf(MonitorSlot::GetSceneName, i));
        ExpectIntIs("SceneHasLayer(0, 0) of a new monitor", 0,
                    Slot<VBOOL>(f.monitor, MonitorSlot::SceneHasLayer, 0, 0));
        // The count must stay at 0; a count that went down to -1 would spoil the index of the next
        // layer added.
        Slot<void>(f.monitor, MonitorSlot::RemoveLastLayer);
        f.ExpectInt(MonitorSlot::GetLayerCount, " after RemoveLastLayer on no layers", 0);
        // No store is loaded: the report compares 0 layers with the default 8, and scene edits
        // that find no scene add nothing to it.
        const std::string unedited = Report(f.monitor);
        // The report is not null on this monitor, so it is compared with the one taken just before
        // the edits. A wrongly noted edit would show as an added \"Scenes Altered\" line.
        Slot<void>(f.monitor, MonitorSlot::RemoveScene, 0);
        Slot<void>(f.monitor, MonitorSlot::AddSceneLayer, 0, "Sky");
        ExpectTextIs("report after scene edits on no scenes", unedited, Report(f.monitor));
        ExpectIntIs("FindOrAddLayer(\"Sea\") on a new monitor", 0,
                    Slot<int32_t>(f.monitor, MonitorSlot::FindOrAddLayer, "Sea"));
        // Adding a layer must not bring a scene into being; the scene All comes from Load, which
        // has not run here.
        f.ExpectInt(MonitorSlot::GetSceneCount, " after FindOrAddLayer on a new monitor", 0);
        Slot<void>(f.monitor, MonitorSlot::SetLayerName, -1, "Nowhere");
        Slot<void>(f.monitor, MonitorSlot::SetLayerName, 256, "Nowhere");
        // Layer 0 is the one that a careless index would hit: 256 cut down to a byte is 0, and the
        // name would then read \"Nowhere\".
        ExpectTextIs("GetLayerName(0) after SetLayerName at -1 and 256", "\"Sea\"",
                     f.TextOf(MonitorSlot::GetLayerName, 0));
    }
    Fixture f(env);
    WriteQuietConfig(f.File(), WriteTableImage(env.scratchFolder));
    f.Load();
    struct Edge {
        const char* what;
        Call call;
    };
    // Scenes 0 (Day) and 1 (Night): every index outside them finds no scene and changes nothing.
    const Edge edges[] = {
        {"RemoveScene(2)", [](void* m) { Slot<void>(m, MonitorSlot::RemoveScene, 2); }},
        {"RemoveScene(-1)", [](void* m) { Slot<void>(m, MonitorSlot::RemoveScene, -1); }},
        {"RemoveScene(1000)", [](void* m) { Slot<void>(m, MonitorSlot::RemoveScene, 1000); }},
        {"SetSceneName(2, \"X\")", [](void* m) { Slot<void>(m, MonitorSlot::SetSceneName, 2, "X"); }},
        {"SetSceneName(-1, \"X\")", [](void* m) { Slot<void>(m, MonitorSlot::SetSceneName, -1, "X"); }},
        {"ClearSceneLayers(2)", [](void* m) { Slot<void>(m, MonitorSlot::ClearSceneLayers, 2); }},
        {"ClearSceneLayers(-1)", [](void* m) { Slot<void>(m, MonitorSlot::ClearSceneLayers, -1); }},
        {"AddSceneLayer(2, \"North\")", [](void* m) { Slot<void>(m, MonitorSlot::AddSceneLayer, 2, "North"); }},
        {"AddSceneLayer(-1, \"North\")", [](void* m) { Slot<void>(m, MonitorSlot::AddSceneLayer, -1, "North"); }},
    };
    // One snapshot serves all the edges, since none of them may change anything and the first that
    // does ends the check.
    const SectionState before = ReadSection(f.monitor);
    for (const Edge& e : edges) {
        e.call(f.monitor);
        const std::string difference = Difference(before, ReadSection(f.monitor));
        Expect(difference.empty(), std::string(e.what) + " on 2 scenes changed the monitor: " + difference);
        // The state alone is not enough: an edit that finds no scene could still mark the scenes
        // as altered, which shows in the report and nowhere in the names or lists.
        ExpectTextIs(std::string("report after ") + e.what + " on 2 scenes", "<null>", Report(f.monitor));
    }
    for (int32_t i : {2, -1, 1000})
        ExpectTextIs("GetSceneName(" + std::to_string(i) + ") of 2 scenes", "\"\"",
                     f.TextOf(MonitorSlot::GetSceneName, i));
    for (int32_t s : {2, -1})
        ExpectIntIs("SceneHasLayer(" + std::to_string(s) + ", 0)", 0,
                    Slot<VBOOL>(f.monitor, MonitorSlot::SceneHasLayer, s, 0));
    // With three layers, index 3 is the first one past the end; scene 0 exists, so the layer index
    // alone decides the answer.
    for (int32_t i : {-1, 3, 256})
        ExpectIntIs("SceneHasLayer(0, " + std::to_string(i) + ")", 0,
                    Slot<VBOOL>(f.monitor, MonitorSlot::SceneHasLayer, 0, i));
    ExpectIntIs("SceneHasLayer(0, 1) (Day lists South)", 1, Slot<VBOOL>(f.monitor, MonitorSlot::SceneHasLayer, 0, 1));
    ExpectIntIs("SceneHasLayer(1, 0) (Night does not list North)", 0,
                Slot<VBOOL>(f.monitor, MonitorSlot::SceneHasLayer, 1, 0));
    // Lowers the count from 3 to 2 but leaves the name readable at index 2.
    // FindOrAddLayer(\"East\") then answers 2 and the count is 3 again, while \"NORTH\" finds
    // layer 0, as names match regardless of case.
    Slot<void>(f.monitor, MonitorSlot::RemoveLastLayer);
    ExpectTextIs("GetLayerName(2) after RemoveLastLayer of 3", "\"East\"", f.TextOf(MonitorSlot::GetLayerName, 2));
    ExpectIntIs("FindOrAddLayer(\"East\") after RemoveLastLayer", 2,
                Slot<int32_t>(f.monitor, MonitorSlot::FindOrAddLayer, "East"));
    ExpectIntIs("FindOrAddLayer(\"NORTH\")", 0, Slot<int32_t>(f.monitor, MonitorSlot::FindOrAddLayer, "NORTH"));
    f.ExpectInt(MonitorSlot::GetLayerCount, " after FindOrAddLayer of known names", 3);
    Slot<void>(f.monitor, MonitorSlot::RemoveScene, 1);
    f.ExpectInt(MonitorSlot::GetSceneCount, " after RemoveScene(1), the last", 1);
    ExpectTextIs("GetSceneName(0) after RemoveScene(1)", "\"Day\"", f.TextOf(MonitorSlot::GetSceneName, 0));
    ExpectTextIs("GetSceneName(1) after RemoveScene(1)", "\"\"", f.TextOf(MonitorSlot::GetSceneName, 1));

    // A first scene "All" gets every layer FindOrAddLayer adds; another first scene gets none.
    for (const char* first : {VORN_SCENE_ALL, "Main"}) {
        // With All nothing is written to the store, and Load supplies that scene itself; Main has
        // to be stored. Both start with the default eight layers, 0 to 7, so the added one gets
        // index 8.
        Fixture g(env);
        if (strcmp(first, "Main") == 0) g.File().Set(VORN_SECTION_SCENES, first, "0");
        g.Load();
        const int32_t added = Slot<int32_t>(g.monitor, MonitorSlot::FindOrAddLayer, "Sea");
        ExpectIntIs(std::string("FindOrAddLayer(\"Sea\") with a first scene ") + first, 8, added);
        ExpectIntIs(std::string("first scene ") + first + " listing the added layer Sea", first[0] == 'A' ? 1 : 0,
                    Slot<VBOOL>(g.monitor, MonitorSlot::SceneHasLayer, 0, added));
        // The old name of the new layer is its index, 8, as no name was stored for it. The scene
        // All gained a layer here, yet the report must not say \"Scenes Altered\".
        ExpectTextIs(std::string("report after FindOrAddLayer with a first scene ") + first,
                     "\"Number of Layers : 8 -> 9\r\nLayer Name : 8 -> Sea\r\n\"", Report(g.monitor));
    }
}

// Compares the exact text of the report after one edit each, and once after one edit of every
// kind. Each case starts from the quiet configuration, so whatever the report says comes from that
// edit.
void CheckReportLines(const CheckEnv& env) {
    const std::string image = WriteTableImage(env.scratchFolder);
    struct Case {
        const char* what;
        Call edit;
        std::string report;  // quoted, or "<null>"
    };
    // All five scene edits share this one line; the report does not tell which scene changed or
    // how.
    const std::string altered = "\"Scenes Altered\r\n\"";
    // Titles and layer names are compared without regard to case, so HARBOUR and SOUTH give no
    // line. RemoveLastLayer gives the count line alone: the dropped layer is not named.
    const Case cases[] = {
        {"nothing", [](void*) {}, "<null>"},
        {"SetTitle(\"HARBOUR\")", [](void* m) { Slot<void>(m, MonitorSlot::SetTitle, "HARBOUR"); }, "<null>"},
        {"SetTitle(\"Quay\")", [](void* m) { Slot<void>(m, MonitorSlot::SetTitle, "Quay"); },
         "\"Title : Harbour -> Quay\r\n\""},
        {"SetTable(\"other.bmp\")", [](void* m) { Slot<void>(m, MonitorSlot::SetTable, "other.bmp"); },
         "\"Table : " + image + " -> other.bmp\r\n\""},
        {"RemoveLastLayer", [](void* m) { Slot<void>(m, MonitorSlot::RemoveLastLayer); },
         "\"Number of Layers : 3 -> 2\r\n\""},
        {"SetLayerName(1, \"Sea\")", [](void* m) { Slot<void>(m, MonitorSlot::SetLayerName, 1, "Sea"); },
         "\"Layer Name : South -> Sea\r\n\""},
        {"SetLayerName(1, \"SOUTH\")", [](void* m) { Slot<void>(m, MonitorSlot::SetLayerName, 1, "SOUTH"); }, "<null>"},
        {"FindOrAddLayer(\"North\")", [](void* m) { Slot<int32_t>(m, MonitorSlot::FindOrAddLayer, "North"); },
         "<null>"},
        {"AddScene(\"Late\")", [](void* m) { Slot<void>(m, MonitorSlot::AddScene, "Late"); }, altered},
        {"RemoveScene(0)", [](void* m) { Slot<void>(m, MonitorSlot::RemoveScene, 0); }, altered},
        {"SetSceneName(0, \"Dawn\")", [](void* m) { Slot<void>(m, MonitorSlot::SetSceneName, 0, "Dawn"); }, altered},
        {"ClearSceneLayers(0)", [](void* m) { Slot<void>(m, MonitorSlot::ClearSceneLayers, 0); }, altered},
        {"AddSceneLayer(0, \"East\")", [](void* m) { Slot<void>(m, MonitorSlot::AddSceneLayer, 0, "East"); }, altered},
        {"every kind together",
         [](void* m) {
             // The edits are made in the reverse of the order in which the report lists them, so a
             // report that simply logged calls as they came would fail. Sea becomes layer 3, which
             // has no stored name, and its old name is therefore given as \"3\".
             Slot<void>(m, MonitorSlot::AddScene, "Late");
             Slot<int32_t>(m, MonitorSlot::FindOrAddLayer, "Sea");
             Slot<void>(m, MonitorSlot::SetLayerName, 0, "Land");
             Slot<void>(m, MonitorSlot::SetTable, "other.bmp");
             Slot<void>(m, MonitorSlot::SetTitle, "Quay");
         },
         "\"Title : Harbour -> Quay\r\nTable : " + image +
             " -> other.bmp\r\nNumber of Layers : 3 -> 4\r\nLayer Name : North -> Land\r\nLayer Name : 3 -> "
             "Sea\r\nScenes Altered\r\n\""},
    };
    for (const Case& c : cases) {
        Fixture f(env);
        WriteQuietConfig(f.File(), image);
        f.Load();
        c.edit(f.monitor);
        ExpectTextIs(std::string("report after ") + c.what, c.report, Report(f.monitor));
        // Making a report changes nothing, and Save clears no line.
        hostkit::fakes::MemoryConfigFile target;
        // Saves into a separate file, so the store the monitor was loaded from keeps its old
        // values. The same lines must come back, which also shows that making the first report did
        // not use them up.
        StrictWriter writer(&target);
        Slot<VBOOL>(f.monitor, MonitorSlot::Save, static_cast<IConfigWriter*>(&writer));
        ExpectTextIs(std::string("second report after ") + c.what + " and a Save elsewhere", c.report,
                     Report(f.monitor));
    }
}

// Compares the whole sequence of writer calls, not just the saved content, so an extra, missing or
// reordered call fails even when the file would end up the same.
void CheckSaveCases(const CheckEnv& env) {
    Fixture f(env);
    f.Load();
    Slot<void>(f.monitor, MonitorSlot::AddScene, "Empty");
    hostkit::fakes::MemoryConfigFile target;
    StrictWriter writer(&target);
    Slot<VBOOL>(f.monitor, MonitorSlot::Save, static_cast<IConfigWriter*>(&writer));
    // A line that ends in a space is a write of an empty value: title and table are written
    // although nothing was configured for them. The 8 is the default number of layers.
    std::vector<std::string> expected = {"WriteString monitor title ", "WriteString monitor table ",
                                         "WriteInt monitor layers 8"};
    std::string all;
    // The keys start at 1 and the default names at 0, so the key for layer 1 gets \"0\" and the
    // one for layer 8 gets \"7\". The same loop builds the list of the scene All, 0,1,2,3,4,5,6,7,
    // with no comma in front.
    for (int i = 0; i < 8; ++i) {
        expected.push_back("WriteString monitor " + hostkit::model::LayerKey(static_cast<size_t>(i) + 1) + " " +
                           std::to_string(i));
        all += (i ? "," : "") + std::to_string(i);
    }
    // The scenes section is cleared before any scene is written; the other way round, the clearing
    // would wipe them. Without it, scenes that the monitor no longer has would stay in a file that
    // held them. Flush comes after all the writes.
    expected.push_back("ClearSection scenes");
    expected.push_back("WriteString scenes All " + all);
    expected.push_back("WriteString scenes Empty ");
    expected.push_back("Flush");
    const std::vector<std::string> calls = writer.CallLines();
    // Runs to the end of the longer list, with \"no call\" standing in on the shorter side, so a
    // call too many is reported as clearly as one too few.
    for (size_t i = 0; i < expected.size() || i < calls.size(); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "no call";
        const std::string got = i < calls.size() ? calls[i] : "no call";
        Expect(want == got, "Save of a monitor loaded from nothing with an empty scene: call " + std::to_string(i + 1) +
                                " " + Got(Quote(want.c_str()), Quote(got.c_str())));
    }
}

void CheckRegionReplaced(const CheckEnv& env) {
    // Taken before the monitor exists; the inner block ends the fixture, so the last comparison in
    // this check sees the state after the kill.
    const int gdiBefore = LiveGdiObjects();
    {
        Fixture f(env);
        f.File().Set(VORN_SECTION_MONITOR, VORN_KEY_TABLE, WriteTableImage(env.scratchFolder));
        f.Load();
        Slot<void>(f.monitor, MonitorSlot::SetPosition, 3, 4);
        // The baseline includes what the loaded monitor holds. Each reload may replace objects but
        // has to end with the same number.
        const int gdiLoaded = LiveGdiObjects();
        // The second round replaces a region that a reload made, where the first replaces the one
        // made by Load.
        for (int round = 1; round <= 2; ++round) {
            HRGN old = Slot<HRGN>(f.monitor, MonitorSlot::GetRegion);
            f.host.canvas.rects.clear();
            ExpectIntIs("ReloadGraphics", 1, Slot<VBOOL>(f.monitor, MonitorSlot::ReloadGraphics));
            const std::string what = "ReloadGraphics number " + std::to_string(round);
            // One request is expected, for the object at (3, 4) with the image's size: 3 + 8 = 11
            // and 4 + 6 = 10.
            Expect(RectsText(f.host.canvas.rects) == "[{3, 4, 11, 10}]",
                   what + ": redraw requests " + Got("[{3, 4, 11, 10}]", RectsText(f.host.canvas.rects)));
            HRGN now = Slot<HRGN>(f.monitor, MonitorSlot::GetRegion);
            // Windows may give the new region the handle value of the deleted one. Deleting `old`
            // would then destroy the region in use, so the test below is skipped when the two are
            // equal, and the object count still catches a leak.
            Expect(now != nullptr, "expected a region after " + what);
            // The old handle must be dead: deleting it again fails (a live one would be deleted
            // here, which only ends a leak).
            if (old != now)
                Expect(DeleteObject(old) == 0, "expected the region before " + what + " deleted, but it lives");
            ExpectIntIs("GDI objects after " + what, gdiLoaded, LiveGdiObjects());
        }
    }
    ExpectIntIs("GDI objects after a loaded monitor was killed", gdiBefore, LiveGdiObjects());
}

}  // namespace validate

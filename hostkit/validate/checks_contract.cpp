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

enum ContractSlot {
    kSetName = 9,
    kSetType = 10,
    kSetSize = 11,
    kSetAuxPair = 12,
    kSetFourthFlag = 13,
    kSetFirstFlag = 14,
    kSetTagText = 18,
    kSetTag = 19,
    kSetSecondFlag = 20,
    kSetThirdFlag = 21,
    kSelectPath = 22,
    kSelectPoint = 23,
    kSetPosition = 24,
    kStartMotion = 25,
    kGetFullName = 26,
    kGetX = 30,
    kGetY = 31,
    kGetSecondFlag = 38,
    kGetFirstFlag = 39,
    kIntersectsRegion = 41,
    kContainsPoint = 42,
    kGetCurrentPath = 43,
    kIsMoving = 44,
    kHasPath = 46,
    kGetPathValue = 47,
    kGetPathIndex = 48,
    kGetPointIndex = 49,
    kTick = 55,
    kReserved = 66,
    kGetRegion = 77,
    kSetLayerName = 80,
    kRemoveLastLayer = 81,
    kRemoveScene = 83,
    kSetSceneName = 84,
    kClearSceneLayers = 85,
    kPointInBounds = 87,
    kLoadBounds = 88,
    kLoadPathLinks = 7,
    kLoadPointLinks = 8,
};

// A fresh monitor on the strict host, killed at the end.
struct Fixture {
    explicit Fixture(const CheckEnv& checkEnv, size_t files = 1)
        : env(checkEnv), host(files), monitor(checkEnv.plugin.Create()) {
        host.Attach(monitor);
    }
    ~Fixture() { env.plugin.killInterface(VORN_TYPE_MONITOR, monitor); }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    hostkit::fakes::MemoryConfigFile& File(int i = 0) { return host.store.File(i); }
    void Load() { Slot<VBOOL>(monitor, kLoad, 0); }
    std::string Text(int slot) { return Quote(Slot<const char*>(monitor, slot)); }
    std::string TextOf(int slot, int32_t index) { return Quote(Slot<const char*>(monitor, slot, index)); }
    int32_t Int(int slot) { return Slot<int32_t>(monitor, slot); }

    const CheckEnv& env;
    Host host;
    void* monitor;
};

std::string RectText(const RECT& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "}";
}

std::string RectsText(const std::vector<RECT>& rects) {
    std::string text = "[";
    for (size_t i = 0; i < rects.size(); ++i) text += (i ? ", " : "") + RectText(rects[i]);
    return text + "]";
}

std::string JoinInts(const std::vector<int32_t>& values) {
    std::string text;
    for (int32_t v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

void ExpectIntIs(const std::string& what, int64_t expected, int64_t actual) {
    Expect(expected == actual, what + " " + Got(expected, actual));
}

void ExpectTextIs(const std::string& what, const std::string& expected, const std::string& actual) {
    Expect(expected == actual, what + " " + Got(expected, actual));
}

// The change report as a check compares it: "<null>" for a null report, else the quoted text.
std::string Report(void* monitor) {
    char* report = Slot<char*>(monitor, kGetChangeReport);
    if (report == nullptr) return "<null>";
    Expect(HeapValidate(GetProcessHeap(), 0, report) != 0,
           "expected the change report to be a block of the process heap (HeapAlloc), but HeapValidate refused it");
    std::string text = Quote(report);
    HeapFree(GetProcessHeap(), 0, report);
    return text;
}

// The small configuration with nothing the report would name: the stored layers one per key.
void WriteQuietConfig(hostkit::fakes::MemoryConfigFile& file, const std::string& image) {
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

void CheckRedrawRequests(const CheckEnv& env) {
    Fixture f(env);
    Slot<void>(f.monitor, kSetSize, 30, 40);
    Slot<void>(f.monitor, kSetPosition, 10, 20);
    const RECT here = {10, 20, 40, 60};
    struct Case {
        const char* what;
        Call call;
        std::vector<RECT> rects;
    };
    const Case cases[] = {
        {"SetSize(30, 40) with the stored size", [](void* m) { Slot<void>(m, kSetSize, 30, 40); }, {here}},
        {"SetFirstFlag(1) with the stored value", [](void* m) { Slot<void>(m, kSetFirstFlag, VBOOL(1)); }, {here}},
        {"SetThirdFlag(0) with the stored value", [](void* m) { Slot<void>(m, kSetThirdFlag, VBOOL(0)); }, {here}},
        {"SetFourthFlag(0) with the stored value", [](void* m) { Slot<void>(m, kSetFourthFlag, VBOOL(0)); }, {here}},
        {"SetSecondFlag(0) with the stored value", [](void* m) { Slot<void>(m, kSetSecondFlag, VBOOL(0)); }, {}},
        {"SetAuxPair(3, 4)", [](void* m) { Slot<void>(m, kSetAuxPair, 3, 4); }, {}},
        {"SetTag(77)", [](void* m) { Slot<void>(m, kSetTag, 77); }, {}},
        {"SetTagText(\"tagged\")", [](void* m) { Slot<void>(m, kSetTagText, "tagged"); }, {}},
        {"SetName(\"north\")", [](void* m) { Slot<void>(m, kSetName, "north"); }, {}},
        {"SetType(\"screen\", 9)", [](void* m) { Slot<void>(m, kSetType, "screen", 9); }, {}},
        {"SetTitle(\"Quay\")", [](void* m) { Slot<void>(m, kSetTitle, "Quay"); }, {}},
        {"SetTable(\"other.bmp\")", [](void* m) { Slot<void>(m, kSetTable, "other.bmp"); }, {}},
        {"Reserved(5)", [](void* m) { Slot<void>(m, kReserved, 5); }, {}},
        {"SetPosition(10, 20) to the stored place", [](void* m) { Slot<void>(m, kSetPosition, 10, 20); }, {}},
        {"SetPosition(15, 20)", [](void* m) { Slot<void>(m, kSetPosition, 15, 20); }, {here, {15, 20, 45, 60}}},
        {"SetPosition(15, 27)",
         [](void* m) { Slot<void>(m, kSetPosition, 15, 27); },
         {{15, 20, 45, 60}, {15, 27, 45, 67}}},
        {"SetSize(5, 6), shrinking", [](void* m) { Slot<void>(m, kSetSize, 5, 6); }, {{15, 27, 20, 33}}},
    };
    for (const Case& c : cases) {
        f.host.canvas.rects.clear();
        Breadcrumb(c.what);
        c.call(f.monitor);
        Expect(RectsText(f.host.canvas.rects) == RectsText(c.rects),
               std::string(c.what) + ": redraw requests " + Got(RectsText(c.rects), RectsText(f.host.canvas.rects)));
    }
    ExpectIntIs("GetWidth after SetSize(5, 6)", 5, f.Int(33));
    ExpectTextIs("GetFullName after SetName and SetType", "\"screen.north\"", f.Text(kGetFullName));

    // What a canvas sees when it reads the object back inside the request: the first flag's new
    // value, the second flag's old one. Flags are stored as the byte given.
    std::vector<int32_t> seen;
    f.host.canvas.duringRedraw = [&] {
        seen.push_back(Slot<VBOOL>(f.monitor, kGetFirstFlag));
        seen.push_back(Slot<VBOOL>(f.monitor, kGetSecondFlag));
    };
    Slot<void>(f.monitor, kSetFirstFlag, VBOOL(0));
    Slot<void>(f.monitor, kSetSecondFlag, VBOOL(7));
    f.host.canvas.duringRedraw = nullptr;
    ExpectTextIs("first and second flag read inside the redraws of SetFirstFlag(0) and SetSecondFlag(7)", "0 0 0 0",
                 JoinInts(seen));
    ExpectIntIs("GetSecondFlag after SetSecondFlag(7)", 7, Slot<VBOOL>(f.monitor, kGetSecondFlag));
    ExpectIntIs("GetFirstFlag after SetFirstFlag(0)", 0, Slot<VBOOL>(f.monitor, kGetFirstFlag));

    // Without a canvas the stores still happen and nothing is called.
    Slot<void>(f.monitor, kSetCanvas, static_cast<ICanvas*>(nullptr));
    f.host.canvas.rects.clear();
    Slot<void>(f.monitor, kSetPosition, 1, 2);
    Slot<void>(f.monitor, kSetSize, 3, 4);
    ExpectIntIs("redraw requests after SetCanvas(null)", 0, static_cast<int64_t>(f.host.canvas.rects.size()));
    ExpectIntIs("GetX after SetPosition(1, 2) without a canvas", 1, f.Int(kGetX));
}

void CheckFullName(const CheckEnv& env) {
    Fixture f(env);
    struct Case {
        const char* what;
        Call call;
        const char* fullName;
    };
    const Case cases[] = {
        {"SetType(\"screen\", 9)", [](void* m) { Slot<void>(m, kSetType, "screen", 9); }, "screen.monitor"},
        {"SetName(\"a\")", [](void* m) { Slot<void>(m, kSetName, "a"); }, "screen.a"},
        {"SetName(\"\")", [](void* m) { Slot<void>(m, kSetName, ""); }, "screen."},
        {"SetType(\"\", 0)", [](void* m) { Slot<void>(m, kSetType, "", 0); }, "."},
        {"SetType(\"screen\", 5)", [](void* m) { Slot<void>(m, kSetType, "screen", 5); }, "screen."},
        {"SetName(\"main\")", [](void* m) { Slot<void>(m, kSetName, "main"); }, "screen.main"},
    };
    for (const Case& c : cases) {
        c.call(f.monitor);
        ExpectTextIs(std::string("GetFullName after ") + c.what, Quote(c.fullName), f.Text(kGetFullName));
    }
    // The full name names the section of the link lists.
    f.File().SetList("screen.main", VORN_KEY_LINK_TO_POINT, {"buoy"});
    Slot<VBOOL>(f.monitor, kLoadPointLinks);
    ExpectIntIs("GetPointCount after LoadPointLinks from section monitor.main", 1, f.Int(51));
}

void CheckHitTests(const CheckEnv& env) {
    Fixture f(env);
    Slot<void>(f.monitor, kSetPosition, 10, 20);
    Slot<void>(f.monitor, kSetSize, 30, 40);
    struct Point {
        int32_t x, y;
        int expected;
    };
    // The object covers 10 < x < 40, 20 < y < 60; every edge and corner is outside.
    const Point points[] = {{11, 21, 1}, {39, 59, 1}, {11, 59, 1}, {39, 21, 1}, {25, 40, 1}, {10, 30, 0},
                            {40, 30, 0}, {25, 20, 0}, {25, 60, 0}, {10, 20, 0}, {40, 60, 0}, {10, 60, 0},
                            {40, 20, 0}, {9, 30, 0},  {41, 30, 0}, {25, 19, 0}, {25, 61, 0}};
    for (const Point& p : points) {
        const int actual = Slot<VBOOL>(f.monitor, kContainsPoint, p.x, p.y);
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
        HRGN region = CreateRectRgn(r.rect.left, r.rect.top, r.rect.right, r.rect.bottom);
        const int32_t actual = Slot<int32_t>(f.monitor, kIntersectsRegion, region);
        DeleteObject(region);
        ExpectIntIs("IntersectsRegion of " + RectText(r.rect) + " with {10, 20, 40, 60}", r.expected, actual);
    }
    Slot<void>(f.monitor, kSetSize, 0, 40);
    ExpectIntIs("ContainsPoint(10, 30) of an object of width 0", 0, Slot<VBOOL>(f.monitor, kContainsPoint, 10, 30));

    ExpectIntIs("PointInBounds(0, 0) of a new monitor", 0, Slot<int32_t>(f.monitor, kPointInBounds, 0, 0));
    ExpectIntIs("PointInBounds(0, -1) of a new monitor", 0, Slot<int32_t>(f.monitor, kPointInBounds, 0, -1));
    f.File().Set(VORN_SECTION_MONITOR, "bounds", "10,20,110,220");
    Slot<VBOOL>(f.monitor, kLoadBounds, "bounds");
    // Bounds are half-open: left <= x < right, top <= y < bottom.
    const Point bounds[] = {{10, 20, 1},  {109, 219, 1}, {10, 219, 1}, {109, 20, 1}, {110, 20, 0},
                            {10, 220, 0}, {9, 20, 0},    {10, 19, 0},  {110, 220, 0}};
    for (const Point& p : bounds) {
        const int32_t actual = Slot<int32_t>(f.monitor, kPointInBounds, p.x, p.y);
        ExpectIntIs(
            "PointInBounds(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") of bounds {10, 20, 110, 220}",
            p.expected, actual);
    }
}

void CheckMotion(const CheckEnv& env) {
    Fixture f(env);
    StrictPath& path = f.host.path;
    path.FollowProgress();
    const std::string section = VORN_MONITOR_FULL_NAME;

    StartDebugMessages();
    Slot<void>(f.monitor, kSelectPath, 0);
    ExpectTextIs("debugger message of SelectPath(0) with no links", Quote("Selecting a nonexistent path2!\n"),
                 Quote(DebugMessages().c_str()));
    ExpectIntIs("GetPathIndex after SelectPath(0) with no links", -1, f.Int(kGetPathIndex));
    ExpectIntIs("StartMotion(false) without a path", 0, Slot<VBOOL>(f.monitor, kStartMotion, VBOOL(0)));
    ExpectIntIs("IsMoving after StartMotion without a path", 0, Slot<VBOOL>(f.monitor, kIsMoving));

    f.File().SetList(section, VORN_KEY_LINK_TO_PATH, {"quay", "nowhere"});
    f.File().SetList(section, VORN_KEY_LINK_TO_POINT, {"buoy"});
    Slot<VBOOL>(f.monitor, kLoadPathLinks);
    ExpectIntIs("GetPathIndex after LoadPathLinks", 0, f.Int(kGetPathIndex));
    ExpectIntIs("HasPath after LoadPathLinks", 1, f.Int(kHasPath));
    ExpectIntIs("progress asked by LoadPathLinks", -1, path.progresses.empty() ? -2 : path.progresses.back());
    ExpectIntIs("GetX after LoadPathLinks (the path's end)", 999, f.Int(kGetX));
    ExpectIntIs("GetY after LoadPathLinks (the path's end)", 1999, f.Int(kGetY));
    ExpectIntIs("GetPathValue after LoadPathLinks", 2999, f.Int(kGetPathValue));

    path.progresses.clear();
    ExpectIntIs("StartMotion(false) on a path", 1, Slot<VBOOL>(f.monitor, kStartMotion, VBOOL(0)));
    ExpectTextIs("progresses asked by StartMotion(false)", "0", JoinInts(path.progresses));
    ExpectIntIs("GetX after StartMotion(false) (progress 0)", 1000, f.Int(kGetX));
    ExpectIntIs("GetPathValue after StartMotion(false)", 3000, f.Int(kGetPathValue));
    ExpectIntIs("IsMoving after StartMotion(false)", 1, Slot<VBOOL>(f.monitor, kIsMoving));
    path.progresses.clear();
    ExpectIntIs("Tick(500) of the monitor", 1, Slot<VBOOL>(f.monitor, kTick, 500));
    ExpectIntIs("path calls of the monitor's Tick", 0, static_cast<int64_t>(path.progresses.size()));

    // With the advance flag the elapsed time becomes 20000: progress 20000 / duration * 1000.
    struct Advance {
        int32_t duration;
        int32_t progress;  // -1: the end of the path
    };
    const Advance advances[] = {{40000, 500}, {30000, 666}, {20001, 999}, {20000, -1}, {10000, -1}};
    for (const Advance& a : advances) {
        const std::string what = "StartMotion(true) on a path of duration " + std::to_string(a.duration);
        path.SetDuration(a.duration);
        path.progresses.clear();
        f.host.handler.pathFinished = 0;
        ExpectIntIs(what, 1, Slot<VBOOL>(f.monitor, kStartMotion, VBOOL(1)));
        ExpectTextIs("progresses asked by " + what, "0 " + std::to_string(a.progress), JoinInts(path.progresses));
        const bool ends = a.progress == -1;
        ExpectIntIs("IsMoving after " + what, ends ? 0 : 1, Slot<VBOOL>(f.monitor, kIsMoving));
        ExpectIntIs("OnPathFinished calls of " + what, ends ? 1 : 0, f.host.handler.pathFinished);
        ExpectIntIs("GetX after " + what, 1000 + a.progress, f.Int(kGetX));
        ExpectIntIs("GetPathValue after " + what, 3000 + a.progress, f.Int(kGetPathValue));
    }

    // A path the owner does not find: current and null, the place unchanged, a message.
    const int32_t x = f.Int(kGetX);
    StartDebugMessages();
    Slot<void>(f.monitor, kSelectPath, 1);
    ExpectTextIs("debugger message of SelectPath(1) of a path not found", Quote("Selecting a nonexistent path!\n"),
                 Quote(DebugMessages().c_str()));
    ExpectIntIs("GetPathIndex after SelectPath(1)", 1, f.Int(kGetPathIndex));
    ExpectIntIs("HasPath after SelectPath(1) of a path not found", 0, f.Int(kHasPath));
    Expect(Slot<void*>(f.monitor, kGetCurrentPath) == nullptr,
           "expected GetCurrentPath null after SelectPath(1) of a path not found");
    ExpectIntIs("GetX after SelectPath(1) of a path not found", x, f.Int(kGetX));

    Slot<VBOOL>(f.monitor, kLoadPointLinks);
    ExpectIntIs("GetPointIndex after LoadPointLinks", 0, f.Int(kGetPointIndex));
    ExpectIntIs("GetX after LoadPointLinks (the point at 5, 6)", 5, f.Int(kGetX));
    // Past the one point link: the lookup must not read past the list (the owner ends the check
    // on an entry the store did not fill).
    Slot<void>(f.monitor, kSelectPoint, 1);
    Slot<void>(f.monitor, kSelectPoint, 1000);
    Slot<void>(f.monitor, kSelectPath, 2);
    ExpectIntIs("GetX after SelectPoint and SelectPath past their lists", 5, f.Int(kGetX));
}

void CheckEventsWithoutHandler(const CheckEnv& env) {
    Fixture f(env);
    Slot<void>(f.monitor, kSetHandler, static_cast<IObjectHandler*>(nullptr));
    ExpectIntIs("HandleEventA(1, 2, 3) without a handler", 1, Slot<VBOOL>(f.monitor, 54, 1, 2, 3));
    for (int slot : {57, 64})
        ExpectIntIs("slot " + std::to_string(slot) + " without a handler", 1, Slot<VBOOL>(f.monitor, slot, 1));
    for (int slot : {56, 58, 59, 60, 61, 62, 63})
        ExpectIntIs("slot " + std::to_string(slot) + " without a handler", 1, Slot<VBOOL>(f.monitor, slot, 1, 2));
    Expect(f.host.handler.last.empty(), "expected no handler call after SetHandler(null), got " + f.host.handler.last);
}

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
        Fixture f(env);
        hostkit::fakes::MemoryConfigFile& file = f.File();
        for (const Entry& e : c.entries) file.Set(e.section, e.key, e.value);
        file.Set(M, VORN_KEY_TABLE, WriteTableImage(env.scratchFolder));
        Breadcrumb(std::string("Load of ") + c.what);
        f.Load();
        const hostkit::model::ConfigLookup lookup = [&](const std::string& section, const std::string& key,
                                                        std::string* value) {
            if (!file.Has(section, key)) return false;
            *value = file.Get(section, key);
            return true;
        };
        const std::vector<std::string> layers = hostkit::model::HeldLayerNames(hostkit::model::ReadLayerKeys(lookup));
        const std::string title =
            hostkit::model::SubstitutedTitle(file.Get(M, VORN_KEY_TITLE), file.Get(C, VORN_KEY_COMPANY_NAME));
        const std::string what = std::string(" after Load of ") + c.what;
        ExpectTextIs("GetTitle" + what, Quote(title.c_str()), f.Text(kGetTitle));
        ExpectIntIs("GetLayerCount" + what, static_cast<int64_t>(layers.size()), f.Int(kGetLayerCount));
        for (size_t i = 0; i < layers.size(); ++i) {
            ExpectTextIs("GetLayerName(" + std::to_string(i) + ")" + what, Quote(layers[i].c_str()),
                         f.TextOf(kGetLayerName, static_cast<int32_t>(i)));
        }
        std::vector<hostkit::model::SceneEntry> scenes;
        for (const std::string& key : file.Keys(S)) {
            if (key.empty()) continue;
            const bool firstAndAll = scenes.empty() && hostkit::model::IsAllScene(key);
            scenes.push_back(
                {key,
                 hostkit::model::NameList(hostkit::model::SceneNames(file.Get(S, key), firstAndAll, layers)),
                 0,
                 {}});
        }
        if (scenes.empty())
            scenes.push_back({VORN_SCENE_ALL, hostkit::model::NameList(layers), hostkit::model::kNoFile, {}});
        ExpectIntIs("GetSceneCount" + what, static_cast<int64_t>(scenes.size()), f.Int(kGetSceneCount));
        for (size_t s = 0; s < scenes.size(); ++s) {
            const int32_t index = static_cast<int32_t>(s);
            ExpectTextIs("GetSceneName(" + std::to_string(s) + ")" + what, Quote(scenes[s].name.c_str()),
                         f.TextOf(kGetSceneName, index));
            for (size_t i = 0; i < layers.size(); ++i) {
                const bool expected = hostkit::model::SceneLists(scenes[s], layers[i]);
                const bool actual = Slot<VBOOL>(f.monitor, kSceneHasLayer, index, static_cast<int32_t>(i)) != 0;
                Expect(expected == actual, "scene " + Quote(scenes[s].name.c_str()) + " listing layer " +
                                               Quote(layers[i].c_str()) + what + " " +
                                               Got(expected ? "yes" : "no", actual ? "yes" : "no"));
            }
        }
        ExpectIntIs("GetWidth" + what + " (the image's)", kImageWidth, f.Int(33));
    }
    // Two files that both hold the scene Day: two scenes.
    Fixture f(env, 2);
    f.File(0).Set(S, "Day", "0");
    f.File(1).Set(S, "Day", "1");
    f.Load();
    ExpectIntIs("GetSceneCount after Load of two files with scene Day each", 2, f.Int(kGetSceneCount));
    ExpectTextIs("GetSceneName(1) after Load of two files with scene Day each", "\"Day\"", f.TextOf(kGetSceneName, 1));
}

void CheckIndexEdges(const CheckEnv& env) {
    {
        Fixture f(env);
        for (int32_t i : {-1, 0, 1, 255, 256, 100000})
            ExpectTextIs("GetLayerName(" + std::to_string(i) + ") of a new monitor", "\"\"",
                         f.TextOf(kGetLayerName, i));
        for (int32_t i : {-1, 0, 1, 1000})
            ExpectTextIs("GetSceneName(" + std::to_string(i) + ") of a new monitor", "\"\"",
                         f.TextOf(kGetSceneName, i));
        ExpectIntIs("SceneHasLayer(0, 0) of a new monitor", 0, Slot<VBOOL>(f.monitor, kSceneHasLayer, 0, 0));
        Slot<void>(f.monitor, kRemoveLastLayer);
        ExpectIntIs("GetLayerCount after RemoveLastLayer on no layers", 0, f.Int(kGetLayerCount));
        // No store is loaded: the report compares 0 layers with the default 8, and scene edits
        // that find no scene add nothing to it.
        const std::string unedited = Report(f.monitor);
        Slot<void>(f.monitor, kRemoveScene, 0);
        Slot<void>(f.monitor, kAddSceneLayer, 0, "Sky");
        ExpectTextIs("report after scene edits on no scenes", unedited, Report(f.monitor));
        ExpectIntIs("FindOrAddLayer(\"Sea\") on a new monitor", 0, Slot<int32_t>(f.monitor, kFindOrAddLayer, "Sea"));
        ExpectIntIs("GetSceneCount after FindOrAddLayer on a new monitor", 0, f.Int(kGetSceneCount));
        Slot<void>(f.monitor, kSetLayerName, -1, "Nowhere");
        Slot<void>(f.monitor, kSetLayerName, 256, "Nowhere");
        ExpectTextIs("GetLayerName(0) after SetLayerName at -1 and 256", "\"Sea\"", f.TextOf(kGetLayerName, 0));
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
        {"RemoveScene(2)", [](void* m) { Slot<void>(m, kRemoveScene, 2); }},
        {"RemoveScene(-1)", [](void* m) { Slot<void>(m, kRemoveScene, -1); }},
        {"RemoveScene(1000)", [](void* m) { Slot<void>(m, kRemoveScene, 1000); }},
        {"SetSceneName(2, \"X\")", [](void* m) { Slot<void>(m, kSetSceneName, 2, "X"); }},
        {"SetSceneName(-1, \"X\")", [](void* m) { Slot<void>(m, kSetSceneName, -1, "X"); }},
        {"ClearSceneLayers(2)", [](void* m) { Slot<void>(m, kClearSceneLayers, 2); }},
        {"ClearSceneLayers(-1)", [](void* m) { Slot<void>(m, kClearSceneLayers, -1); }},
        {"AddSceneLayer(2, \"North\")", [](void* m) { Slot<void>(m, kAddSceneLayer, 2, "North"); }},
        {"AddSceneLayer(-1, \"North\")", [](void* m) { Slot<void>(m, kAddSceneLayer, -1, "North"); }},
    };
    const SectionState before = ReadSection(f.monitor);
    for (const Edge& e : edges) {
        e.call(f.monitor);
        const std::string difference = Difference(before, ReadSection(f.monitor));
        Expect(difference.empty(), std::string(e.what) + " on 2 scenes changed the monitor: " + difference);
        ExpectTextIs(std::string("report after ") + e.what + " on 2 scenes", "<null>", Report(f.monitor));
    }
    for (int32_t i : {2, -1, 1000})
        ExpectTextIs("GetSceneName(" + std::to_string(i) + ") of 2 scenes", "\"\"", f.TextOf(kGetSceneName, i));
    for (int32_t s : {2, -1})
        ExpectIntIs("SceneHasLayer(" + std::to_string(s) + ", 0)", 0, Slot<VBOOL>(f.monitor, kSceneHasLayer, s, 0));
    for (int32_t i : {-1, 3, 256})
        ExpectIntIs("SceneHasLayer(0, " + std::to_string(i) + ")", 0, Slot<VBOOL>(f.monitor, kSceneHasLayer, 0, i));
    ExpectIntIs("SceneHasLayer(0, 1) (Day lists South)", 1, Slot<VBOOL>(f.monitor, kSceneHasLayer, 0, 1));
    ExpectIntIs("SceneHasLayer(1, 0) (Night does not list North)", 0, Slot<VBOOL>(f.monitor, kSceneHasLayer, 1, 0));
    Slot<void>(f.monitor, kRemoveLastLayer);
    ExpectTextIs("GetLayerName(2) after RemoveLastLayer of 3", "\"East\"", f.TextOf(kGetLayerName, 2));
    ExpectIntIs("FindOrAddLayer(\"East\") after RemoveLastLayer", 2, Slot<int32_t>(f.monitor, kFindOrAddLayer, "East"));
    ExpectIntIs("FindOrAddLayer(\"NORTH\")", 0, Slot<int32_t>(f.monitor, kFindOrAddLayer, "NORTH"));
    ExpectIntIs("GetLayerCount after FindOrAddLayer of known names", 3, f.Int(kGetLayerCount));
    Slot<void>(f.monitor, kRemoveScene, 1);
    ExpectIntIs("GetSceneCount after RemoveScene(1), the last", 1, f.Int(kGetSceneCount));
    ExpectTextIs("GetSceneName(0) after RemoveScene(1)", "\"Day\"", f.TextOf(kGetSceneName, 0));
    ExpectTextIs("GetSceneName(1) after RemoveScene(1)", "\"\"", f.TextOf(kGetSceneName, 1));

    // A first scene "All" gets every layer FindOrAddLayer adds; another first scene gets none.
    for (const char* first : {VORN_SCENE_ALL, "Main"}) {
        Fixture g(env);
        if (strcmp(first, "Main") == 0) g.File().Set(VORN_SECTION_SCENES, first, "0");
        g.Load();
        const int32_t added = Slot<int32_t>(g.monitor, kFindOrAddLayer, "Sea");
        ExpectIntIs(std::string("FindOrAddLayer(\"Sea\") with a first scene ") + first, 8, added);
        ExpectIntIs(std::string("first scene ") + first + " listing the added layer Sea", first[0] == 'A' ? 1 : 0,
                    Slot<VBOOL>(g.monitor, kSceneHasLayer, 0, added));
        ExpectTextIs(std::string("report after FindOrAddLayer with a first scene ") + first,
                     "\"Number of Layers : 8 -> 9\r\nLayer Name : 8 -> Sea\r\n\"", Report(g.monitor));
    }
}

void CheckReportLines(const CheckEnv& env) {
    const std::string image = WriteTableImage(env.scratchFolder);
    struct Case {
        const char* what;
        Call edit;
        std::string report;  // quoted, or "<null>"
    };
    const std::string altered = "\"Scenes Altered\r\n\"";
    const Case cases[] = {
        {"nothing", [](void*) {}, "<null>"},
        {"SetTitle(\"HARBOUR\")", [](void* m) { Slot<void>(m, kSetTitle, "HARBOUR"); }, "<null>"},
        {"SetTitle(\"Quay\")", [](void* m) { Slot<void>(m, kSetTitle, "Quay"); }, "\"Title : Harbour -> Quay\r\n\""},
        {"SetTable(\"other.bmp\")", [](void* m) { Slot<void>(m, kSetTable, "other.bmp"); },
         "\"Table : " + image + " -> other.bmp\r\n\""},
        {"RemoveLastLayer", [](void* m) { Slot<void>(m, kRemoveLastLayer); }, "\"Number of Layers : 3 -> 2\r\n\""},
        {"SetLayerName(1, \"Sea\")", [](void* m) { Slot<void>(m, kSetLayerName, 1, "Sea"); },
         "\"Layer Name : South -> Sea\r\n\""},
        {"SetLayerName(1, \"SOUTH\")", [](void* m) { Slot<void>(m, kSetLayerName, 1, "SOUTH"); }, "<null>"},
        {"FindOrAddLayer(\"North\")", [](void* m) { Slot<int32_t>(m, kFindOrAddLayer, "North"); }, "<null>"},
        {"AddScene(\"Late\")", [](void* m) { Slot<void>(m, kAddScene, "Late"); }, altered},
        {"RemoveScene(0)", [](void* m) { Slot<void>(m, kRemoveScene, 0); }, altered},
        {"SetSceneName(0, \"Dawn\")", [](void* m) { Slot<void>(m, kSetSceneName, 0, "Dawn"); }, altered},
        {"ClearSceneLayers(0)", [](void* m) { Slot<void>(m, kClearSceneLayers, 0); }, altered},
        {"AddSceneLayer(0, \"East\")", [](void* m) { Slot<void>(m, kAddSceneLayer, 0, "East"); }, altered},
        {"every kind together",
         [](void* m) {
             Slot<void>(m, kAddScene, "Late");
             Slot<int32_t>(m, kFindOrAddLayer, "Sea");
             Slot<void>(m, kSetLayerName, 0, "Land");
             Slot<void>(m, kSetTable, "other.bmp");
             Slot<void>(m, kSetTitle, "Quay");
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
        StrictWriter writer(&target);
        Slot<VBOOL>(f.monitor, kSave, static_cast<IConfigWriter*>(&writer));
        ExpectTextIs(std::string("second report after ") + c.what + " and a Save elsewhere", c.report,
                     Report(f.monitor));
    }
}

void CheckSaveCases(const CheckEnv& env) {
    Fixture f(env);
    f.Load();
    Slot<void>(f.monitor, kAddScene, "Empty");
    hostkit::fakes::MemoryConfigFile target;
    StrictWriter writer(&target);
    Slot<VBOOL>(f.monitor, kSave, static_cast<IConfigWriter*>(&writer));
    std::vector<std::string> expected = {"WriteString monitor title ", "WriteString monitor table ",
                                         "WriteInt monitor layers 8"};
    std::string all;
    for (int i = 0; i < 8; ++i) {
        expected.push_back("WriteString monitor " + hostkit::model::LayerKey(static_cast<size_t>(i) + 1) + " " +
                           std::to_string(i));
        all += (i ? "," : "") + std::to_string(i);
    }
    expected.push_back("ClearSection scenes");
    expected.push_back("WriteString scenes All " + all);
    expected.push_back("WriteString scenes Empty ");
    expected.push_back("Flush");
    const std::vector<std::string> calls = writer.CallLines();
    for (size_t i = 0; i < expected.size() || i < calls.size(); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "no call";
        const std::string got = i < calls.size() ? calls[i] : "no call";
        Expect(want == got, "Save of a monitor loaded from nothing with an empty scene: call " + std::to_string(i + 1) +
                                " " + Got(Quote(want.c_str()), Quote(got.c_str())));
    }
}

void CheckRegionReplaced(const CheckEnv& env) {
    const int gdiBefore = LiveGdiObjects();
    {
        Fixture f(env);
        f.File().Set(VORN_SECTION_MONITOR, VORN_KEY_TABLE, WriteTableImage(env.scratchFolder));
        f.Load();
        Slot<void>(f.monitor, kSetPosition, 3, 4);
        const int gdiLoaded = LiveGdiObjects();
        for (int round = 1; round <= 2; ++round) {
            HRGN old = Slot<HRGN>(f.monitor, kGetRegion);
            f.host.canvas.rects.clear();
            ExpectIntIs("ReloadGraphics", 1, Slot<VBOOL>(f.monitor, kReloadGraphics));
            const std::string what = "ReloadGraphics number " + std::to_string(round);
            Expect(RectsText(f.host.canvas.rects) == "[{3, 4, 11, 10}]",
                   what + ": redraw requests " + Got("[{3, 4, 11, 10}]", RectsText(f.host.canvas.rects)));
            HRGN now = Slot<HRGN>(f.monitor, kGetRegion);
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

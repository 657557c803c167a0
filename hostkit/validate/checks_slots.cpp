// Level 2: every slot 0-88 reached at its raw index with sound arguments, grouped by what the
// slots do; each group checks the effect a host relies on.
#include <string.h>

#include <utility>
#include <vector>

#include "hostkit/model/monitor_reading.h"
#include "hostkit/validate/checks.h"
#include "hostkit/validate/harness.h"
#include "hostkit/validate/raw_call.h"

namespace validate {

namespace {

// A fresh monitor on the strict host; Loaded() also writes the small configuration and loads it.
struct Attached {
    // The initializer list creates the monitor after host is built, as host is declared ahead of
    // monitor. Keep that declaration order: the body hands the finished host to the monitor, and
    // the destructor depends on the same order in reverse.
    explicit Attached(const CheckEnv& checkEnv) : env(checkEnv), monitor(checkEnv.plugin.Create()) {
        host.Attach(monitor);
    }
    // The kill runs in the destructor's body, before the members are destroyed, so the monitor
    // goes while the host it was attached to still exists. It passes the constant
    // VORN_TYPE_MONITOR and not the monitor's current type id, which CheckIdentity changes to 9. A
    // failed expectation unwinds through here too, so a check needs no cleanup of its own for this
    // monitor.
    ~Attached() { env.plugin.killInterface(VORN_TYPE_MONITOR, monitor); }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;

    // Drops Load's result: the checks that call this only need a loaded monitor to start from.
    // CheckLoadSection calls the slot itself and tests the result.
    void Load() {
        WriteSmallConfig(&host.store.File(0), WriteTableImage(env.scratchFolder));
        Slot<VBOOL>(monitor, MonitorSlot::Load, 0);
    }
    std::string TextAt(MonitorSlot slot) { return Quote(Slot<const char*>(monitor, slot)); }
    int32_t IntAt(MonitorSlot slot) { return Slot<int32_t>(monitor, slot); }
    // Counts by difference, so redraws asked for by earlier steps, or by attaching, do not matter.
    // The parameter is a plain function pointer, so the lambdas passed in cannot capture; they get
    // the monitor as their argument.
    int Redraws(void (*call)(void*)) {
        int before = host.canvas.redraws;
        call(monitor);
        return host.canvas.redraws - before;
    }

    const CheckEnv& env;
    Host host;
    void* monitor;
};

// Each expectation's message opens with the operation's name from the slot table, then `when`
// (" after SetName"), then what it expected and got.
void ExpectText(Attached& a, MonitorSlot slot, const char* when, const char* expected) {
    // The slot is called once in the condition and once more in the message, so it has to be a
    // getter that gives the same answer when repeated.
    Expect(a.TextAt(slot) == Quote(expected),
           std::string(NameOf(slot)) + when + " " + Got(Quote(expected), a.TextAt(slot)));
}

// The text at `index`: the message names the call, "GetLayerName(0)".
void ExpectTextOf(Attached& a, MonitorSlot slot, int32_t index, const char* when, const char* expected) {
    // Read once into a string, which serves both the comparison and the message.
    std::string actual = Quote(Slot<const char*>(a.monitor, slot, index));
    Expect(actual == Quote(expected),
           std::string(NameOf(slot)) + "(" + std::to_string(index) + ")" + when + " " + Got(Quote(expected), actual));
}

// For slots that return int32_t, which includes HasPath although it answers yes or no. The slot
// appears in both the condition and the message, so one expectation can call it twice; use it for
// slots that may be repeated without effect on the result.
void ExpectInt(Attached& a, MonitorSlot slot, const char* when, int32_t expected) {
    Expect(a.IntAt(slot) == expected, std::string(NameOf(slot)) + when + " " + Got(expected, a.IntAt(slot)));
}

// For slots that return VBOOL. The single call into a local matters here, because some of the
// slots checked this way do work and are not plain getters: Load, LoadPathLinks, LoadPointLinks,
// ReloadGraphics and Tick.
void ExpectByte(Attached& a, MonitorSlot slot, const char* when, VBOOL expected) {
    VBOOL actual = Slot<VBOOL>(a.monitor, slot);
    Expect(actual == expected, std::string(NameOf(slot)) + when + " " + Got(expected, actual));
}

// Takes the expected count first and the measured one second. Both are int, so swapped arguments
// would compile and only show as a misleading message.
void ExpectRedraws(int expected, int actual, const char* what) {
    Expect(expected == actual, std::string(what) + ": redraw requests " + Got(expected, actual));
}

}  // namespace

// Shows that the three COM slots are inert: QueryInterface refuses, and AddRef and Release both
// answer 0 however often they are called. A monitor's life therefore does not hang on a reference
// count; it ends by a kill or by Dispose.
void CheckComSlots(const CheckEnv& env) {
    Attached a(env);
    // The pointer starts out holding its own address, a known value that is not null. A
    // QueryInterface that cleared it, as COM's usual contract asks on failure, or stored an object
    // in it would both be noticed below.
    void* out = &out;
    // The address of env stands in for the interface id: it is just a valid address to pass, as
    // the slot is expected to refuse whatever it is asked for.
    int32_t status = Slot<int32_t>(a.monitor, MonitorSlot::QueryInterface, static_cast<const void*>(&env), &out);
    Expect(status == VORN_E_NOTIMPL, "QueryInterface " + Got(VORN_E_NOTIMPL, status));
    Expect(out == static_cast<void*>(&out), "expected QueryInterface to leave its out pointer untouched");
    // An object that counted would answer 1 to the first AddRef. Repeating the pair also shows
    // that Release does not destroy the monitor, which the GetName after the loop confirms by
    // still reading its name.
    for (int i = 0; i < 3; ++i) {
        ExpectInt(a, MonitorSlot::AddRef, "", 0);
        ExpectInt(a, MonitorSlot::Release, "", 0);
    }
    ExpectText(a, MonitorSlot::GetName, " after AddRef and Release", VORN_MONITOR_NAME);
}

// Reads the defaults of a monitor that has loaded nothing, then changes name and type separately.
// The full name is the type name, a dot and the name, so "screen" and "north" must give
// "screen.north"; it has to follow both setters and not keep the text from creation.
void CheckIdentity(const CheckEnv& env) {
    Attached a(env);
    ExpectText(a, MonitorSlot::GetName, " of a new monitor", VORN_MONITOR_NAME);
    ExpectText(a, MonitorSlot::GetTypeName, " of a new monitor", VORN_MONITOR_NAME);
    ExpectText(a, MonitorSlot::GetFullName, " of a new monitor", VORN_MONITOR_FULL_NAME);
    ExpectInt(a, MonitorSlot::GetTypeId, " of a new monitor", VORN_TYPE_MONITOR);
    Slot<void>(a.monitor, MonitorSlot::SetName, "north");
    ExpectText(a, MonitorSlot::GetName, " after SetName", "north");
    // SetType carries the type name and the type id together, so both getters are read afterwards.
    Slot<void>(a.monitor, MonitorSlot::SetType, "screen", 9);
    ExpectText(a, MonitorSlot::GetTypeName, " after SetType", "screen");
    ExpectInt(a, MonitorSlot::GetTypeId, " after SetType", 9);
    ExpectText(a, MonitorSlot::GetFullName, " after SetName and SetType", "screen.north");
}

// The steps build on each other: the size 30 x 40 and the position (10, 20) set first give the
// rectangle {10, 20, 40, 60} that the later Invalidate, point and region steps expect.
void CheckGeometry(const CheckEnv& env) {
    Attached a(env);
    ExpectRedraws(1, a.Redraws([](void* m) { Slot<void>(m, MonitorSlot::SetSize, 30, 40); }), "SetSize");
    ExpectInt(a, MonitorSlot::GetWidth, " after SetSize(30, 40)", 30);
    ExpectInt(a, MonitorSlot::GetHeight, " after SetSize(30, 40)", 40);
    // A real move asks for two redraws where a resize asks for one; repeating the same position
    // must ask for none, so the slot has to compare before it acts.
    ExpectRedraws(2, a.Redraws([](void* m) { Slot<void>(m, MonitorSlot::SetPosition, 10, 20); }),
                  "SetPosition to a new place");
    ExpectRedraws(0, a.Redraws([](void* m) { Slot<void>(m, MonitorSlot::SetPosition, 10, 20); }),
                  "SetPosition to the same place");
    ExpectInt(a, MonitorSlot::GetX, " after SetPosition(10, 20)", 10);
    ExpectInt(a, MonitorSlot::GetY, " after SetPosition(10, 20)", 20);
    ExpectRedraws(1, a.Redraws([](void* m) { Slot<void>(m, MonitorSlot::Invalidate); }), "Invalidate");
    // A reference to the rectangle the fake canvas kept from its latest redraw request, here the
    // Invalidate just above. Another redraw put between the two lines would change what is
    // compared.
    const RECT& r = a.host.canvas.last;
    // Right is 10 + 30 = 40 and bottom is 20 + 40 = 60: the canvas receives edges, not a width and
    // height.
    Expect(r.left == 10 && r.top == 20 && r.right == 40 && r.bottom == 60,
           "Invalidate " + Got(std::string("{10, 20, 40, 60}"),
                               "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
                                   std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}"));
    Expect(Slot<VBOOL>(a.monitor, MonitorSlot::ContainsPoint, 20, 30) == 1,
           "expected ContainsPoint(20, 30) inside {10, 20, 40, 60}");
    // The left edge is outside, unlike Win32's PtInRect, which counts the left and top edges as
    // inside. Replacing the monitor's test with PtInRect would fail here.
    Expect(Slot<VBOOL>(a.monitor, MonitorSlot::ContainsPoint, 10, 30) == 0,
           "expected ContainsPoint(10, 30) on the left edge to be false");
    // Overlaps the monitor's rectangle only in its bottom right corner, x from 35 to 40 and y from
    // 55 to 60. The other region starts at 100, beyond both the right and the bottom edge.
    HRGN touching = CreateRectRgn(35, 55, 50, 70);
    HRGN apart = CreateRectRgn(100, 100, 120, 120);
    // Both answers are kept in locals so that the regions can be deleted before the expectations,
    // which throw on failure and would otherwise leak the handles.
    int32_t touches = Slot<int32_t>(a.monitor, MonitorSlot::IntersectsRegion, touching);
    int32_t misses = Slot<int32_t>(a.monitor, MonitorSlot::IntersectsRegion, apart);
    DeleteObject(touching);
    DeleteObject(apart);
    Expect(touches == 1, "IntersectsRegion of an overlapping region " + Got(1, touches));
    Expect(misses == 0, "IntersectsRegion of a region apart " + Got(0, misses));
}

// Defaults are read before any setter runs, as the first flag starts at 1 and the others read here
// start at 0. Each setter then moves its flag away from that default, so the later reads cannot
// pass on an unchanged value.
void CheckFlagsAndTags(const CheckEnv& env) {
    Attached a(env);
    ExpectByte(a, MonitorSlot::GetFirstFlag, " of a new monitor", 1);
    ExpectByte(a, MonitorSlot::GetSecondFlag, " of a new monitor", 0);
    ExpectByte(a, MonitorSlot::GetThirdFlag, " of a new monitor", 0);
    ExpectRedraws(1, a.Redraws([](void* m) { Slot<void>(m, MonitorSlot::SetFirstFlag, static_cast<VBOOL>(0)); }),
                  "SetFirstFlag");
    ExpectRedraws(1, a.Redraws([](void* m) { Slot<void>(m, MonitorSlot::SetSecondFlag, static_cast<VBOOL>(1)); }),
                  "SetSecondFlag changing");
    // The second flag is already 1 from the step above, so this repeat must ask for no redraw.
    // Swapping the two steps would break both counts.
    ExpectRedraws(0, a.Redraws([](void* m) { Slot<void>(m, MonitorSlot::SetSecondFlag, static_cast<VBOOL>(1)); }),
                  "SetSecondFlag unchanged");
    ExpectRedraws(1, a.Redraws([](void* m) { Slot<void>(m, MonitorSlot::SetThirdFlag, static_cast<VBOOL>(1)); }),
                  "SetThirdFlag");
    // The fourth flag is checked by its redraw alone; this check reads no value back for it.
    ExpectRedraws(1, a.Redraws([](void* m) { Slot<void>(m, MonitorSlot::SetFourthFlag, static_cast<VBOOL>(1)); }),
                  "SetFourthFlag");
    ExpectByte(a, MonitorSlot::GetFirstFlag, " after SetFirstFlag(0)", 0);
    ExpectByte(a, MonitorSlot::GetSecondFlag, " after SetSecondFlag(1)", 1);
    ExpectByte(a, MonitorSlot::GetThirdFlag, " after SetThirdFlag(1)", 1);
    // Two different numbers, so that a monitor storing or returning the pair the wrong way round
    // is caught.
    Slot<void>(a.monitor, MonitorSlot::SetAuxPair, 3, 4);
    ExpectInt(a, MonitorSlot::GetAuxFirst, " after SetAuxPair(3, 4)", 3);
    ExpectInt(a, MonitorSlot::GetAuxSecond, " after SetAuxPair(3, 4)", 4);
    Slot<void>(a.monitor, MonitorSlot::SetTag, 77);
    ExpectInt(a, MonitorSlot::GetTag, " after SetTag(77)", 77);
    Slot<void>(a.monitor, MonitorSlot::SetTagText, "tagged");
    ExpectText(a, MonitorSlot::GetTagText, " after SetTagText", "tagged");
}

// Walks a monitor from no links, through stored links and a selected path, to motion. Each stage
// needs the one before: links are loaded from the store, selection takes an index into the loaded
// links, and motion is started on the selected path.
void CheckLinksAndMotion(const CheckEnv& env) {
    Attached a(env);
    // Index -1 means that nothing is selected, which keeps it apart from 0, the first link.
    ExpectInt(a, MonitorSlot::GetPathIndex, " of a new monitor", -1);
    ExpectInt(a, MonitorSlot::GetPointIndex, " of a new monitor", -1);
    ExpectInt(a, MonitorSlot::GetPathValue, " of a new monitor", 1000);
    ExpectInt(a, MonitorSlot::HasPath, " of a new monitor", 0);
    Expect(Slot<void*>(a.monitor, MonitorSlot::GetCurrentPath) == nullptr,
           "expected GetCurrentPath of a new monitor to be null");
    // The links are stored under the monitor's full name as the section. Neither SetName nor
    // SetType has run here, so that is still the default full name; after a rename these entries
    // would sit under another section.
    a.host.store.File(0).Set(VORN_MONITOR_FULL_NAME, VORN_KEY_LINK_TO_PATH, "quay");
    a.host.store.File(0).Set(VORN_MONITOR_FULL_NAME, VORN_KEY_LINK_TO_POINT, "buoy");
    ExpectByte(a, MonitorSlot::LoadPathLinks, "", 1);
    ExpectInt(a, MonitorSlot::GetPathCount, " after LoadPathLinks", 1);
    ExpectByte(a, MonitorSlot::LoadPointLinks, "", 1);
    ExpectInt(a, MonitorSlot::GetPointCount, " after LoadPointLinks", 1);
    // Compares addresses: the link stored as the text "quay" must resolve to the host's own path
    // object.
    Expect(Slot<void*>(a.monitor, MonitorSlot::GetPath, 0) == static_cast<void*>(&a.host.path),
           "expected GetPath(0) to be the path quay");
    Expect(Slot<void*>(a.monitor, MonitorSlot::GetPoint, 0) == static_cast<void*>(a.host.point.Object()),
           "expected GetPoint(0) to be the point buoy");
    // One link is loaded, so index 1 equals the count and is the first one past the end; it must
    // give null.
    Expect(Slot<void*>(a.monitor, MonitorSlot::GetPath, 1) == nullptr, "expected GetPath(1) past the links to be null");
    // Selecting a point moves the monitor onto it. This runs before SelectPath so that the later
    // jump from (5, 6) to (70, 80) is visible.
    Slot<void>(a.monitor, MonitorSlot::SelectPoint, 0);
    ExpectInt(a, MonitorSlot::GetX, " after SelectPoint(0) at (5, 6)", 5);
    ExpectInt(a, MonitorSlot::GetY, " after SelectPoint(0) at (5, 6)", 6);
    // Selecting a path puts the monitor at the path's end, (70, 80), and makes it the current
    // path, which HasPath, GetCurrentPath and StartMotion then rely on.
    Slot<void>(a.monitor, MonitorSlot::SelectPath, 0);
    ExpectInt(a, MonitorSlot::GetPathIndex, " after SelectPath(0)", 0);
    ExpectInt(a, MonitorSlot::GetX, " after SelectPath(0) ending at (70, 80)", 70);
    ExpectInt(a, MonitorSlot::GetY, " after SelectPath(0) ending at (70, 80)", 80);
    ExpectInt(a, MonitorSlot::HasPath, " after SelectPath(0)", 1);
    Expect(Slot<void*>(a.monitor, MonitorSlot::GetCurrentPath) == static_cast<void*>(&a.host.path),
           "expected GetCurrentPath to be quay");
    Expect(Slot<VBOOL>(a.monitor, MonitorSlot::StartMotion, static_cast<VBOOL>(0)) == 1,
           "expected StartMotion(false) on a path to be true");
    ExpectByte(a, MonitorSlot::IsMoving, " after StartMotion(false)", 1);
    // The monitor's Tick does nothing: no step, no call of the handler (its OnTick is a trap).
    ExpectByte(a, MonitorSlot::Tick, "", 1);
    // X must still be 70, the path's end, although IsMoving has just answered 1.
    ExpectInt(a, MonitorSlot::GetX, " after a Tick of the monitor", 70);
    // The cast gives the null a pointer type; a bare nullptr has a type of its own, not that of a
    // path pointer.
    Slot<void>(a.monitor, MonitorSlot::SetCurrentPath, static_cast<IPathObject*>(nullptr));
    ExpectInt(a, MonitorSlot::HasPath, " after SetCurrentPath(null)", 0);
}

// The fake handler records each call as a letter and its arguments, and returns a preset answer.
// Each event slot must therefore reach the right handler method, keep the argument order and pass
// the answer back.
void CheckEvents(const CheckEnv& env) {
    Attached a(env);
    // Each forwarder is given 11, and 12 when it takes two arguments (the slot table says which).
    struct Forward {
        MonitorSlot slot;
        const char* expected;
    };
    // HandleEventA is left out of the table because it takes three arguments; it is called on its
    // own in the loop.
    const Forward forwards[] = {{MonitorSlot::HandleEventB, "B 11 12"}, {MonitorSlot::HandleEventC, "C 11"},
                                {MonitorSlot::HandleEventD, "D 11 12"}, {MonitorSlot::HandleEventE, "E 11 12"},
                                {MonitorSlot::HandleEventF, "F 11 12"}, {MonitorSlot::HandleEventG, "G 11 12"},
                                {MonitorSlot::HandleEventH, "H 11 12"}, {MonitorSlot::HandleEventI, "I 11 12"},
                                {MonitorSlot::HandleEventJ, "J 11"}};
    // Running everything with both answers catches a slot that returns a constant: one that gives
    // 1 whatever happens would pass the second round but fail the first.
    for (VBOOL answer : {static_cast<VBOOL>(0), static_cast<VBOOL>(1)}) {
        a.host.handler.answer = answer;
        VBOOL result = Slot<VBOOL>(a.monitor, MonitorSlot::HandleEventA, 11, 12, 13);
        Expect(a.host.handler.last == "A 11 12 13",
               "HandleEventA(11, 12, 13) forwarded " + Got(std::string("A 11 12 13"), a.host.handler.last));
        Expect(result == answer, "HandleEventA passed back " + Got(answer, result));
        for (const Forward& f : forwards) {
            // Without this, a slot that forwards nothing would leave the previous slot's record in
            // place, and the failure would look like a call sent to the wrong method. Cleared, it
            // shows as empty text.
            a.host.handler.last.clear();
            // The call goes through a raw slot, so no compiler checks the argument count; the slot
            // table decides whether 12 is passed as well.
            const bool one = hostkit::slots::OperationOf(f.slot).arguments.count == 1;
            result = one ? Slot<VBOOL>(a.monitor, f.slot, 11) : Slot<VBOOL>(a.monitor, f.slot, 11, 12);
            const std::string slot = "slot " + std::to_string(hostkit::slots::Index(f.slot));
            Expect(a.host.handler.last == f.expected,
                   slot + " forwarded " + Got(f.expected, Quote(a.host.handler.last.c_str())));
            Expect(result == answer, slot + " passed back " + Got(answer, result));
        }
    }
    // The loop ends with "J 11" still recorded, so the record must be emptied before testing that
    // Reserved calls nothing.
    a.host.handler.last.clear();
    Slot<void>(a.monitor, MonitorSlot::Reserved, 5);
    Expect(a.host.handler.last.empty(), "expected Reserved (66) to call nothing, got " + a.host.handler.last);
}

// Calls Load directly, unlike Attached::Load, because its result is part of the check. It then
// reads back what Load derives from the configuration: text, layers, scenes, size, owner extent,
// image and region.
void CheckLoadSection(const CheckEnv& env) {
    Attached a(env);
    const std::string image = WriteTableImage(env.scratchFolder);
    WriteSmallConfig(&a.host.store.File(0), image);
    // Noted before the call, so that if the process dies inside Load the last crumb names the
    // step.
    Breadcrumb("Load of the small configuration");
    ExpectByte(a, MonitorSlot::Load, "", 1);
    Breadcrumb("reading back what Load gave");
    // The stored title is "Welcome to %casname%"; Load replaces the placeholder, and GetTitle
    // gives the finished text.
    ExpectText(a, MonitorSlot::GetTitle, " after Load", "Welcome to Acme");
    ExpectText(a, MonitorSlot::GetTable, " after Load", image.c_str());
    // The first stored layer, "North,South", splits at its comma into two layers, and the absent
    // second one still adds a layer, named "1". That makes 2 + 1 = 3.
    ExpectInt(a, MonitorSlot::GetLayerCount, " after Load of \"North,South\" and an absent layer2", 3);
    const char* const layers[] = {"North", "South", "1"};
    for (int32_t i = 0; i < 3; ++i) ExpectTextOf(a, MonitorSlot::GetLayerName, i, "", layers[i]);
    ExpectInt(a, MonitorSlot::GetSceneCount, " after Load", 2);
    ExpectTextOf(a, MonitorSlot::GetSceneName, 0, "", "Day");
    ExpectTextOf(a, MonitorSlot::GetSceneName, 1, "", "Night");
    // Scene 1 is Night and the second number is a layer index: 1 for South, 0 for North.
    Expect(Slot<VBOOL>(a.monitor, MonitorSlot::SceneHasLayer, 1, 1) == 1 &&
               Slot<VBOOL>(a.monitor, MonitorSlot::SceneHasLayer, 1, 0) == 0,
           "expected scene Night to list South and not North");
    ExpectInt(a, MonitorSlot::GetWidth, " after Load (the table image's)", kImageWidth);
    ExpectInt(a, MonitorSlot::GetHeight, " after Load (the table image's)", kImageHeight);
    const std::vector<std::pair<int32_t, int32_t>>& extents = a.host.owner.extents;
    // back() on an empty vector is undefined, so when the owner was told no extent the pair -1, -1
    // takes its place and the expectation fails with a readable message. Only the latest extent
    // counts.
    const std::pair<int32_t, int32_t> extent = extents.empty() ? std::make_pair(-1, -1) : extents.back();
    Expect(extent.first == kImageWidth && extent.second == kImageHeight,
           "owner extent " + Got(std::to_string(kImageWidth) + " x " + std::to_string(kImageHeight),
                                 std::to_string(extent.first) + " x " + std::to_string(extent.second)));
    Expect(Slot<void*>(a.monitor, MonitorSlot::GetImageObject) != nullptr,
           "expected GetImageObject to give the table image object");
    // The handle is borrowed: it is not deleted here, unlike the regions CheckGeometry creates
    // itself.
    HRGN region = Slot<HRGN>(a.monitor, MonitorSlot::GetRegion);
    Expect(region != nullptr, "expected GetRegion to give the table image's region, got null");
    // A rectangle of one pixel, as right and bottom are exclusive. RectInRegion is true when any
    // part overlaps, so a larger rectangle would not prove that (1, 1) itself is covered.
    RECT inside = {1, 1, 2, 2};
    Expect(RectInRegion(region, &inside) != 0, "expected the region of an opaque image to cover (1, 1)");
    ExpectByte(a, MonitorSlot::ReloadGraphics, "", 1);
    // Has to come before the PointInBounds calls, which test against the rectangle it loads: left
    // 1, top 2, right 7, bottom 5.
    Expect(Slot<VBOOL>(a.monitor, MonitorSlot::LoadBounds, "bounds") != 0,
           "expected LoadBounds(\"bounds\") to pass on the store's true");
    Expect(Slot<int32_t>(a.monitor, MonitorSlot::PointInBounds, 3, 3) == 1,
           "expected PointInBounds(3, 3) inside bounds 1,2,7,5 to be 1");
    // The point's y of 3 is well inside, so only x = 7 decides: the right edge is excluded.
    Expect(Slot<int32_t>(a.monitor, MonitorSlot::PointInBounds, 7, 3) == 0,
           "expected PointInBounds(7, 3) on the right edge to be 0");
}

// One long edit of the loaded monitor, where each step's indices depend on those before. It starts
// with layers North, South, 1 and scenes Day, Night; inserting or moving a step shifts the numbers
// expected further down.
void CheckEditLayersAndScenes(const CheckEnv& env) {
    Attached a(env);
    a.Load();
    // Layer names match without regard to case, so "SOUTH" finds South at index 1 and adds
    // nothing. Had it been added, Sea would land at index 4 instead of 3.
    Expect(Slot<int32_t>(a.monitor, MonitorSlot::FindOrAddLayer, "SOUTH") == 1,
           "expected FindOrAddLayer(\"SOUTH\") to find layer 1");
    Expect(Slot<int32_t>(a.monitor, MonitorSlot::FindOrAddLayer, "Sea") == 3,
           "expected FindOrAddLayer(\"Sea\") to add layer 3");
    Slot<void>(a.monitor, MonitorSlot::SetLayerName, 0, "Land");
    ExpectTextOf(a, MonitorSlot::GetLayerName, 0, " after SetLayerName(0, \"Land\")", "Land");
    // Takes off Sea, the layer just added, which brings the count from 4 back to 3 and leaves the
    // renamed layer 0 alone.
    Slot<void>(a.monitor, MonitorSlot::RemoveLastLayer);
    ExpectInt(a, MonitorSlot::GetLayerCount, " after RemoveLastLayer", 3);
    Slot<void>(a.monitor, MonitorSlot::AddScene, "Late");
    ExpectInt(a, MonitorSlot::GetSceneCount, " after AddScene", 3);
    // Scene 2 is Late, added just above, and "Land" is layer 0 since its renaming, so
    // SceneHasLayer(2, 0) must turn true.
    Slot<void>(a.monitor, MonitorSlot::AddSceneLayer, 2, "Land");
    Expect(Slot<VBOOL>(a.monitor, MonitorSlot::SceneHasLayer, 2, 0) == 1,
           "expected scene Late to list Land after AddSceneLayer");
    Slot<void>(a.monitor, MonitorSlot::SetSceneName, 2, "Later");
    ExpectTextOf(a, MonitorSlot::GetSceneName, 2, " after SetSceneName", "Later");
    // Empties the scene's layer list but keeps the scene: the count of 2 after RemoveScene(0)
    // still includes it.
    Slot<void>(a.monitor, MonitorSlot::ClearSceneLayers, 2);
    Expect(Slot<VBOOL>(a.monitor, MonitorSlot::SceneHasLayer, 2, 0) == 0,
           "expected ClearSceneLayers(2) to empty scene Later");
    // Later scenes move down by one, so Night goes from index 1 to 0.
    Slot<void>(a.monitor, MonitorSlot::RemoveScene, 0);
    ExpectInt(a, MonitorSlot::GetSceneCount, " after RemoveScene(0)", 2);
    ExpectTextOf(a, MonitorSlot::GetSceneName, 0, " after RemoveScene(0)", "Night");
    Slot<void>(a.monitor, MonitorSlot::SetTitle, "Harbour");
    Slot<void>(a.monitor, MonitorSlot::SetTable, "other.bmp");
    ExpectText(a, MonitorSlot::GetTitle, " after SetTitle", "Harbour");
    ExpectText(a, MonitorSlot::GetTable, " after SetTable", "other.bmp");
}

// Pins down the exact calls Save makes on the writer, in order, and not just the resulting
// configuration.
void CheckSaveCalls(const CheckEnv& env) {
    Attached a(env);
    a.Load();
    // Changes the title after Load, so that the first expected line proves Save writes the
    // monitor's present title and not the stored one.
    Slot<void>(a.monitor, MonitorSlot::SetTitle, "Harbour");
    hostkit::fakes::MemoryConfigFile target;
    StrictWriter writer(&target);
    Breadcrumb("Save");
    VBOOL saved = Slot<VBOOL>(a.monitor, MonitorSlot::Save, static_cast<IConfigWriter*>(&writer));
    Breadcrumb("comparing Save's calls");
    Expect(saved == 1, "Save " + Got(1, saved));
    const std::string image = Slot<const char*>(a.monitor, MonitorSlot::GetTable);
    // Layers are written one per key, numbered from 1, so the stored "North,South" comes back as
    // layer1 and layer2, and the count is 3. The scenes section is cleared before its entries are
    // written, which keeps entries of removed or renamed scenes from staying behind. Flush comes
    // last, after the writes it covers.
    const std::vector<std::string> expected = {
        "WriteString monitor title Harbour",
        "WriteString monitor table " + image,
        "WriteInt monitor layers 3",
        "WriteString monitor layer1 North",
        "WriteString monitor layer2 South",
        "WriteString monitor layer3 1",
        "ClearSection scenes",
        "WriteString scenes Day North,South",
        "WriteString scenes Night South",
        "Flush",
    };
    const std::vector<std::string> calls = writer.CallLines();
    // Goes through the ten expected lines first, so the first wrong or absent call is named by its
    // position. Calls beyond the tenth escape this loop and are caught by the count after it.
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string actual = i < calls.size() ? calls[i] : "no call";
        Expect(actual == expected[i],
               "Save's call " + std::to_string(i + 1) + " " + Got(Quote(expected[i].c_str()), Quote(actual.c_str())));
    }
    Expect(calls.size() == expected.size(),
           "Save's calls " + Got(static_cast<int64_t>(expected.size()), static_cast<int64_t>(calls.size())));
}

// The report compares the monitor's present state with what the store holds. Nothing is saved in
// this check, so each report is measured against the same stored section, not against the previous
// report.
void CheckChangeReport(const CheckEnv& env) {
    Attached a(env);
    // The stored layers are the ones Load makes, one per key.
    hostkit::fakes::MemoryConfigFile& file = a.host.store.File(0);
    // The keys set below replace the small configuration's layers, so they must follow this call.
    // Without them the stored "North,South" would differ from the split layers in memory, and the
    // report after Load would hold more than the title line.
    WriteSmallConfig(&file, WriteTableImage(env.scratchFolder));
    file.Set(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, "3");
    file.Set(VORN_SECTION_MONITOR, hostkit::model::LayerKey(1), "North");
    file.Set(VORN_SECTION_MONITOR, hostkit::model::LayerKey(2), "South");
    file.Set(VORN_SECTION_MONITOR, hostkit::model::LayerKey(3), "1");
    Slot<VBOOL>(a.monitor, MonitorSlot::Load, 0);
    // The stored title holds the placeholder, so the report starts with a title line.
    const std::string loaded = TakeChangeReport(a.monitor);
    // The left side is the stored text with its placeholder, the right side the title Load made
    // from it.
    const std::string titleLine = "Title : Welcome to %casname% -> Welcome to Acme\r\n";
    Expect(loaded == titleLine, "report after Load " + Got(Quote(titleLine.c_str()), Quote(loaded.c_str())));
    // Puts the stored text back as the title, so monitor and store agree again and the report is
    // null, which TakeChangeReport gives as an empty string. It also keeps a title line out of the
    // next report.
    Slot<void>(a.monitor, MonitorSlot::SetTitle, "Welcome to %casname%");
    Expect(TakeChangeReport(a.monitor).empty(), "expected a null report when nothing differs");
    Slot<int32_t>(a.monitor, MonitorSlot::FindOrAddLayer, "Sea");
    Slot<void>(a.monitor, MonitorSlot::AddScene, "Late");
    const std::string edited = TakeChangeReport(a.monitor);
    // The added layer gives two lines: the count from 3 to 4, and its name, where the 3 on the
    // left is the new layer's index counted from 0. The added scene gives one general line without
    // its name.
    const std::string expected = "Number of Layers : 3 -> 4\r\nLayer Name : 3 -> Sea\r\nScenes Altered\r\n";
    Expect(edited == expected,
           "report after FindOrAddLayer and AddScene " + Got(Quote(expected.c_str()), Quote(edited.c_str())));
}

// Covers both ways Dispose can go. With a handler the monitor is only reported to it once and
// stays alive, so its type id can still be read and Attached still has to kill it.
void CheckDispose(const CheckEnv& env) {
    Attached a(env);
    Slot<void>(a.monitor, MonitorSlot::Dispose);
    Expect(a.host.handler.disposals == 1,
           "Dispose with a handler: DisposeObject calls " + Got(1, a.host.handler.disposals));
    ExpectInt(a, MonitorSlot::GetTypeId, " after Dispose handed to the handler", VORN_TYPE_MONITOR);
    // Created without a host, so it has no handler to be handed to. Nothing reads or kills this
    // monitor after its Dispose; the step passes when the call returns, and the breadcrumb names
    // it if the process dies there.
    void* alone = env.plugin.Create();
    Breadcrumb("Dispose of a monitor without a handler");
    Slot<void>(alone, MonitorSlot::Dispose);
}

}  // namespace validate

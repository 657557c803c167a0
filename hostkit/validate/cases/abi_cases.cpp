// Every one of the monitor's 89 slots, called by its raw index through the pointer that the
// exported QueryVornInterface hands out, reaches its operation. The slot numbers are written out
// here on purpose: this file pins the slot table that every other caller names slots through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/fake_path.h"
#include "hostkit/fakes/fake_point.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/recording_writer.h"
#include "hostkit/objects/controller_probe.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "hostkit/validate/raw_call.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::FakePath;
using hostkit::fakes::FakePoint;
using hostkit::fakes::MemoryConfig;
using hostkit::fakes::PathPlace;
using hostkit::fakes::RecordingWriter;
using hostkit::objects::ControllerProbe;
using hostkit::slots::MonitorSlot;

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// Handed to the fake path as its duration; the Tick case passes 500, half of it.
const int32_t kPathDuration = 1000;
// Where the path stands, whatever the progress.
const PathPlace kStillPlace = {70, 80, 42};
// Added to kStillPlace as the line's other part, zero throughout, so the cases can expect X 70 and
// path value 42 without working out a progress.
const PathPlace kStandStill = {0, 0, 0};

// How many of the writer's calls are of `kind`.
long CountCalls(const RecordingWriter& writer, RecordingWriter::Kind kind) {
    return std::count_if(writer.Calls().begin(), writer.Calls().end(),
                         [kind](const RecordingWriter::Call& call) { return call.kind == kind; });
}

// The same raw call the validator's slot checks make.
template <typename Result, typename SlotName, typename... Args>
Result CallSlot(void* object, SlotName slot, Args... args) {
    // The argument types are deduced from what the caller writes, and the raw call has no
    // declaration to check them against. That is why call sites cast: a FakeOwner must cross as
    // IObjectOwner*, and a bare nullptr as a typed pointer.
    return validate::Slot<Result>(object, slot, args...);
}

// The fixture's members are public: the slot cases below reach them as plain functions.
class ObjectAbi : public ::testing::Test {
public:
    // The body runs before any member is destroyed, so the monitor goes while the owner, canvas,
    // handler and path it was given still exist.
    ~ObjectAbi() override {
        cases::KillMonitor(monitor);
        probe.ClearImages();
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no slot is
        // called through a null object.
        ASSERT_NE(monitor, nullptr) << "the plug-in made no monitor";
        // The raw calls start from this exact interface pointer, with no cast to another base in
        // between.
        object = monitor;
        // Later cases rely on these values: Load expects the title, and PointInBounds probes the
        // edges at 10 and 110.
        config.File().Set("monitor", "bounds", "10,20,110,220");
        config.File().Set("monitor", "title", "Harbour");
        // The names in both link lists must match those under which the owner gets the path and
        // the point below; each list has one entry, hence the counts of 1 and the index 0 in the
        // cases.
        config.File().SetList("monitor.monitor", "_linktopath", {"quay"});
        config.File().SetList("monitor.monitor", "_linktopoint", {"buoy"});
        path.SetLine(kStillPlace, kStandStill);
        owner.AddPath("quay", &path);
        owner.AddObject(VORN_TYPE_POINT, "buoy", &point);
        ON_CALL(handler, OnEventA(_, _, _)).WillByDefault(Return(7));
    }
    void Attach() {
        // The three attachments are raw calls too. Cases 3, 4 and 5 do not repeat them but look
        // for their effect: a request to the owner, a repaint on the canvas, an event at the
        // handler.
        CallSlot<void>(object, MonitorSlot::SetOwner, static_cast<IObjectOwner*>(&owner));
        CallSlot<void>(object, MonitorSlot::SetCanvas, static_cast<ICanvas*>(&canvas));
        CallSlot<void>(object, MonitorSlot::SetHandler, static_cast<IObjectHandler*>(&handler));
    }

    // Made while the fixture is constructed, so SetUp can already check it for null.
    IMonitorObject* monitor = cases::NewMonitor();
    void* object = nullptr;
    // Must stay declared above owner, which takes its address when it is initialised.
    MemoryConfig config;
    FakeOwner owner{&config};
    // NiceMock lets through calls that no case has set an expectation for, without a warning; the
    // setters may repaint at will outside the cases that count it.
    NiceMock<MockCanvas> canvas;
    NiceMock<MockHandler> handler;
    FakePath path{kPathDuration};
    // Images defined through the probe last until ClearImages, which the destructor calls after
    // the monitor is gone.
    ControllerProbe probe;
    // The host's point that the link "buoy" names.
    FakePoint point{5, 6};
};

struct SlotCase {
    // Feeds the failure trace and the set of covered slots. The number actually called is written
    // inside check, so the two have to be changed together.
    int slot;
    const char* name;
    std::function<void(ObjectAbi&)> check;
};

}  // namespace

// One test walks the whole table on a single monitor, in three stretches: slots 0 to 55, the event
// forwarders 56 to 64, and the rest. The cases are not independent. Many read what an earlier one
// left behind, so their order is part of the test, and a case that is moved or dropped can break
// later ones.
TEST_F(ObjectAbi, EverySlotReachesItsOperation) {
    Attach();
    // The lambdas copy this pointer for their raw calls and receive the fixture as an argument for
    // everything else.
    void* o = object;
    // Setters are called raw and checked through the typed interface; getters go the other way
    // round. Where two const char* results are compared with EXPECT_EQ, the addresses must match,
    // not just the text.
    const std::vector<SlotCase> cases = {
        {0, "QueryInterface",
         [o](ObjectAbi&) {
             // The out pointer starts as its own address, a value that is neither null nor an
             // object of the plug-in, so any write to it would show. The slot must refuse and
             // leave it alone.
             void* out = &out;
             EXPECT_EQ(CallSlot<int32_t>(o, 0, static_cast<const void*>(nullptr), &out), VORN_E_NOTIMPL);
             EXPECT_EQ(out, static_cast<void*>(&out));
         }},
        {1, "AddRef", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 1), 0); }},
        {2, "Release", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 2), 0); }},
        {3, "SetOwner",
         [o](ObjectAbi& t) {
             // Loading bounds has to ask the owner for its store, so a rising request count shows
             // that the owner given in Attach arrived.
             int before = t.owner.storeRequests;
             CallSlot<VBOOL>(o, MonitorSlot::LoadBounds, "bounds");
             EXPECT_GT(t.owner.storeRequests, before);
         }},
        {4, "SetCanvas",
         [o](ObjectAbi& t) {
             // Verifying at the end of the case retires the expectation, so repaints caused by
             // later cases are not counted against it.
             EXPECT_CALL(t.canvas, InvalidateRect(_)).Times(1);
             CallSlot<void>(o, MonitorSlot::Invalidate);
             ::testing::Mock::VerifyAndClearExpectations(&t.canvas);
         }},
        {5, "SetHandler",
         [o](ObjectAbi& t) {
             // Three different arguments show that they arrive in order, and the handler's answer
             // has to come back unchanged. Case 54 repeats this with the answer 1.
             EXPECT_CALL(t.handler, OnEventA(1, 2, 3)).WillOnce(Return(0));
             EXPECT_EQ(CallSlot<VBOOL>(o, MonitorSlot::HandleEventA, 1, 2, 3), 0);
             ::testing::Mock::VerifyAndClearExpectations(&t.handler);
         }},
        {6, "Load",
         [o](ObjectAbi& t) {
             // The title can only be the one SetUp put into the configuration, as no earlier case
             // sets it.
             EXPECT_EQ(CallSlot<VBOOL>(o, 6, 0), 1);
             EXPECT_STREQ(t.monitor->GetTitle(), "Harbour");
         }},
        {7, "LoadPathLinks",
         [o](ObjectAbi& t) {
             EXPECT_EQ(CallSlot<VBOOL>(o, 7), 1);
             EXPECT_EQ(t.monitor->GetPathCount(), 1);
         }},
        {8, "LoadPointLinks",
         [o](ObjectAbi& t) {
             EXPECT_EQ(CallSlot<VBOOL>(o, 8), 1);
             EXPECT_EQ(t.monitor->GetPointCount(), 1);
         }},
        {9, "SetName",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 9, "main");
             EXPECT_STREQ(t.monitor->GetName(), "main");
         }},
        {10, "SetType",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 10, "screen", 9);
             EXPECT_STREQ(t.monitor->GetTypeName(), "screen");
             EXPECT_EQ(t.monitor->GetTypeId(), 9);
         }},
        {11, "SetSize",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 11, 30, 40);
             EXPECT_EQ(t.monitor->GetWidth(), 30);
             EXPECT_EQ(t.monitor->GetHeight(), 40);
         }},
        {12, "SetAuxPair",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 12, 3, 4);
             EXPECT_EQ(t.monitor->GetAuxFirst(), 3);
             EXPECT_EQ(t.monitor->GetAuxSecond(), 4);
         }},
        {13, "SetFourthFlag",
         [o](ObjectAbi& t) {
             // The flag is checked by its side effect: setting it asks the canvas for exactly one
             // repaint.
             EXPECT_CALL(t.canvas, InvalidateRect(_)).Times(1);
             CallSlot<void>(o, 13, static_cast<VBOOL>(1));
             ::testing::Mock::VerifyAndClearExpectations(&t.canvas);
         }},
        {14, "SetFirstFlag",
         [o](ObjectAbi& t) {
             // A value other than 0 and 1 shows that the flag is kept as given and not reduced to
             // true. The second and third flags get 3 and 4, so a mix-up between the flags would
             // show as well.
             CallSlot<void>(o, 14, static_cast<VBOOL>(2));
             EXPECT_EQ(t.monitor->GetFirstFlag(), 2);
         }},
        {15, "ReloadGraphics",
         [o](ObjectAbi& t) {
             // The size must come from the image: SetSize left 30 by 40 in case 11, and after the
             // reload it is 64 by 48. The table name and the loaded image are read again by cases
             // 69 and 70.
             t.probe.DefineImage("abi.png", 64, 48, RECT{0, 0, 64, 48});
             t.monitor->SetTable("abi.png");
             EXPECT_EQ(CallSlot<VBOOL>(o, 15), 1);
             EXPECT_EQ(t.monitor->GetWidth(), 64);
             EXPECT_EQ(t.monitor->GetHeight(), 48);
         }},
        {16, "Save",
         [o](ObjectAbi&) {
             RecordingWriter writer;
             EXPECT_EQ(CallSlot<VBOOL>(o, 16, static_cast<IConfigWriter*>(&writer)), 1);
             // Which keys are written is left open; there must be at least one string or integer,
             // and one flush.
             EXPECT_GT(CountCalls(writer, RecordingWriter::Kind::kWriteString) +
                           CountCalls(writer, RecordingWriter::Kind::kWriteInt),
                       0);
             EXPECT_EQ(CountCalls(writer, RecordingWriter::Kind::kFlush), 1);
         }},
        {17, "Invalidate",
         [o](ObjectAbi& t) {
             EXPECT_CALL(t.canvas, InvalidateRect(_)).Times(1);
             CallSlot<void>(o, 17);
             ::testing::Mock::VerifyAndClearExpectations(&t.canvas);
         }},
        {18, "SetTagText",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 18, "tag");
             EXPECT_STREQ(t.monitor->GetTagText(), "tag");
         }},
        {19, "SetTag",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 19, 77);
             EXPECT_EQ(t.monitor->GetTag(), 77);
         }},
        {20, "SetSecondFlag",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 20, static_cast<VBOOL>(3));
             EXPECT_EQ(t.monitor->GetSecondFlag(), 3);
         }},
        {21, "SetThirdFlag",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 21, static_cast<VBOOL>(4));
             EXPECT_EQ(t.monitor->GetThirdFlag(), 4);
         }},
        {22, "SelectPath",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 22, 0);
             // Selecting by index makes the linked path current and moves the monitor to the
             // path's place, X 70. The path stays current for cases 25, 43 and 52 onwards, until
             // case 65 clears it.
             EXPECT_EQ(t.monitor->GetCurrentPath(), &t.path);
             EXPECT_EQ(t.monitor->GetX(), 70);
         }},
        {23, "SelectPoint",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 23, 0);
             // 5 and 6 are the coordinates the fixture's point was built with.
             EXPECT_EQ(t.monitor->GetX(), 5);
             EXPECT_EQ(t.monitor->GetY(), 6);
         }},
        {24, "SetPosition",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 24, 11, 12);
             EXPECT_EQ(t.monitor->GetX(), 11);
             EXPECT_EQ(t.monitor->GetY(), 12);
         }},
        {25, "StartMotion",
         [o](ObjectAbi& t) {
             // Needs the path selected in case 22. Starting must put the path at progress 0, and
             // the motion begun here is what IsMoving and Tick find later.
             EXPECT_EQ(CallSlot<VBOOL>(o, 25, static_cast<VBOOL>(0)), 1);
             // Guards back() against an empty list. ASSERT returns from this lambda only, so the
             // remaining slots are still checked.
             ASSERT_FALSE(t.path.progresses.empty());
             EXPECT_EQ(t.path.progresses.back(), 0);
         }},
        {26, "GetFullName", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<const char*>(o, 26), t.monitor->GetFullName()); }},
        {27, "GetName", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<const char*>(o, 27), t.monitor->GetName()); }},
        {28, "GetTypeName", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<const char*>(o, 28), t.monitor->GetTypeName()); }},
        {29, "GetTypeId",
         [o](ObjectAbi& t) {
             t.monitor->SetType("monitor", 5);
             EXPECT_EQ(CallSlot<int32_t>(o, 29), 5);
         }},
        {30, "GetX",
         [o](ObjectAbi& t) {
             // Sets both coordinates for two cases: this one reads 31, and the GetY case reads 32.
             // The size and the auxiliary pair below are shared between neighbours in the same
             // way.
             t.monitor->SetPosition(31, 32);
             EXPECT_EQ(CallSlot<int32_t>(o, 30), 31);
         }},
        {31, "GetY", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 31), 32); }},
        {32, "GetTagText", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<const char*>(o, 32), t.monitor->GetTagText()); }},
        {33, "GetWidth",
         [o](ObjectAbi& t) {
             t.monitor->SetSize(33, 34);
             EXPECT_EQ(CallSlot<int32_t>(o, 33), 33);
         }},
        {34, "GetHeight", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 34), 34); }},
        {35, "GetAuxFirst",
         [o](ObjectAbi& t) {
             t.monitor->SetAuxPair(35, 36);
             EXPECT_EQ(CallSlot<int32_t>(o, 35), 35);
         }},
        {36, "GetAuxSecond", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 36), 36); }},
        {37, "GetTag",
         [o](ObjectAbi& t) {
             t.monitor->SetTag(37);
             EXPECT_EQ(CallSlot<int32_t>(o, 37), 37);
         }},
        {38, "GetSecondFlag",
         [o](ObjectAbi& t) {
             // Each flag is given its getter's slot number, so a getter that reads another flag
             // returns a number that does not fit.
             t.monitor->SetSecondFlag(38);
             EXPECT_EQ(CallSlot<VBOOL>(o, 38), 38);
         }},
        {39, "GetFirstFlag",
         [o](ObjectAbi& t) {
             t.monitor->SetFirstFlag(39);
             EXPECT_EQ(CallSlot<VBOOL>(o, 39), 39);
         }},
        {40, "GetThirdFlag",
         [o](ObjectAbi& t) {
             t.monitor->SetThirdFlag(40);
             EXPECT_EQ(CallSlot<VBOOL>(o, 40), 40);
         }},
        {41, "IntersectsRegion",
         [o](ObjectAbi& t) {
             // Puts the monitor at 0,0 to 10,10. The first region starts at 5,5 and overlaps it;
             // the second starts at 50,50 and does not. ContainsPoint relies on the same
             // rectangle.
             t.monitor->SetPosition(0, 0);
             t.monitor->SetSize(10, 10);
             HRGN inside = CreateRectRgn(5, 5, 20, 20);
             HRGN outside = CreateRectRgn(50, 50, 60, 60);
             EXPECT_EQ(CallSlot<int32_t>(o, 41, inside), 1);
             EXPECT_EQ(CallSlot<int32_t>(o, 41, outside), 0);
             // The regions belong to the case, which frees them after the calls.
             DeleteObject(inside);
             DeleteObject(outside);
         }},
        {42, "ContainsPoint",
         [o](ObjectAbi&) {
             EXPECT_EQ(CallSlot<VBOOL>(o, 42, 5, 5), 1);
             // X 0 lies on the left edge, which counts as outside here; PointInBounds, by
             // contrast, takes its left edge as inside.
             EXPECT_EQ(CallSlot<VBOOL>(o, 42, 0, 5), 0);
         }},
        {43, "GetCurrentPath", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<IPathObject*>(o, 43), &t.path); }},
        {44, "IsMoving", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<VBOOL>(o, 44), 1); }},
        {45, "GetChangeReport",
         [o](ObjectAbi& t) {
             // Gives the report a change to end with. The scene stays, and cases 74, 76, 85 and 86
             // use it as the last one.
             t.monitor->AddScene("Extra");
             char* report = CallSlot<char*>(o, 45);
             ASSERT_NE(report, nullptr);
             // The caller frees the report, so it must come from the process heap. This is checked
             // before HeapFree is given the pointer; a failure leaves the case without freeing.
             ASSERT_NE(HeapValidate(GetProcessHeap(), 0, report), 0) << "not a block of the process heap";
             EXPECT_THAT(std::string(report), ::testing::EndsWith("Scenes Altered\r\n"));
             HeapFree(GetProcessHeap(), 0, report);
         }},
        {46, "HasPath", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 46), 1); }},
        {47, "GetPathValue", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 47), 42); }},
        {48, "GetPathIndex", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 48), 0); }},
        {49, "GetPointIndex", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 49), 0); }},
        {50, "GetPathCount", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 50), 1); }},
        {51, "GetPointCount", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<int32_t>(o, 51), 1); }},
        {52, "GetPath", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<IPathObject*>(o, 52, 0), &t.path); }},
        {53, "GetPoint",
         [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<IDisplayObject*>(o, 53, 0), static_cast<IDisplayObject*>(&t.point)); }},
        {54, "HandleEventA",
         [o](ObjectAbi& t) {
             EXPECT_CALL(t.handler, OnEventA(4, 5, 6)).WillOnce(Return(1));
             EXPECT_EQ(CallSlot<VBOOL>(o, 54, 4, 5, 6), 1);
             ::testing::Mock::VerifyAndClearExpectations(&t.handler);
         }},
        {55, "Tick",
         [o](ObjectAbi& t) {
             // With the path current and its motion started, the tick is answered with 1 and must
             // not be passed on to the handler.
             EXPECT_CALL(t.handler, OnTick(_)).Times(0);
             EXPECT_EQ(CallSlot<VBOOL>(o, 55, 500), 1);
             ::testing::Mock::VerifyAndClearExpectations(&t.handler);
         }},
    };
    // The ten forwarders after Tick: slot, handler expectation, and the raw call.
    struct Forwarder {
        int slot;
        const char* name;
        // How many integers the raw call passes, 1 or 2. It must match the method behind the slot,
        // since a call by index cannot check it.
        int arguments;
    };
    // Nine rows, slots 56 to 64.
    const Forwarder forwarders[] = {{56, "HandleEventB", 2}, {57, "HandleEventC", 1}, {58, "HandleEventD", 2},
                                    {59, "HandleEventE", 2}, {60, "HandleEventF", 2}, {61, "HandleEventG", 2},
                                    {62, "HandleEventH", 2}, {63, "HandleEventI", 2}, {64, "HandleEventJ", 1}};
    // A set, so a slot listed twice counts once, and its first and last elements are the lowest
    // and highest slot.
    std::set<int> covered;
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(std::string("slot ") + std::to_string(c.slot) + " " + c.name);
        covered.insert(c.slot);
        c.check(*this);
    }
    for (const Forwarder& f : forwarders) {
        SCOPED_TRACE(std::string("slot ") + std::to_string(f.slot) + " " + f.name);
        covered.insert(f.slot);
        // Each event is a mock method of its own and EXPECT_CALL needs it by name, hence one
        // branch per slot. The slot number is also the first argument, so a call that lands in the
        // wrong forwarder does not match.
        switch (f.slot) {
            case 56:
                EXPECT_CALL(handler, OnEventB(56, 2)).WillOnce(Return(0));
                break;
            case 57:
                EXPECT_CALL(handler, OnEventC(57)).WillOnce(Return(0));
                break;
            case 58:
                EXPECT_CALL(handler, OnEventD(58, 2)).WillOnce(Return(0));
                break;
            case 59:
                EXPECT_CALL(handler, OnEventE(59, 2)).WillOnce(Return(0));
                break;
            case 60:
                EXPECT_CALL(handler, OnEventF(60, 2)).WillOnce(Return(0));
                break;
            case 61:
                EXPECT_CALL(handler, OnEventG(61, 2)).WillOnce(Return(0));
                break;
            case 62:
                EXPECT_CALL(handler, OnEventH(62, 2)).WillOnce(Return(0));
                break;
            case 63:
                EXPECT_CALL(handler, OnEventI(63, 2)).WillOnce(Return(0));
                break;
            case 64:
                EXPECT_CALL(handler, OnEventJ(64)).WillOnce(Return(0));
                break;
        }
        // The number of arguments is fixed when the template is compiled, so each count needs its
        // own call: slot 57 passes 57 alone, slot 56 passes 56 and 2.
        VBOOL answer = f.arguments == 1 ? CallSlot<VBOOL>(o, f.slot, f.slot) : CallSlot<VBOOL>(o, f.slot, f.slot, 2);
        EXPECT_EQ(answer, 0);
        ::testing::Mock::VerifyAndClearExpectations(&handler);
    }
    // Goes on with the state left by the first table. Two entries are out of numeric order:
    // LoadBounds comes before PointInBounds, which reads the bounds, and Dispose comes last
    // because it ends the monitor.
    const std::vector<SlotCase> rest = {
        {65, "SetCurrentPath",
         [o](ObjectAbi& t) {
             // The cast gives the null argument the pointer type of the slot's parameter. The path
             // was current until now, so the null read back is a real change.
             CallSlot<void>(o, 65, static_cast<IPathObject*>(nullptr));
             EXPECT_EQ(t.monitor->GetCurrentPath(), nullptr);
         }},
        {66, "Reserved",
         [o](ObjectAbi& t) {
             int32_t x = t.monitor->GetX();
             // The slot takes one integer and must leave the position alone; 12345 would stand out
             // if it were taken for X.
             CallSlot<void>(o, 66, 12345);
             EXPECT_EQ(t.monitor->GetX(), x);
         }},
        {68, "GetTitle", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<const char*>(o, 68), t.monitor->GetTitle()); }},
        {69, "GetTable", [o](ObjectAbi&) { EXPECT_STREQ(CallSlot<const char*>(o, 69), "abi.png"); }},
        {70, "GetImageObject",
         [o](ObjectAbi& t) {
             IImageObject* image = CallSlot<IImageObject*>(o, 70);
             // Without this check, two null pointers would pass as equal.
             ASSERT_NE(image, nullptr);
             EXPECT_EQ(image, t.monitor->GetImageObject());
         }},
        {71, "GetLayerCount", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<int32_t>(o, 71), t.monitor->GetLayerCount()); }},
        {72, "GetSceneCount", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<int32_t>(o, 72), t.monitor->GetSceneCount()); }},
        {73, "GetLayerName",
         [o](ObjectAbi& t) {
             // Layer 200 keeps this name for cases 76 and 85, which look it up by its index.
             t.monitor->SetLayerName(200, "Deep");
             EXPECT_STREQ(CallSlot<const char*>(o, 73, 200), "Deep");
         }},
        {74, "GetSceneName",
         [o](ObjectAbi& t) {
             int32_t last = t.monitor->GetSceneCount() - 1;
             EXPECT_STREQ(CallSlot<const char*>(o, 74, last), "Extra");
         }},
        {75, "FindOrAddLayer",
         [o](ObjectAbi& t) {
             int32_t index = CallSlot<int32_t>(o, 75, "Reef");
             EXPECT_STREQ(t.monitor->GetLayerName(index), "Reef");
             // The same name in capitals must give the same index: layer names are matched without
             // regard to case and no second layer is added.
             EXPECT_EQ(CallSlot<int32_t>(o, 75, "REEF"), index);
         }},
        {76, "SceneHasLayer",
         [o](ObjectAbi& t) {
             int32_t last = t.monitor->GetSceneCount() - 1;
             // The scene takes the layer by name while the slot asks by index, so "Deep" has to
             // resolve to 200.
             t.monitor->AddSceneLayer(last, "Deep");
             EXPECT_EQ(CallSlot<VBOOL>(o, 76, last, 200), 1);
         }},
        {77, "GetRegion", [o](ObjectAbi& t) { EXPECT_EQ(CallSlot<HRGN>(o, 77), t.monitor->GetRegion()); }},
        {78, "SetTitle",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 78, "Quay");
             EXPECT_STREQ(t.monitor->GetTitle(), "Quay");
         }},
        {79, "SetTable",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 79, "other.png");
             EXPECT_STREQ(t.monitor->GetTable(), "other.png");
         }},
        {80, "SetLayerName",
         [o](ObjectAbi& t) {
             // Names layer 201, which case 86 adds to a scene as "Shoal".
             CallSlot<void>(o, 80, 201, "Shoal");
             EXPECT_STREQ(t.monitor->GetLayerName(201), "Shoal");
         }},
        {81, "RemoveLastLayer",
         [o](ObjectAbi& t) {
             int32_t count = t.monitor->GetLayerCount();
             CallSlot<void>(o, 81);
             EXPECT_EQ(t.monitor->GetLayerCount(), count - 1);
         }},
        {82, "AddScene",
         [o](ObjectAbi& t) {
             int32_t count = t.monitor->GetSceneCount();
             CallSlot<void>(o, 82, "Night");
             EXPECT_EQ(t.monitor->GetSceneCount(), count + 1);
             // The old count is the new scene's index: with 3 scenes before the call, "Night" is
             // at index 3.
             EXPECT_STREQ(t.monitor->GetSceneName(count), "Night");
         }},
        {83, "RemoveScene",
         [o](ObjectAbi& t) {
             int32_t count = t.monitor->GetSceneCount();
             // Removes "Night" again, so "Extra" is once more the last scene for the two layer
             // cases that follow.
             CallSlot<void>(o, 83, count - 1);
             EXPECT_EQ(t.monitor->GetSceneCount(), count - 1);
         }},
        {84, "SetSceneName",
         [o](ObjectAbi& t) {
             CallSlot<void>(o, 84, 0, "Dawn");
             EXPECT_STREQ(t.monitor->GetSceneName(0), "Dawn");
         }},
        {85, "ClearSceneLayers",
         [o](ObjectAbi& t) {
             int32_t last = t.monitor->GetSceneCount() - 1;
             CallSlot<void>(o, 85, last);
             // Layer 200 was put into this scene by case 76, so the 0 shows that it was taken out.
             EXPECT_EQ(t.monitor->SceneHasLayer(last, 200), 0);
         }},
        {86, "AddSceneLayer",
         [o](ObjectAbi& t) {
             int32_t last = t.monitor->GetSceneCount() - 1;
             CallSlot<void>(o, 86, last, "Shoal");
             EXPECT_EQ(t.monitor->SceneHasLayer(last, 201), 1);
         }},
        {88, "LoadBounds", [o](ObjectAbi&) { EXPECT_EQ(CallSlot<VBOOL>(o, 88, "bounds"), 1); }},
        {87, "PointInBounds",
         [o](ObjectAbi&) {
             // The bounds are 10,20,110,220: the left and top edges belong to them, while X 110,
             // the right edge, does not.
             EXPECT_EQ(CallSlot<int32_t>(o, 87, 10, 20), 1);
             EXPECT_EQ(CallSlot<int32_t>(o, 87, 110, 20), 0);
         }},
        {67, "Dispose",
         [o](ObjectAbi& t) {
             // With a handler attached, Dispose only passes the request on; the monitor lives, as
             // the next call on it requires.
             EXPECT_CALL(t.handler, DisposeObject()).Times(1);
             CallSlot<void>(o, 67);
             ::testing::Mock::VerifyAndClearExpectations(&t.handler);
             // Without a handler, Dispose destroys the monitor: the fixture must not kill it again.
             t.monitor->SetHandler(nullptr);
             CallSlot<void>(o, 67);
             // From here on, object and the copies in the lambdas point at a destroyed monitor, so
             // no slot may be called after this case.
             t.monitor = nullptr;
         }},
    };
    for (const SlotCase& c : rest) {
        SCOPED_TRACE(std::string("slot ") + std::to_string(c.slot) + " " + c.name);
        covered.insert(c.slot);
        c.check(*this);
    }
    // The three stretches give 56 + 9 + 24 = 89 slots. 89 different integers with 0 as the lowest
    // and 88 as the highest leave no gap, so the three checks together show that every slot has an
    // entry.
    EXPECT_EQ(covered.size(), 89u);
    EXPECT_EQ(*covered.begin(), 0);
    EXPECT_EQ(*covered.rbegin(), 88);
}

// The slot pins need the checking controller: ReloadGraphics loads an image the probe defines.
VORN_CASE_GROUP(kObjectAbiSlots, "object-abi-slots", 2, "ObjectAbi", validate::HostFolder::kCheckingController);

// Motion of a display object tick by tick: how each Tick advances the elapsed time along the
// current path, asks its duration and place, finishes it and reaches the handler. The monitor
// replaces Tick with one that only answers, so no host sees this through the plug-in: the cases
// run on the tests' own display object. What the monitor shows of links and StartMotion is in
// the behaviour cases (hostkit/validate/cases/display_object_links_cases.cpp).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdint.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/fake_path.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "monitor/cmonitor_object.h"
#include "tests/support/test_display_object.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::FakePath;
using hostkit::fakes::MemoryConfig;
using hostkit::fakes::PathPlace;

namespace {

using testing::DoAll;
using testing::InSequence;
using testing::InvokeWithoutArgs;
using testing::Return;
using testing::StrictMock;

const char kSection[] = "sprite.ship";
const char kPathKey[] = "_linktopath";
const int32_t kEnd = -1;

// A display object named "sprite.ship" with an owner, following a path.
class DisplayObjectMotionTest : public testing::Test {
protected:
    void SetUp() override {
        object.SetType("sprite", 7);
        object.SetName("ship");
        object.SetOwner(&owner);
    }
    void Follow(FakePath& path) {
        display.SetCurrentPath(&path);
        path.ClearCalls();
    }
    void ExpectAtPlace(const PathPlace& place) {
        EXPECT_EQ(display.GetX(), place.x);
        EXPECT_EQ(display.GetY(), place.y);
        EXPECT_EQ(display.GetPathValue(), place.value);
    }

    MemoryConfig config;
    FakeOwner owner{&config};
    TestDisplayObject object;
    // Every call goes through the interface, as the host makes it.
    IDisplayObject& display = object;
    StrictMock<MockHandler> handler;
};

struct AdvanceCase {
    const char* name;
    int32_t duration;
    int32_t progress;
};

void PrintTo(const AdvanceCase& row, std::ostream* out) { *out << row.name; }

class StartMotionAdvanceTest : public DisplayObjectMotionTest, public testing::WithParamInterface<AdvanceCase> {};

// StartMotion(1) leaves the elapsed time at 20000: a tick of 0 asks for the same progress again,
// and a finished path is asked nothing more.
TEST_P(StartMotionAdvanceTest, ATickOfZeroAfterwardsAsksTheSameProgress) {
    FakePath path(GetParam().duration);
    Follow(path);
    display.SetHandler(&handler);
    const bool finished = GetParam().progress == kEnd;
    EXPECT_CALL(handler, OnPathFinished()).Times(finished ? 1 : 0);
    ASSERT_EQ(display.StartMotion(1), 1);
    std::vector<std::string> calls = path.calls;

    EXPECT_CALL(handler, OnTick(0)).WillOnce(Return(1));
    display.Tick(0);
    if (!finished) {
        calls.push_back("GetDuration");
        calls.push_back("GetPositionAt(" + std::to_string(GetParam().progress) + ")");
    }
    EXPECT_EQ(path.calls, calls);
}

const AdvanceCase kAdvanceCases[] = {{"Duration40000", 40000, 500}, {"Duration20000", 20000, kEnd}};

INSTANTIATE_TEST_SUITE_P(Durations, StartMotionAdvanceTest, testing::ValuesIn(kAdvanceCases),
                         [](const testing::TestParamInfo<AdvanceCase>& info) { return std::string(info.param.name); });

TEST_F(DisplayObjectMotionTest, TicksOnA10000PathFinishBeforeTheirOnTick) {
    FakePath path(10000);
    Follow(path);
    display.SetHandler(&handler);
    display.StartMotion(0);
    {
        InSequence order;
        EXPECT_CALL(handler, OnTick(500)).WillOnce(Return(1));
        EXPECT_CALL(handler, OnTick(9000)).WillOnce(Return(1));
        EXPECT_CALL(handler, OnPathFinished());
        EXPECT_CALL(handler, OnTick(500)).WillOnce(Return(0));
        EXPECT_CALL(handler, OnTick(100)).WillOnce(Return(1));
    }

    EXPECT_EQ(display.Tick(500), 1);
    EXPECT_EQ(path.progresses.back(), 50);
    EXPECT_EQ(display.IsMoving(), 1);
    EXPECT_EQ(display.Tick(9000), 1);
    EXPECT_EQ(path.progresses.back(), 950);
    EXPECT_EQ(display.Tick(500), 0);
    EXPECT_EQ(display.IsMoving(), 0);
    ExpectAtPlace(path.PlaceAt(kEnd));
    EXPECT_EQ(display.Tick(100), 1);

    EXPECT_EQ(path.calls,
              std::vector<std::string>({"GetPositionAt(0)", "GetDuration", "GetPositionAt(50)", "GetDuration",
                                        "GetPositionAt(950)", "GetDuration", "GetPositionAt(-1)"}));
    EXPECT_TRUE(path.reservedArgumentsZero);
}

struct StepCase {
    const char* name;
    int32_t duration;
    int32_t elapsed;
    int32_t progress;
};

void PrintTo(const StepCase& row, std::ostream* out) { *out << row.name; }

class ProgressStepTest : public DisplayObjectMotionTest, public testing::WithParamInterface<StepCase> {};

TEST_P(ProgressStepTest, AsksForTheTruncatedThousandths) {
    FakePath path(GetParam().duration);
    Follow(path);
    display.SetHandler(&handler);
    display.StartMotion(0);
    const bool finished = GetParam().progress == kEnd;
    EXPECT_CALL(handler, OnPathFinished()).Times(finished ? 1 : 0);
    EXPECT_CALL(handler, OnTick(GetParam().elapsed)).WillOnce(Return(1));

    EXPECT_EQ(display.Tick(GetParam().elapsed), 1);

    EXPECT_EQ(path.progresses, std::vector<int32_t>({0, GetParam().progress}));
    EXPECT_EQ(display.IsMoving(), finished ? 0 : 1);
    ExpectAtPlace(path.PlaceAt(GetParam().progress));
}

const StepCase kStepCases[] = {
    {"JustStarted", 10000, 1, 0},
    {"JustBeforeTheEnd", 10000, 9999, 999},
    {"AtTheEnd", 10000, 10000, kEnd},
    {"PastTheEnd", 10000, 25000, kEnd},
    {"OneThird", 3, 1, 333},
    {"TwoThirdsTruncated", 3, 2, 666},
    {"ProductBeyondInt32", 4000000, 3000000, 750},
    {"LongestDuration", INT32_MAX, INT32_MAX - 1, 999},
    {"QuotientBeyondInt32", 1, 3000000, kEnd},
    {"ZeroDuration", 0, 1, kEnd},
    {"NegativeDuration", -10000, 5000, kEnd},
};

INSTANTIATE_TEST_SUITE_P(Steps, ProgressStepTest, testing::ValuesIn(kStepCases),
                         [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(DisplayObjectMotionTest, TheDurationIsAskedAnewEachStep) {
    FakePath path(10000);
    Follow(path);
    display.StartMotion(0);

    display.Tick(1000);
    path.SetDuration(2000);
    display.Tick(500);
    path.SetDuration(1500);
    display.Tick(0);

    EXPECT_EQ(path.progresses, std::vector<int32_t>({0, 100, 750, kEnd}));
    EXPECT_EQ(display.IsMoving(), 0);
}

TEST_F(DisplayObjectMotionTest, ElapsedTimeStopsAtTheEndOfItsRange) {
    FakePath path(INT32_MAX);
    Follow(path);
    display.StartMotion(0);

    display.Tick(INT32_MAX - 1);
    display.Tick(INT32_MAX);

    EXPECT_EQ(path.progresses, std::vector<int32_t>({0, 999, kEnd}));
    EXPECT_EQ(display.IsMoving(), 0);
}

TEST_F(DisplayObjectMotionTest, StartingAgainBeginsAtZero) {
    FakePath path(10000);
    Follow(path);
    display.StartMotion(0);
    display.Tick(4000);

    display.StartMotion(0);
    display.Tick(1000);

    EXPECT_EQ(path.progresses, std::vector<int32_t>({0, 400, 0, 100}));
}

TEST_F(DisplayObjectMotionTest, SelectingAnotherPathWhileMovingGoesOnFromTheElapsedTime) {
    config.File().SetList(kSection, kPathKey, {"a", "b"});
    FakePath a(10000), b(20000);
    owner.AddPath("a", &a);
    owner.AddPath("b", &b);
    display.LoadPathLinks();
    display.StartMotion(0);
    display.Tick(1000);
    a.ClearCalls();

    display.SelectPath(1);
    EXPECT_EQ(display.IsMoving(), 1);
    display.Tick(1000);

    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(b.progresses, std::vector<int32_t>({kEnd, 100}));
    ExpectAtPlace(b.PlaceAt(100));
}

// The handler may end the object from its OnTick: nothing touches the object afterwards
// (the sanitizer build sees a use after the end), and its link lists go with it.
TEST_F(DisplayObjectMotionTest, TheHandlerMayDestroyTheObjectFromItsTick) {
    config.File().SetList(kSection, kPathKey, {"a", "b"});
    FakePath a(10000);
    owner.AddPath("a", &a);
    TestDisplayObject* doomed = new TestDisplayObject;
    doomed->SetType("sprite", 7);
    doomed->SetName("ship");
    doomed->SetOwner(&owner);
    doomed->LoadPathLinks();
    doomed->SetHandler(&handler);
    doomed->StartMotion(0);
    int live = TestDisplayObject::LiveCount();
    EXPECT_CALL(handler, OnTick(500)).WillOnce(DoAll(InvokeWithoutArgs([doomed] { delete doomed; }), Return(0)));

    EXPECT_EQ(static_cast<IDisplayObject*>(doomed)->Tick(500), 0);
    EXPECT_EQ(TestDisplayObject::LiveCount(), live - 1);
}

struct StillTickCase {
    const char* name;
    bool withHandler;
    VBOOL answer;
    // Moving, but the current path has been taken away.
    bool movingWithoutPath;
};

void PrintTo(const StillTickCase& row, std::ostream* out) { *out << row.name; }

class StillTickTest : public DisplayObjectMotionTest, public testing::WithParamInterface<StillTickCase> {};

TEST_P(StillTickTest, AsksNoPathAndAnswersWithTheHandler) {
    FakePath path(10000);
    Follow(path);
    if (GetParam().movingWithoutPath) {
        display.StartMotion(0);
        display.SetCurrentPath(nullptr);
    }
    path.ClearCalls();
    if (GetParam().withHandler) {
        display.SetHandler(&handler);
        EXPECT_CALL(handler, OnTick(250)).WillOnce(Return(GetParam().answer));
    }

    EXPECT_EQ(display.Tick(250), GetParam().answer);

    EXPECT_TRUE(path.calls.empty());
    EXPECT_EQ(display.IsMoving(), GetParam().movingWithoutPath ? 1 : 0);
}

const StillTickCase kStillTickCases[] = {
    {"NoHandler", false, 1, false},
    {"HandlerTrue", true, 1, false},
    {"HandlerFalse", true, 0, false},
    {"MovingWithoutPath", true, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Still, StillTickTest, testing::ValuesIn(kStillTickCases),
                         [](const testing::TestParamInfo<StillTickCase>& info) {
                             return std::string(info.param.name);
                         });

// The monitor's display-object part has a table of its own, which the display-object code calls
// through and no host holds: its Tick slot reaches the monitor's tick, which only answers.
TEST(MonitorDisplayPartTest, TickThroughTheDisplayPartsTableOnlyAnswersTrue) {
    CMonitorObject monitor;
    FakePath path(10000);
    IMonitorObject& host = monitor;
    host.SetCurrentPath(&path);
    ASSERT_EQ(host.StartMotion(0), 1);
    path.ClearCalls();
    IDisplayObject* displayPart = static_cast<CDisplayObject*>(&monitor);

    EXPECT_EQ(displayPart->Tick(500), 1);

    EXPECT_TRUE(path.calls.empty());
    EXPECT_EQ(host.IsMoving(), 1);
}

}  // namespace

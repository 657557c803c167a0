// Event forwarding and disposal of a display object, and the defaults that a plain display
// object has for the operations the monitor replaces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <tuple>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/fake_path.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/recording_writer.h"
#include "monitor/cmonitor_object.h"
#include "tests/support/fake_point.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "tests/support/plugin_library.h"
#include "tests/support/test_display_object.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::FakePath;
using hostkit::fakes::MemoryConfig;
using hostkit::fakes::RecordingWriter;

namespace {

using testing::DoAll;
using testing::InvokeWithoutArgs;
using testing::Return;
using testing::StrictMock;

// Distinct arguments, so that a swapped pair is seen.
const int32_t kA = 101;
// Negative where its neighbours are positive, so a forwarder that changes the sign is seen too.
const int32_t kB = -202;
const int32_t kC = 303;

// One forwarder: how to call it, and the handler call it must make. `during` runs inside the
// handler call, before the handler answers.
struct Forwarder {
    // Becomes part of a gtest case name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // A plain function pointer, so a row's lambda can capture nothing. Taking the interface lets
    // the same row drive a TestDisplayObject and a CMonitorObject.
    VBOOL (*call)(IDisplayObject& object);
    // Must run before `call`, because a strict handler fails on a call that nobody expected yet.
    // `during` is a std::function because some tests pass a lambda that captures the object.
    void (*expect)(MockHandler& handler, VBOOL answer, std::function<void()> during);
};

// One row per event. The parameterised tests and the two loops over the table pick up a new row by
// themselves.
const Forwarder kForwarders[] = {
    {"HandleEventA", [](IDisplayObject& o) { return o.HandleEventA(kA, kB, kC); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         // DoAll runs its actions in order and returns the value of the last, so `during` has
         // finished before the answer goes back. InvokeWithoutArgs lets one `during` type serve
         // events with one, two or three arguments.
         EXPECT_CALL(h, OnEventA(kA, kB, kC)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
    {"HandleEventB", [](IDisplayObject& o) { return o.HandleEventB(kA, kB); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         EXPECT_CALL(h, OnEventB(kA, kB)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
    {"HandleEventC", [](IDisplayObject& o) { return o.HandleEventC(kA); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         EXPECT_CALL(h, OnEventC(kA)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
    {"HandleEventD", [](IDisplayObject& o) { return o.HandleEventD(kA, kB); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         EXPECT_CALL(h, OnEventD(kA, kB)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
    {"HandleEventE", [](IDisplayObject& o) { return o.HandleEventE(kA, kB); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         EXPECT_CALL(h, OnEventE(kA, kB)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
    {"HandleEventF", [](IDisplayObject& o) { return o.HandleEventF(kA, kB); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         EXPECT_CALL(h, OnEventF(kA, kB)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
    {"HandleEventG", [](IDisplayObject& o) { return o.HandleEventG(kA, kB); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         EXPECT_CALL(h, OnEventG(kA, kB)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
    {"HandleEventH", [](IDisplayObject& o) { return o.HandleEventH(kA, kB); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         EXPECT_CALL(h, OnEventH(kA, kB)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
    {"HandleEventI", [](IDisplayObject& o) { return o.HandleEventI(kA, kB); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         EXPECT_CALL(h, OnEventI(kA, kB)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
    {"HandleEventJ", [](IDisplayObject& o) { return o.HandleEventJ(kA); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
         EXPECT_CALL(h, OnEventJ(kA)).WillOnce(DoAll(InvokeWithoutArgs(during), Return(answer)));
     }},
};

// Stands in for `during` when nothing should happen. An empty std::function would not do, since
// calling it throws std::bad_function_call.
void Nothing() {}

// Each parameter is a table row paired with the answer the handler gives: ten rows by two answers
// make 20 cases for each TEST_P.
class ForwarderTest : public testing::TestWithParam<std::tuple<Forwarder, VBOOL>> {
protected:
    const Forwarder& Row() const { return std::get<0>(GetParam()); }
    VBOOL Answer() const { return std::get<1>(GetParam()); }

    // A fixture member, so it outlives the objects made in the test bodies. Its expectations are
    // checked when it is destroyed, after the body has ended.
    StrictMock<MockHandler> handler;
};

// A strict handler fails on any other handler operation, and on a second call.
TEST_P(ForwarderTest, ReachesItsHandlerOperationOnceWithItsArgumentsInOrder) {
    TestDisplayObject object;
    object.SetHandler(&handler);
    Row().expect(handler, Answer(), Nothing);

    // Since every row runs with both 1 and 0, a forwarder that returned a constant instead of the
    // handler's answer would fail one of the two cases.
    EXPECT_EQ(Row().call(object), Answer());
}

// The object touches nothing of its own after the handler returns.
TEST_P(ForwarderTest, TheHandlerMayDestroyTheObjectDuringTheCall) {
    // On the heap, because the handler's action deletes it. The test must not delete it again.
    TestDisplayObject* object = new TestDisplayObject;
    object->SetHandler(&handler);
    // Counted after the object is made, so a count of live - 1 later means that exactly this one
    // object has gone.
    int live = TestDisplayObject::LiveCount();
    Row().expect(handler, Answer(), [object] { delete object; });

    // The object is already freed when the handler's answer travels back through the forwarder, so
    // the answer must reach the caller without another read of a member.
    EXPECT_EQ(Row().call(*object), Answer());
    EXPECT_EQ(TestDisplayObject::LiveCount(), live - 1);
}

// Builds names such as HandleEventA_True and HandleEventA_False. The answer has to be in the name,
// or both cases of a row would share one and gtest rejects duplicates.
std::string ForwarderCaseName(const testing::TestParamInfo<std::tuple<Forwarder, VBOOL>>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_True" : "_False");
}

INSTANTIATE_TEST_SUITE_P(Events, ForwarderTest,
                         testing::Combine(testing::ValuesIn(kForwarders), testing::Values(VBOOL{1}, VBOOL{0})),
                         ForwarderCaseName);

TEST(DisplayObjectEvents, WithoutAHandlerEveryForwarderAnswersTrue) {
    TestDisplayObject object;
    for (const Forwarder& row : kForwarders) {
        // The handler tests also use the answer 0, so this 1 is the forwarder's own default and
        // not something passed on.
        EXPECT_EQ(row.call(object), 1) << row.name;
    }
}

TEST(DisplayObjectEvents, TheMonitorForwardsEveryEventToItsHandler) {
    StrictMock<MockHandler> handler;
    CMonitorObject* monitor = new CMonitorObject;
    IMonitorObject* host = monitor;
    for (const Forwarder& row : kForwarders) {
        EXPECT_EQ(row.call(*host), 1) << row.name << " without a handler";
    }
    host->SetHandler(&handler);
    for (const Forwarder& row : kForwarders) {
        // The answer is 0 because the loop above got 1 without a handler: a 0 can only have come
        // from the handler. Each expectation is set just before its call, so a row that reached
        // another row's operation would fail at once.
        row.expect(handler, 0, Nothing);
        EXPECT_EQ(row.call(*host), 0) << row.name;
    }
    delete monitor;
}

TEST(DisplayObjectDefaults, SaveWritesNothingAndAnswersTrue) {
    TestDisplayObject object;
    IDisplayObject& display = object;
    RecordingWriter writer;

    EXPECT_EQ(display.Save(&writer), 1);
    // A null writer is accepted because the default Save has nothing to write and so no need of
    // it.
    EXPECT_EQ(display.Save(nullptr), 1);

    EXPECT_TRUE(writer.Calls().empty());
}

TEST(DisplayObjectDefaults, GetChangeReportIsNull) {
    TestDisplayObject object;
    IDisplayObject& display = object;

    EXPECT_EQ(display.GetChangeReport(), nullptr);
}

// A display object with both link lists loaded and a few fields set, for the disposal cases.
class DisposalTest : public testing::Test {
protected:
    void SetUp() override {
        // The section is the full name that Prepare gives the object: type "sprite" and name
        // "ship" make "sprite.ship". If either changes, the lists are no longer found.
        config.File().SetList("sprite.ship", "_linktopath", {"route", "other"});
        config.File().SetList("sprite.ship", "_linktopoint", {"dock", "gate", "pier"});
        // Only "route" and "dock" are known to the owner. "other", "gate" and "pier" stay
        // unresolved, yet they count as links: the tests expect 2 paths and 3 points.
        owner.AddPath("route", &route);
        owner.AddObject(VORN_TYPE_POINT, "dock", &dock);
    }

    // The order matters. The link lists are read through the owner's store, from the section named
    // by type and name, so all three must be set before the two loads.
    void Prepare(IDisplayObject& object) {
        object.SetOwner(&owner);
        object.SetType("sprite", 7);
        object.SetName("ship");
        object.SetSize(10, 20);
        object.LoadPathLinks();
        object.LoadPointLinks();
    }

    MemoryConfig config;
    // Declared after `config`, whose address it takes, so the store is built first and destroyed
    // last.
    FakeOwner owner{&config};
    FakePath route{10000};
    FakePoint dock{11, 22};
    StrictMock<MockHandler> handler;
};

TEST_F(DisposalTest, WithAHandlerTheHandlerDecidesAndTheObjectStaysAsItWas) {
    TestDisplayObject object;
    IDisplayObject& display = object;
    Prepare(display);
    display.SetHandler(&handler);
    // Puts the object on the route, so that the checks below compare a state that a reset would
    // visibly change. The strict handler also shows that starting at 0 makes no handler call.
    display.StartMotion(0);
    int live = TestDisplayObject::LiveCount();
    // With no action given, the mock does nothing, so the object has to survive Dispose and remain
    // owned by this test.
    EXPECT_CALL(handler, DisposeObject());

    display.Dispose();

    EXPECT_EQ(TestDisplayObject::LiveCount(), live);
    EXPECT_STREQ(display.GetFullName(), "sprite.ship");
    EXPECT_EQ(display.GetPathCount(), 2);
    EXPECT_EQ(display.GetPointCount(), 3);
    EXPECT_EQ(display.GetPathIndex(), 0);
    EXPECT_EQ(display.GetPointIndex(), 0);
    EXPECT_EQ(display.GetCurrentPath(), &route);
    EXPECT_EQ(display.IsMoving(), 1);
    // Compared with what the path itself gives at 0, so the check does not depend on how FakePath
    // computes its places.
    EXPECT_EQ(display.GetX(), route.PlaceAt(0).x);
    EXPECT_EQ(display.GetY(), route.PlaceAt(0).y);
    EXPECT_EQ(display.GetWidth(), 10);
    EXPECT_EQ(display.GetPath(0), &route);
}

TEST_F(DisposalTest, WithAHandlerThatDestroysTheObjectNothingTouchesItAfterwards) {
    TestDisplayObject* object = new TestDisplayObject;
    Prepare(*object);
    object->SetHandler(&handler);
    int live = TestDisplayObject::LiveCount();
    // The delete happens inside Dispose, which then has to return without using the object. If
    // Dispose also deleted it, the object would be freed twice.
    EXPECT_CALL(handler, DisposeObject()).WillOnce(InvokeWithoutArgs([object] { delete object; }));

    object->Dispose();

    EXPECT_EQ(TestDisplayObject::LiveCount(), live - 1);
}

// Leak-free under the sanitizer build: the link lists and their entries go with the object.
TEST_F(DisposalTest, WithoutAHandlerTheObjectDestroysItself) {
    TestDisplayObject* object = new TestDisplayObject;
    Prepare(*object);
    // Makes sure that there are link entries to free. With empty lists a leak of them could not
    // show.
    ASSERT_EQ(object->GetPointCount(), 3);
    int live = TestDisplayObject::LiveCount();

    static_cast<IDisplayObject*>(object)->Dispose();

    EXPECT_EQ(TestDisplayObject::LiveCount(), live - 1);
}

TEST_F(DisposalTest, TheHandlerMayDestroyTheObjectFromItsTick) {
    TestDisplayObject* object = new TestDisplayObject;
    Prepare(*object);
    object->SetHandler(&handler);
    // Started before the expectation is set, so the only handler call this test allows is the
    // later OnTick.
    object->StartMotion(0);
    int live = TestDisplayObject::LiveCount();
    EXPECT_CALL(handler, OnTick(500)).WillOnce(DoAll(InvokeWithoutArgs([object] { delete object; }), Return(0)));

    EXPECT_EQ(static_cast<IDisplayObject*>(object)->Tick(500), 0);
    EXPECT_EQ(TestDisplayObject::LiveCount(), live - 1);
}

TEST_F(DisposalTest, TheHandlerMayDestroyTheObjectWhenStartMotionFinishesThePath) {
    TestDisplayObject* object = new TestDisplayObject;
    Prepare(*object);
    // Set after Prepare but before StartMotion, which is the call that has to see it.
    route.SetDuration(20000);
    object->SetHandler(&handler);
    int live = TestDisplayObject::LiveCount();
    EXPECT_CALL(handler, OnPathFinished()).WillOnce(InvokeWithoutArgs([object] { delete object; }));

    // The path finishes inside StartMotion itself, so the handler deletes the object while that
    // call is still running. It must still answer 1 afterwards.
    EXPECT_EQ(static_cast<IDisplayObject*>(object)->StartMotion(1), 1);
    EXPECT_EQ(TestDisplayObject::LiveCount(), live - 1);
}

// The monitor's Dispose: without a handler the whole monitor goes, its image object included.
TEST_F(DisposalTest, AMonitorWithoutAHandlerDestroysItselfCompletely) {
    ControllerProbe controller;
    // Taken before the monitor exists, so the test compares differences and images held elsewhere
    // do not disturb it.
    int32_t images = controller.LiveImages();
    CMonitorObject* monitor = new CMonitorObject;
    IMonitorObject* host = monitor;
    EXPECT_EQ(controller.LiveImages(), images + 1);
    // The monitor's full name is "monitor.monitor" without SetType or SetName, so this test skips
    // Prepare and fills that section instead.
    config.File().SetList("monitor.monitor", "_linktopath", {"route", "other"});
    config.File().SetList("monitor.monitor", "_linktopoint", {"dock", "gate"});
    host->SetOwner(&owner);
    host->LoadPathLinks();
    host->LoadPointLinks();
    ASSERT_EQ(host->GetPathCount(), 2);
    ASSERT_EQ(host->GetPointCount(), 2);

    host->Dispose();

    EXPECT_EQ(controller.LiveImages(), images);
}

TEST_F(DisposalTest, AMonitorWithAHandlerIsHandedToIt) {
    ControllerProbe controller;
    int32_t images = controller.LiveImages();
    CMonitorObject* monitor = new CMonitorObject;
    IMonitorObject* host = monitor;
    host->SetHandler(&handler);
    // The mock only records the call. The monitor and its image must therefore still be there
    // after Dispose, and the test deletes the monitor itself.
    EXPECT_CALL(handler, DisposeObject());

    host->Dispose();

    EXPECT_EQ(controller.LiveImages(), images + 1);
    EXPECT_STREQ(host->GetFullName(), "monitor.monitor");
    delete monitor;
    EXPECT_EQ(controller.LiveImages(), images);
}

TEST(MonitorReserved, ChangesNothingAndCallsNothing) {
    StrictMock<MockHandler> handler;
    // Both mocks are strict and declared before the monitor is made. They outlive it, and a call
    // to either from the setters, Reserved or the destructor would fail the test.
    StrictMock<MockCanvas> canvas;
    CMonitorObject* monitor = new CMonitorObject;
    IMonitorObject* host = monitor;
    host->SetHandler(&handler);
    host->SetPosition(5, 6);
    host->SetCanvas(&canvas);
    // The size is read rather than written down, so the test holds whatever size a new monitor
    // has.
    int32_t width = host->GetWidth();
    int32_t height = host->GetHeight();

    // Covers zero, both signs and both ends of the int32_t range. The state is checked once after
    // all five calls.
    for (int32_t value : {0, 1, -1, INT32_MAX, INT32_MIN}) host->Reserved(value);

    EXPECT_EQ(host->GetX(), 5);
    EXPECT_EQ(host->GetY(), 6);
    EXPECT_EQ(host->GetWidth(), width);
    EXPECT_EQ(host->GetHeight(), height);
    EXPECT_STREQ(host->GetFullName(), "monitor.monitor");
    delete monitor;
}

}  // namespace

// Event forwarding and disposal of the monitor the plug-in hands out: each of its ten event
// forwarders reaches the handler, Dispose hands the monitor to its handler or destroys it, and a
// handler may end the monitor (KillInterface) during any call that reaches it. Whether a monitor
// is still alive is read from the checking controller's count of live image objects: each monitor
// holds one from its creation to its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/fake_path.h"
#include "hostkit/fakes/fake_point.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/objects/controller_probe.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"
#include "hostkit/validate/cases/host_mocks.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::FakePath;
using hostkit::fakes::FakePoint;
using hostkit::fakes::MemoryConfig;
using hostkit::objects::ControllerProbe;

namespace {

using testing::DoAll;
using testing::InvokeWithoutArgs;
using testing::Return;
using testing::StrictMock;

// Distinct arguments, so that a swapped pair is seen.
const int32_t kA = 101;
const int32_t kB = -202;
const int32_t kC = 303;

// One forwarder: how to call it, and the handler call it must make. `during` runs inside the
// handler call, before the handler answers.
struct Forwarder {
    const char* name;
    VBOOL (*call)(IDisplayObject& object);
    void (*expect)(MockHandler& handler, VBOOL answer, std::function<void()> during);
};

void PrintTo(const Forwarder& row, std::ostream* out) { *out << row.name; }

const Forwarder kForwarders[] = {
    {"HandleEventA", [](IDisplayObject& o) { return o.HandleEventA(kA, kB, kC); },
     [](MockHandler& h, VBOOL answer, std::function<void()> during) {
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

void Nothing() {}

// A monitor of the plug-in under test, which a case may end early (End) from inside a host call;
// the probe counts the live image objects, one per monitor.
class LiveMonitor {
public:
    LiveMonitor() : monitor(cases::NewMonitor()) {}
    ~LiveMonitor() { cases::KillMonitor(monitor); }
    // Ends the monitor as a host does; the case no longer holds it.
    void End() {
        cases::KillMonitor(monitor);
        monitor = nullptr;
    }
    // The monitor ended itself (Dispose without a handler): nothing is left to kill.
    void Forget() { monitor = nullptr; }

    IMonitorObject* monitor;
};

class ObjectEventForwarding : public testing::TestWithParam<std::tuple<Forwarder, VBOOL>> {
protected:
    void SetUp() override { ASSERT_NE(live.monitor, nullptr) << "the plug-in made no monitor"; }
    const Forwarder& Row() const { return std::get<0>(GetParam()); }
    VBOOL Answer() const { return std::get<1>(GetParam()); }

    ControllerProbe probe;
    StrictMock<MockHandler> handler;
    LiveMonitor live;
};

// A strict handler fails on any other handler operation, and on a second call.
TEST_P(ObjectEventForwarding, ReachesItsHandlerOperationOnceWithItsArgumentsInOrder) {
    live.monitor->SetHandler(&handler);
    Row().expect(handler, Answer(), Nothing);

    EXPECT_EQ(Row().call(*live.monitor), Answer());
}

// The monitor touches nothing of its own after the handler returns.
TEST_P(ObjectEventForwarding, TheHandlerMayDestroyTheObjectDuringTheCall) {
    IMonitorObject* monitor = live.monitor;
    monitor->SetHandler(&handler);
    int32_t images = probe.LiveImages();
    Row().expect(handler, Answer(), [this] { live.End(); });

    EXPECT_EQ(Row().call(*monitor), Answer());
    EXPECT_EQ(probe.LiveImages(), images - 1);
}

std::string ForwarderCaseName(const testing::TestParamInfo<std::tuple<Forwarder, VBOOL>>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_True" : "_False");
}

INSTANTIATE_TEST_SUITE_P(Events, ObjectEventForwarding,
                         testing::Combine(testing::ValuesIn(kForwarders), testing::Values(VBOOL{1}, VBOOL{0})),
                         ForwarderCaseName);

TEST(ObjectEvents, WithoutAHandlerEveryForwarderAnswersTrueAndWithOneTheHandlerAnswers) {
    StrictMock<MockHandler> handler;
    LiveMonitor live;
    ASSERT_NE(live.monitor, nullptr);
    IMonitorObject* host = live.monitor;
    for (const Forwarder& row : kForwarders) {
        EXPECT_EQ(row.call(*host), 1) << row.name << " without a handler";
    }
    host->SetHandler(&handler);
    for (const Forwarder& row : kForwarders) {
        row.expect(handler, 0, Nothing);
        EXPECT_EQ(row.call(*host), 0) << row.name;
    }
}

// A monitor with both link lists loaded and a few fields set, for the disposal cases.
class ObjectDisposal : public testing::Test {
protected:
    void SetUp() override {
        config.File().SetList("sprite.ship", "_linktopath", {"route", "other"});
        config.File().SetList("sprite.ship", "_linktopoint", {"dock", "gate", "pier"});
        owner.AddPath("route", &route);
        owner.AddObject(VORN_TYPE_POINT, "dock", &dock);
        images = probe.LiveImages();
        ASSERT_GE(images, 0) << "the controller in the check's folder has no count of live images";
    }

    // Makes the monitor; the count of live images goes up by its one.
    IMonitorObject* Make() {
        live = std::make_unique<LiveMonitor>();
        EXPECT_EQ(probe.LiveImages(), images + 1);
        return live->monitor;
    }
    void Prepare(IDisplayObject& object) {
        object.SetOwner(&owner);
        object.SetType("sprite", 7);
        object.SetName("ship");
        object.SetSize(10, 20);
        object.LoadPathLinks();
        object.LoadPointLinks();
    }

    ControllerProbe probe;
    MemoryConfig config;
    FakeOwner owner{&config};
    FakePath route{10000};
    FakePoint dock{11, 22};
    StrictMock<MockHandler> handler;
    int32_t images = 0;
    std::unique_ptr<LiveMonitor> live;
};

TEST_F(ObjectDisposal, WithAHandlerTheHandlerDecidesAndTheObjectStaysAsItWas) {
    IMonitorObject* monitor = Make();
    ASSERT_NE(monitor, nullptr);
    IDisplayObject& display = *monitor;
    Prepare(display);
    display.SetHandler(&handler);
    display.StartMotion(0);
    EXPECT_CALL(handler, DisposeObject());

    display.Dispose();

    EXPECT_EQ(probe.LiveImages(), images + 1);
    EXPECT_STREQ(display.GetFullName(), "sprite.ship");
    EXPECT_EQ(display.GetPathCount(), 2);
    EXPECT_EQ(display.GetPointCount(), 3);
    EXPECT_EQ(display.GetPathIndex(), 0);
    EXPECT_EQ(display.GetPointIndex(), 0);
    EXPECT_EQ(display.GetCurrentPath(), &route);
    EXPECT_EQ(display.IsMoving(), 1);
    EXPECT_EQ(display.GetX(), route.PlaceAt(0).x);
    EXPECT_EQ(display.GetY(), route.PlaceAt(0).y);
    EXPECT_EQ(display.GetWidth(), 10);
    EXPECT_EQ(display.GetPath(0), &route);
}

TEST_F(ObjectDisposal, WithAHandlerThatDestroysTheObjectNothingTouchesItAfterwards) {
    IMonitorObject* monitor = Make();
    ASSERT_NE(monitor, nullptr);
    Prepare(*monitor);
    monitor->SetHandler(&handler);
    EXPECT_CALL(handler, DisposeObject()).WillOnce(InvokeWithoutArgs([this] { live->End(); }));

    monitor->Dispose();

    EXPECT_EQ(probe.LiveImages(), images);
}

// Leak-free under the sanitizer build: the link lists and their entries go with the monitor, and
// so does its image object.
TEST_F(ObjectDisposal, WithoutAHandlerTheMonitorDestroysItselfCompletely) {
    IMonitorObject* monitor = Make();
    ASSERT_NE(monitor, nullptr);
    Prepare(*monitor);
    ASSERT_EQ(monitor->GetPathCount(), 2);
    ASSERT_EQ(monitor->GetPointCount(), 3);

    live->Forget();
    monitor->Dispose();

    EXPECT_EQ(probe.LiveImages(), images);
}

TEST_F(ObjectDisposal, TheHandlerMayDestroyTheObjectWhenStartMotionFinishesThePath) {
    IMonitorObject* monitor = Make();
    ASSERT_NE(monitor, nullptr);
    Prepare(*monitor);
    route.SetDuration(20000);
    monitor->SetHandler(&handler);
    EXPECT_CALL(handler, OnPathFinished()).WillOnce(InvokeWithoutArgs([this] { live->End(); }));

    EXPECT_EQ(monitor->StartMotion(1), 1);
    EXPECT_EQ(probe.LiveImages(), images);
}

TEST_F(ObjectDisposal, AMonitorWithAHandlerIsHandedToIt) {
    IMonitorObject* host = Make();
    ASSERT_NE(host, nullptr);
    host->SetHandler(&handler);
    EXPECT_CALL(handler, DisposeObject());

    host->Dispose();

    EXPECT_EQ(probe.LiveImages(), images + 1);
    EXPECT_STREQ(host->GetFullName(), "monitor.monitor");
    live->End();
    EXPECT_EQ(probe.LiveImages(), images);
}

TEST(ObjectReserved, ChangesNothingAndCallsNothing) {
    StrictMock<MockHandler> handler;
    StrictMock<MockCanvas> canvas;
    LiveMonitor live;
    ASSERT_NE(live.monitor, nullptr);
    IMonitorObject* host = live.monitor;
    host->SetHandler(&handler);
    host->SetPosition(5, 6);
    host->SetCanvas(&canvas);
    int32_t width = host->GetWidth();
    int32_t height = host->GetHeight();

    for (int32_t value : {0, 1, -1, INT32_MAX, INT32_MIN}) host->Reserved(value);

    EXPECT_EQ(host->GetX(), 5);
    EXPECT_EQ(host->GetY(), 6);
    EXPECT_EQ(host->GetWidth(), width);
    EXPECT_EQ(host->GetHeight(), height);
    EXPECT_STREQ(host->GetFullName(), "monitor.monitor");
}

}  // namespace

VORN_CASE_GROUP(kObjectEvents, "object-events", 2, "ObjectEventForwarding:ObjectEvents:ObjectReserved",
                validate::HostFolder::kCheckingController);
VORN_CASE_GROUP(kObjectDispose, "object-dispose", 2, "ObjectDisposal", validate::HostFolder::kCheckingController);

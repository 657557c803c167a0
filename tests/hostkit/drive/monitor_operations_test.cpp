// The operation table that the random drivers share, run on a linked-in monitor through its raw
// slots (the validator runs it on a loaded library's): every slot runs with a driver's choices and passes its checks;
// an operation that needs an owner waits for one; and the checks fail where the monitor and the driver's host disagree.
#include "hostkit/drive/monitor_operations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/recording_writer.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "tests/support/monitor_fixture.h"

namespace {

using hostkit::drive::Argument;
using hostkit::drive::Role;
using hostkit::fakes::FakeOwner;
using hostkit::slots::MonitorSlot;
using ::testing::_;
using ::testing::NiceMock;

// A driver with fixed, sound choices: small numbers, index 0, one text, the host's objects, no
// path and no region.
class FixedDriver final : public hostkit::drive::Driver {
public:
    FixedDriver() {
        ON_CALL(handler, DisposeObject()).WillByDefault([this] { ++disposals; });
    }

    Argument Make(Role role, void*) override {
        made.push_back(role);
        Argument argument;
        if (hostkit::drive::IsText(role)) {
            argument.pointer = const_cast<char*>(kText);
            argument.text = kText;
            return argument;
        }
        switch (role) {
            case Role::kFlag:
                argument.number = 1;
                break;
            case Role::kNumber:
            case Role::kTypeId:
                argument.number = 7;
                break;
            case Role::kOwner:
                argument.pointer = ownerSet ? static_cast<IObjectOwner*>(&owner) : nullptr;
                break;
            case Role::kCanvas:
                argument.pointer = static_cast<ICanvas*>(&canvas);
                break;
            case Role::kHandler:
                argument.pointer = handlerSet ? static_cast<IObjectHandler*>(&handler) : nullptr;
                break;
            case Role::kWriter:
                argument.pointer = static_cast<IConfigWriter*>(&writer);
                break;
            default:
                argument.number = 0;
                break;
        }
        return argument;
    }
    void Fail(const std::string& what) override { throw std::runtime_error(what); }
    bool OwnerSet() const override { return ownerSet; }
    bool HandlerSet() const override { return handlerSet; }
    VBOOL HandlerAnswer() const override { return claimedAnswer; }
    int Disposals() const override { return disposals; }
    void DisposeWithoutHandler() override { ++endedWithoutHandler; }
    void ReleaseReport(char* report) override { HeapFree(GetProcessHeap(), 0, report); }
    void Before(MonitorSlot slot, void*) override { before.insert(hostkit::slots::Index(slot)); }
    void After(MonitorSlot slot, void*, const std::vector<Argument>&) override {
        after.insert(hostkit::slots::Index(slot));
    }

    static constexpr const char* kText = "North";
    hostkit::fakes::MemoryConfig config;
    FakeOwner owner{&config};
    NiceMock<MockCanvas> canvas;
    NiceMock<MockHandler> handler;
    hostkit::fakes::RecordingWriter writer;
    bool ownerSet = true;
    bool handlerSet = true;
    // The mock handler answers every event with 0.
    VBOOL claimedAnswer = 0;
    int disposals = 0;
    int endedWithoutHandler = 0;
    std::vector<Role> made;
    std::set<int> before;
    std::set<int> after;
};

class MonitorOperationsTest : public MonitorTest {
protected:
    void* Object() { return static_cast<IMonitorObject*>(monitor.get()); }
    void Run(MonitorSlot slot, hostkit::drive::Driver& driver) { hostkit::drive::RunOperation(slot, Object(), driver); }
    void RunEach(hostkit::drive::Driver& driver) {
        for (int slot = 0; slot < static_cast<int>(hostkit::slots::SlotCount<MonitorSlot>()); ++slot) {
            SCOPED_TRACE(hostkit::slots::NameOf(static_cast<MonitorSlot>(slot)));
            Run(static_cast<MonitorSlot>(slot), driver);
        }
    }
};

TEST_F(MonitorOperationsTest, EverySlotRunsAndHoldsWithSoundChoices) {
    FixedDriver driver;
    EXPECT_CALL(driver.handler, DisposeObject()).Times(1);
    monitor->SetOwner(&driver.owner);
    ASSERT_NO_THROW(RunEach(driver));
    EXPECT_EQ(driver.before.size(), hostkit::slots::SlotCount<MonitorSlot>());
    EXPECT_EQ(driver.after.size(), hostkit::slots::SlotCount<MonitorSlot>());
    EXPECT_EQ(driver.disposals, 1);
    EXPECT_EQ(driver.endedWithoutHandler, 0);
    // The table's argument roles follow the slot table: SetType makes a text and a type id.
    driver.made.clear();
    Run(MonitorSlot::SetType, driver);
    EXPECT_EQ(driver.made, (std::vector<Role>{Role::kText, Role::kTypeId}));
    EXPECT_STREQ(monitor->GetTypeName(), FixedDriver::kText);
}

TEST_F(MonitorOperationsTest, AnOperationThatNeedsAnOwnerWaitsForOne) {
    FixedDriver driver;
    driver.ownerSet = false;
    for (MonitorSlot slot : {MonitorSlot::Load, MonitorSlot::LoadPathLinks, MonitorSlot::SelectPath,
                             MonitorSlot::GetChangeReport, MonitorSlot::LoadBounds}) {
        EXPECT_TRUE(hostkit::drive::NeedsOwner(slot)) << hostkit::slots::NameOf(slot);
        Run(slot, driver);
    }
    EXPECT_TRUE(driver.made.empty());
    EXPECT_TRUE(driver.before.empty());
    EXPECT_FALSE(hostkit::drive::NeedsOwner(MonitorSlot::SetTitle));
}

TEST_F(MonitorOperationsTest, AnEventAnswerOtherThanTheHostsFailsNamingTheOperation) {
    FixedDriver driver;
    monitor->SetHandler(&driver.handler);
    driver.claimedAnswer = 1;
    try {
        Run(MonitorSlot::HandleEventB, driver);
        ADD_FAILURE() << "expected the answer check to fail";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "HandleEventB's answer");
    }
}

TEST_F(MonitorOperationsTest, DisposeWithoutAHandlerIsLeftToTheDriver) {
    FixedDriver driver;
    driver.handlerSet = false;
    Run(MonitorSlot::Dispose, driver);
    EXPECT_EQ(driver.endedWithoutHandler, 1);
    // The monitor lives on: the driver ends it as it chooses.
    EXPECT_STREQ(monitor->GetName(), VORN_MONITOR_NAME);
}

}  // namespace

// The three exported entry points, called through the loaded library as a host calls them.
#include <gtest/gtest.h>
#include <stdint.h>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"

namespace {

// Each test calls the plug-in through its exported function pointers. A failed assertion in SetUp
// keeps the test body from running, so a missing export is reported instead of called through
// null.
class PluginExports : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(plugin.module, nullptr);
        ASSERT_NE(plugin.getSupportedObjects, nullptr);
        ASSERT_NE(plugin.queryVornInterface, nullptr);
        ASSERT_NE(plugin.killInterface, nullptr);
    }
    const validate::PluginUnderTest& plugin = cases::Plugin();
};

// Differs from every value the calls are expected to write, so an output left alone can be told
// from one that was set.
const int32_t kUntouched = 0x5a5a5a5a;

}  // namespace

TEST_F(PluginExports, IndexMinusOneGivesTheTypeCountAndAcceptsNullOutputs) {
    // The index is both input and output: -1 goes in, and the number of types comes back in the
    // same variable.
    int32_t index = -1;
    EXPECT_EQ(plugin.getSupportedObjects(&index, nullptr, nullptr), 1);
    EXPECT_EQ(index, 1);
}

TEST_F(PluginExports, IndexZeroGivesTheMonitorType) {
    int32_t index = 0, typeId = kUntouched, value = kUntouched;
    EXPECT_EQ(plugin.getSupportedObjects(&index, &typeId, &value), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(typeId, 5);
    EXPECT_EQ(value, 1);
}

TEST_F(PluginExports, OtherIndexesWriteNothing) {
    // With one type, 1 is the first index past the end and -2 lies just below the count query; the
    // extremes would expose a range check that overflows.
    for (int32_t start : {1, -2, 2, 100, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(start);
        int32_t index = start, typeId = kUntouched, value = kUntouched;
        EXPECT_EQ(plugin.getSupportedObjects(&index, &typeId, &value), 0);
        EXPECT_EQ(index, start);
        EXPECT_EQ(typeId, kUntouched);
        EXPECT_EQ(value, kUntouched);
    }
}

TEST_F(PluginExports, QueryForAnotherTypeLeavesThePointerAlone) {
    for (int32_t typeId : {4, 0, 6, -5}) {
        SCOPED_TRACE(typeId);
        // Pointing at itself gives a known value that is not null, so even a null stored by a
        // refused query would show.
        void* object = &object;
        EXPECT_EQ(plugin.queryVornInterface(typeId, &object), 0);
        EXPECT_EQ(object, static_cast<void*>(&object));
    }
}

TEST_F(PluginExports, EachQueryMakesAnIndependentMonitor) {
    IMonitorObject* first = cases::NewMonitor();
    IMonitorObject* second = cases::NewMonitor();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Only the first monitor is edited; the second must still show its defaults, which shared
    // state would have changed.
    first->SetName("left");
    first->SetPosition(3, 4);
    first->SetTitle("Left title");
    EXPECT_STREQ(second->GetName(), "monitor");
    EXPECT_EQ(second->GetX(), 0);
    EXPECT_STREQ(second->GetTitle(), "");
    EXPECT_NE(first->GetImageObject(), second->GetImageObject());
    cases::KillMonitor(first);
    cases::KillMonitor(second);
}

TEST_F(PluginExports, KillAcceptsNullAndRefusesAnotherType) {
    EXPECT_EQ(plugin.killInterface(5, nullptr), 1);
    IMonitorObject* monitor = cases::NewMonitor();
    ASSERT_NE(monitor, nullptr);
    // A refused kill must return before it destroys anything, since the monitor is used again
    // below and ended only by the matching type 5.
    EXPECT_EQ(plugin.killInterface(4, monitor), 0);
    // Still alive and usable after the refused kill.
    monitor->SetName("alive");
    EXPECT_STREQ(monitor->GetFullName(), "monitor.alive");
    EXPECT_EQ(plugin.killInterface(5, monitor), 1);
}

TEST_F(PluginExports, TheObjectPointerIsBothInterfaces) {
    IMonitorObject* monitor = cases::NewMonitor();
    ASSERT_NE(monitor, nullptr);
    IDisplayObject* display = monitor;
    // Converting to a base class may shift the address. Equal addresses mean that an untyped
    // pointer from the query serves as either interface.
    EXPECT_EQ(static_cast<void*>(display), static_cast<void*>(monitor));
    EXPECT_STREQ(display->GetFullName(), "monitor.monitor");
    cases::KillMonitor(monitor);
}

VORN_CASE_GROUP(kPluginExports, "plugin-exports", 1, "PluginExports");

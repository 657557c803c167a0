// The first thing a host does with the plug-in: make a monitor and end it.
#include <gtest/gtest.h>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"

TEST(Smoke, CreatesAndKillsAMonitor) {
    IMonitorObject* monitor = cases::NewMonitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_STREQ(monitor->GetFullName(), "monitor.monitor");
    cases::KillMonitor(monitor);
}

VORN_CASE_GROUP(kSmoke, "plugin-smoke", 1, "Smoke");

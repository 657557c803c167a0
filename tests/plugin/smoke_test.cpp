/*
 * Takes one monitor through its whole life, so loading, creation and destruction are checked
 * before anything finer.
 */
#include <gtest/gtest.h>

#include "tests/support/plugin_library.h"

TEST(Smoke, CreatesAndKillsAMonitor) {
    PluginLibrary plugin;
    ASSERT_TRUE(plugin.Loaded());
    IMonitorObject* monitor = plugin.Create();
    ASSERT_NE(monitor, nullptr);
    EXPECT_STREQ(monitor->GetFullName(), "monitor.monitor");
    EXPECT_TRUE(plugin.Kill(monitor));
}

/*
 * Each test takes a fresh PluginLoader through Load and then CreateMonitor, expecting separate
 * monitors from the real plug-in, and a false answer, a message and null monitors when Load is
 * given an unusable library.
 */
#include "hostkit/objects/plugin_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "hostkit/objects/module_paths.h"

using hostkit::objects::PluginLoader;

namespace {

TEST(PluginLoader, LoadsThePluginBesideTheProgramAndMakesMonitors) {
    hostkit::objects::PluginLoader loader;
    std::string error;
    ASSERT_TRUE(loader.Load(hostkit::objects::DefaultPluginPath(), &error)) << error;
    IMonitorObject* first = loader.CreateMonitor();
    IMonitorObject* second = loader.CreateMonitor();
    // A null here ends the test at once, because the checks below call through the first pointer.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both monitors are still alive here, so different addresses prove that the second call did
    // not hand out the first object again.
    EXPECT_NE(first, second);
    EXPECT_STREQ(first->GetFullName(), "monitor.monitor");
    EXPECT_EQ(first->GetTypeId(), VORN_TYPE_MONITOR);
    EXPECT_TRUE(loader.DestroyMonitor(first));
    EXPECT_TRUE(loader.DestroyMonitor(second));
}

TEST(PluginLoader, ReportsALibraryThatDoesNotLoad) {
    hostkit::objects::PluginLoader loader;
    std::string error;
    const std::string missing = hostkit::objects::ExecutableFolder() + "no-such-plugin.dll";
    EXPECT_FALSE(loader.Load(missing, &error));
    // The whole message is compared, so it must quote the path exactly as it was passed in.
    EXPECT_EQ(error, "cannot load the plug-in '" + missing + "'");
    EXPECT_EQ(loader.CreateMonitor(), nullptr);
}

TEST(PluginLoader, ReportsALibraryWithoutThePluginExports) {
    // The controller library loads, but it is no plug-in.
    hostkit::objects::PluginLoader loader;
    std::string error;
    EXPECT_FALSE(loader.Load(hostkit::objects::ControllerPath(), &error));
    // Only this part of the message is fixed; the wording around it may change without failing the
    // test.
    EXPECT_NE(error.find("is not a Vorn plug-in"), std::string::npos) << error;
    EXPECT_EQ(loader.CreateMonitor(), nullptr);
}

}  // namespace

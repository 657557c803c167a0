// Construction and destruction of a monitor with the reference controller: the image object it
// asks for, the library references it holds and returns.
#include <gtest/gtest.h>

#include "tests/support/plugin_library.h"

namespace {

// Each test gets its own fixture object and with it its own loaded plug-in. The ASSERT in SetUp
// stops a test whose library did not load before its body calls Create.
class MonitorLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(plugin.Loaded()); }
    PluginLibrary plugin;
};

}  // namespace

// Reads a monitor that has no owner and has loaded nothing, so these are the constructor's values.
// With width and height 0 even the point (0, 0) lies outside the bounds.
TEST_F(MonitorLifecycleTest, NewMonitorHasItsDefaults) {
    IMonitorObject* monitor = plugin.Create();
    ASSERT_NE(monitor, nullptr);
    EXPECT_STREQ(monitor->GetName(), "monitor");
    EXPECT_STREQ(monitor->GetTypeName(), "monitor");
    EXPECT_STREQ(monitor->GetFullName(), "monitor.monitor");
    EXPECT_EQ(monitor->GetTypeId(), 5);
    EXPECT_EQ(monitor->GetX(), 0);
    EXPECT_EQ(monitor->GetY(), 0);
    EXPECT_EQ(monitor->GetWidth(), 0);
    EXPECT_EQ(monitor->GetHeight(), 0);
    EXPECT_EQ(monitor->GetPathIndex(), -1);
    EXPECT_EQ(monitor->GetPointIndex(), -1);
    EXPECT_EQ(monitor->GetPathValue(), 1000);
    EXPECT_EQ(monitor->HasPath(), 0);
    EXPECT_EQ(monitor->IsMoving(), 0);
    EXPECT_EQ(monitor->GetLayerCount(), 0);
    EXPECT_EQ(monitor->GetSceneCount(), 0);
    EXPECT_EQ(monitor->GetRegion(), nullptr);
    EXPECT_EQ(monitor->PointInBounds(0, 0), 0);
    EXPECT_EQ(monitor->PointInBounds(0, -1), 0);
    EXPECT_STREQ(monitor->GetTitle(), "");
    EXPECT_STREQ(monitor->GetTable(), "");
    EXPECT_EQ(monitor->GetFirstFlag(), 1);
    EXPECT_EQ(monitor->GetSecondFlag(), 0);
    EXPECT_EQ(monitor->GetThirdFlag(), 0);
    EXPECT_STREQ(monitor->GetTagText(), "");
    EXPECT_NE(monitor->GetImageObject(), nullptr);
    plugin.Kill(monitor);
}

// Compares counts relative to `before`, so images that already exist do not matter. Type 4 is the
// image's id; the monitor's own is 5.
TEST_F(MonitorLifecycleTest, ImageObjectIsMadeAndReturnedWithTypeFour) {
    ControllerProbe probe;
    const int32_t before = probe.LiveImages();
    IMonitorObject* monitor = plugin.Create();
    ASSERT_NE(monitor, nullptr);
    IImageObject* image = monitor->GetImageObject();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(probe.LiveImages(), before + 1);
    EXPECT_TRUE(plugin.Kill(monitor));
    EXPECT_EQ(probe.LiveImages(), before);
    IImageObject* destroyed = nullptr;
    // Starts at 0, so the 4 expected below has to come from the probe.
    int32_t typeId = 0;
    probe.LastDestroyed(&destroyed, &typeId);
    // Compares addresses only: the image has been destroyed by now and must not be called.
    EXPECT_EQ(destroyed, image);
    EXPECT_EQ(typeId, 4);
}

// Makes no probe object and asks through the static IsLoaded, which is false before Create, true
// while the monitor lives and false again after Kill.
TEST_F(MonitorLifecycleTest, DestructionReleasesEveryControllerReference) {
    ASSERT_FALSE(ControllerProbe::IsLoaded());
    IMonitorObject* monitor = plugin.Create();
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(ControllerProbe::IsLoaded());
    plugin.Kill(monitor);
    EXPECT_FALSE(ControllerProbe::IsLoaded());
}

TEST_F(MonitorLifecycleTest, DisposeWithoutHandlerReleasesEveryControllerReference) {
    IMonitorObject* monitor = plugin.Create();
    ASSERT_NE(monitor, nullptr);
    monitor->AddScene("Dusk");
    monitor->AddSceneLayer(0, "Sea");
    monitor->SetLayerName(0, "Sea");
    // Dispose ends the monitor here in place of Kill, with no owner set; the pointer is not used
    // after it.
    monitor->Dispose();
    EXPECT_FALSE(ControllerProbe::IsLoaded());
}

TEST_F(MonitorLifecycleTest, TwoMonitorsHoldSeparateImagesAndReferences) {
    ControllerProbe probe;
    const int32_t before = probe.LiveImages();
    IMonitorObject* first = plugin.Create();
    IMonitorObject* second = plugin.Create();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Taken while both monitors live, because the image is used again after the first monitor has
    // gone.
    IImageObject* secondImage = second->GetImageObject();
    EXPECT_NE(first->GetImageObject(), secondImage);
    EXPECT_EQ(probe.LiveImages(), before + 2);
    plugin.Kill(first);
    EXPECT_EQ(probe.LiveImages(), before + 1);
    // The survivor's image object still works.
    probe.DefineImage("pier.png", 12, 34, RECT{0, 0, 12, 34});
    // Loads with neither canvas nor owner; the width 12 comes from the image defined through the
    // probe.
    EXPECT_EQ(secondImage->Load(nullptr, nullptr, "pier.png"), 1);
    EXPECT_EQ(secondImage->GetWidth(), 12);
    plugin.Kill(second);
    EXPECT_EQ(probe.LiveImages(), before);
}

TEST_F(MonitorLifecycleTest, DestroyingAMonitorWithScenesAndLayersFreesThem) {
    // Leak detection (native-asan, valgrind) proves the freeing; here the monitor with scenes,
    // some without names, and layer names at and beyond the count is destroyed.
    IMonitorObject* monitor = plugin.Create();
    ASSERT_NE(monitor, nullptr);
    monitor->AddScene("Day");
    monitor->AddScene("Night");
    // Scene 1 is "Night"; "Day" stays without layers, so both kinds of scene are destroyed.
    monitor->AddSceneLayer(1, "Sea");
    monitor->AddSceneLayer(1, "Sky");
    monitor->FindOrAddLayer("Sea");
    // Index 255 is the last slot of the name table, far beyond the count of 1, so destruction has
    // to free names past the count too.
    monitor->SetLayerName(255, "Edge");
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    EXPECT_TRUE(plugin.Kill(monitor));
    EXPECT_FALSE(ControllerProbe::IsLoaded());
}

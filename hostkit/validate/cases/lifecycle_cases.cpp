// Construction and destruction of a monitor with the reference controller: the image object it
// asks for, the library references it holds and returns. The controller's hooks count the image
// objects, so the group runs with the checking controller.
#include <gtest/gtest.h>

#include "hostkit/objects/controller_probe.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"

namespace {

using hostkit::objects::ControllerProbe;

// Without a fixture probe: a probe holds a reference to the controller, and some cases check
// that the monitor leaves none behind.
class MonitorLifecycle : public ::testing::Test {};

TEST_F(MonitorLifecycle, NewMonitorHasItsDefaults) {
    IMonitorObject* monitor = cases::NewMonitor();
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
    cases::KillMonitor(monitor);
}

TEST_F(MonitorLifecycle, ImageObjectIsMadeAndReturnedWithTypeFour) {
    ControllerProbe probe;
    ASSERT_TRUE(probe.HasHooks()) << "the controller has no hooks: " << ControllerProbe::Path();
    const int32_t before = probe.LiveImages();
    IMonitorObject* monitor = cases::NewMonitor();
    ASSERT_NE(monitor, nullptr);
    IImageObject* image = monitor->GetImageObject();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(probe.LiveImages(), before + 1);
    cases::KillMonitor(monitor);
    EXPECT_EQ(probe.LiveImages(), before);
    IImageObject* destroyed = nullptr;
    int32_t typeId = 0;
    probe.LastDestroyed(&destroyed, &typeId);
    EXPECT_EQ(destroyed, image);
    EXPECT_EQ(typeId, 4);
}

TEST_F(MonitorLifecycle, DestructionReleasesEveryControllerReference) {
    ASSERT_FALSE(ControllerProbe::IsLoaded());
    IMonitorObject* monitor = cases::NewMonitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(ControllerProbe::IsLoaded());
    cases::KillMonitor(monitor);
    EXPECT_FALSE(ControllerProbe::IsLoaded());
}

TEST_F(MonitorLifecycle, DisposeWithoutHandlerReleasesEveryControllerReference) {
    IMonitorObject* monitor = cases::NewMonitor();
    ASSERT_NE(monitor, nullptr);
    monitor->AddScene("Dusk");
    monitor->AddSceneLayer(0, "Sea");
    monitor->SetLayerName(0, "Sea");
    monitor->Dispose();
    EXPECT_FALSE(ControllerProbe::IsLoaded());
}

TEST_F(MonitorLifecycle, TwoMonitorsHoldSeparateImagesAndReferences) {
    ControllerProbe probe;
    ASSERT_TRUE(probe.HasHooks()) << "the controller has no hooks: " << ControllerProbe::Path();
    const int32_t before = probe.LiveImages();
    IMonitorObject* first = cases::NewMonitor();
    IMonitorObject* second = cases::NewMonitor();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    IImageObject* secondImage = second->GetImageObject();
    EXPECT_NE(first->GetImageObject(), secondImage);
    EXPECT_EQ(probe.LiveImages(), before + 2);
    cases::KillMonitor(first);
    EXPECT_EQ(probe.LiveImages(), before + 1);
    // The survivor's image object still works.
    probe.DefineImage("pier.png", 12, 34, RECT{0, 0, 12, 34});
    ASSERT_NE(secondImage, nullptr);
    EXPECT_EQ(secondImage->Load(nullptr, nullptr, "pier.png"), 1);
    EXPECT_EQ(secondImage->GetWidth(), 12);
    probe.ClearImages();
    cases::KillMonitor(second);
    EXPECT_EQ(probe.LiveImages(), before);
}

TEST_F(MonitorLifecycle, DestroyingAMonitorWithScenesAndLayersFreesThem) {
    // Leak detection (native-asan, valgrind) proves the freeing; here the monitor with scenes,
    // some without names, and layer names at and beyond the count is destroyed.
    IMonitorObject* monitor = cases::NewMonitor();
    ASSERT_NE(monitor, nullptr);
    monitor->AddScene("Day");
    monitor->AddScene("Night");
    monitor->AddSceneLayer(1, "Sea");
    monitor->AddSceneLayer(1, "Sky");
    monitor->FindOrAddLayer("Sea");
    monitor->SetLayerName(255, "Edge");
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    cases::KillMonitor(monitor);
    EXPECT_FALSE(ControllerProbe::IsLoaded());
}

}  // namespace

VORN_CASE_GROUP(kMonitorLifecycle, "lifecycle-monitor", 3, "MonitorLifecycle",
                validate::HostFolder::kCheckingController);

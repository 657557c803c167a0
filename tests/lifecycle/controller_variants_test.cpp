// The monitor with a controller library that is missing, lacks its export, or makes no image
// object. Each variant of this program runs from a folder that holds just that situation.
#include <gtest/gtest.h>

#include <string>

#include "host/controller_loader.h"
#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "monitor/cmonitor_object.h"
#include "text/text_utils.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::MemoryConfig;

namespace {

std::string ControllerPath() {
    char directory[kPathCapacity];
    GetModuleDirectory(nullptr, directory, sizeof directory);
    return std::string(directory) + "control\\Kestrane.dll";
}

bool ControllerLoaded() { return GetModuleHandleA(ControllerPath().c_str()) != nullptr; }

template <typename Fn>
Fn Resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// A monitor without an image object still loads its section and reloads as a no-op.
void ExpectRunsWithoutImage() {
    CMonitorObject* monitor = new CMonitorObject();
    EXPECT_EQ(monitor->GetImageObject(), nullptr);
    MemoryConfig config;
    config.File().Set("monitor", "title", "Pier");
    FakeOwner owner(&config);
    monitor->SetOwner(&owner);
    EXPECT_EQ(monitor->Load(0), 1);
    EXPECT_STREQ(monitor->GetTitle(), "Pier");
    EXPECT_EQ(monitor->GetWidth(), 800);
    monitor->SetSize(5, 6);
    EXPECT_EQ(monitor->ReloadGraphics(), 1);
    EXPECT_EQ(monitor->GetWidth(), 5);
    EXPECT_EQ(monitor->GetHeight(), 6);
    EXPECT_EQ(monitor->GetRegion(), nullptr);
    delete monitor;
}

}  // namespace

#if defined(VORN_VARIANT_MISSING)

TEST(MissingController, LoaderGivesNoControllerAndNoHandle) {
    HMODULE library = reinterpret_cast<HMODULE>(&library);
    EXPECT_EQ(LoadObjectController(&library), nullptr);
    EXPECT_EQ(library, nullptr);
}

TEST(MissingController, MonitorRunsWithoutImage) {
    ExpectRunsWithoutImage();
    EXPECT_FALSE(ControllerLoaded());
}

#elif defined(VORN_VARIANT_NO_EXPORT)

TEST(ControllerWithoutExport, LoaderGivesNoControllerButAHandleToRelease) {
    HMODULE library = nullptr;
    EXPECT_EQ(LoadObjectController(&library), nullptr);
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(ControllerLoaded());
    FreeLibrary(library);
    EXPECT_FALSE(ControllerLoaded());
}

TEST(ControllerWithoutExport, MonitorRunsWithoutImageAndReleasesTheLibrary) {
    ExpectRunsWithoutImage();
    EXPECT_FALSE(ControllerLoaded());
}

#elif defined(VORN_VARIANT_NULL_IMAGE)

TEST(ControllerWithoutImage, MonitorRunsWithoutImage) { ExpectRunsWithoutImage(); }

TEST(ControllerWithoutImage, DestructionReleasesExactlyTheOneHandleAndCallsNoMore) {
    HMODULE probe = LoadLibraryA(ControllerPath().c_str());
    ASSERT_NE(probe, nullptr);
    auto createCalls = Resolve<int32_t (*)()>(probe, "VariantCreateCalls");
    auto destroyCalls = Resolve<int32_t (*)()>(probe, "VariantDestroyCalls");
    ASSERT_NE(createCalls, nullptr);
    ASSERT_NE(destroyCalls, nullptr);
    const int32_t createdBefore = createCalls();

    delete new CMonitorObject();

    EXPECT_EQ(createCalls(), createdBefore + 1);
    EXPECT_EQ(destroyCalls(), 0);
    // Had destruction released a second handle, the probe's own reference would be gone.
    EXPECT_TRUE(ControllerLoaded());
    FreeLibrary(probe);
    EXPECT_FALSE(ControllerLoaded());
}

#endif

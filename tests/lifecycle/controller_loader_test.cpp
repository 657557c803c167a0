// The plug-in's controller loader (src/host) with a controller library that is missing or lacks
// its export: what it answers and which library handle it leaves its caller. Each variant of this
// program runs from a folder that holds just that situation. What a host sees of the same
// situations is checked by the behaviour groups controller-absent and controller-lacking-export.
#include "host/controller_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "text/text_utils.h"

namespace {

std::string ControllerPath() {
    char directory[kPathCapacity];
    GetModuleDirectory(nullptr, directory, sizeof directory);
    return std::string(directory) + "control\\Kestrane.dll";
}

bool ControllerLoaded() { return GetModuleHandleA(ControllerPath().c_str()) != nullptr; }

}  // namespace

#if defined(VORN_VARIANT_MISSING)

TEST(ControllerLoader, AMissingLibraryGivesNoControllerAndNoHandle) {
    HMODULE library = reinterpret_cast<HMODULE>(&library);
    EXPECT_EQ(LoadObjectController(&library), nullptr);
    EXPECT_EQ(library, nullptr);
    EXPECT_FALSE(ControllerLoaded());
}

#elif defined(VORN_VARIANT_NO_EXPORT)

TEST(ControllerLoader, ALibraryWithoutTheExportGivesNoControllerButAHandleToRelease) {
    HMODULE library = nullptr;
    EXPECT_EQ(LoadObjectController(&library), nullptr);
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(ControllerLoaded());
    FreeLibrary(library);
    EXPECT_FALSE(ControllerLoaded());
}

#endif

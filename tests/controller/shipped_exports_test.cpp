// The shipped controller (bin/shipped/control/) offers a host GetObjectController and
// KestraneSetImageFolder and KestraneConfineImages, and none of the test build's hooks; the test build has them all.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/plugin_library.h"

namespace {

// Both tests expect these names, so a name added here must be exported by the shipped and the test
// controller alike.
const char* const kHostExports[] = {"GetObjectController", "KestraneSetImageFolder", "KestraneConfineImages"};
// The two tests expect opposite results for these. A misspelt name would pass the absence check
// unnoticed, but fails the presence check in the second test.
const char* const kTestHooks[] = {"KestraneLiveImageCount", "KestraneLastDestroyed", "KestraneDefineImage",
                                  "KestraneClearImages"};

// The lookup matches the exact, case-sensitive export name, so a decorated C++ name counts as
// missing. The address is only compared with null, never called.
bool Exports(HMODULE library, const char* name) { return GetProcAddress(library, name) != nullptr; }

TEST(ShippedExportsTest, TheShippedControllerExportsNoTestHook) {
    const std::string path = ProgramDirectory() + "shipped\\control\\Kestrane.dll";
    HMODULE library = LoadLibraryA(path.c_str());
    ASSERT_NE(library, nullptr) << "no shipped controller at " << path;
    for (const char* name : kHostExports) EXPECT_TRUE(Exports(library, name)) << name;
    // EXPECT carries on after a failure, so one run names each hook that is exported.
    for (const char* name : kTestHooks) EXPECT_FALSE(Exports(library, name)) << name;
    FreeLibrary(library);
}

TEST(ShippedExportsTest, TheTestControllerExportsTheHooksAsWell) {
    HMODULE library = LoadLibraryA(ControllerProbe::Path().c_str());
    ASSERT_NE(library, nullptr) << "no test controller at " << ControllerProbe::Path();
    for (const char* name : kHostExports) EXPECT_TRUE(Exports(library, name)) << name;
    for (const char* name : kTestHooks) EXPECT_TRUE(Exports(library, name)) << name;
    FreeLibrary(library);
}

}  // namespace

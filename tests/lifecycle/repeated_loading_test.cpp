// A host may load the plug-in, make and end a monitor, and unload it again as often as it likes.
// Each cycle also loads and frees the controller. The statically linked thread runtime of both
// DLLs once kept a TLS index per load, so a process ran out of them (Windows has 1088) and
// aborted inside LoadLibrary after about 1080 cycles; 1200 cycles pass that point.
#include <gtest/gtest.h>

#include "tests/support/plugin_library.h"

namespace {

const int kCycles = 1200;

TEST(RepeatedLoading, TheLibrariesLoadAndUnloadMoreOftenThanTheProcessHasTlsIndexes) {
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        PluginLibrary library;
        ASSERT_TRUE(library.Loaded()) << "cycle " << cycle;
        IMonitorObject* monitor = library.Create();
        ASSERT_NE(monitor, nullptr) << "cycle " << cycle;
        ASSERT_TRUE(library.Kill(monitor)) << "cycle " << cycle;
    }
    EXPECT_FALSE(ControllerProbe::IsLoaded()) << "the controller stays loaded after the last monitor";
}

}  // namespace

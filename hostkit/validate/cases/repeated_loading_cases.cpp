// A host may load the plug-in, make and end a monitor, and unload it again as often as it likes.
// Each cycle also loads and frees the controller. The statically linked thread runtime of both
// DLLs once kept a TLS index per load, so a process ran out of them (Windows has 1088) and
// aborted inside LoadLibrary after about 1080 cycles; 1200 cycles pass that point.
// The validator holds the plug-in under test loaded for the whole check, so that freeing it
// would unload nothing: the cycles load a copy of it from the check's folder, a module of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hostkit/objects/controller_probe.h"
#include "hostkit/objects/plugin_loader.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"

namespace {

const int kCycles = 1200;

using hostkit::objects::ControllerProbe;
using hostkit::objects::PluginLoader;

// A copy of the plug-in under test in the check's folder, under a name no loaded module has.
std::string CopyOfPlugin() {
    namespace fs = std::filesystem;
    const fs::path original(cases::Plugin().path);
    const fs::path copy = fs::path(cases::ScratchFolder()) / ("cycled-" + original.filename().string());
    fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
    return copy.string();
}

TEST(RepeatedLoading, TheLibrariesLoadAndUnloadMoreOftenThanTheProcessHasTlsIndexes) {
    const std::string path = CopyOfPlugin();
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        {
            PluginLoader library;
            std::string error;
            ASSERT_TRUE(library.Load(path, &error)) << "cycle " << cycle << ": " << error;
            ASSERT_NE(GetModuleHandleA(path.c_str()), nullptr) << "cycle " << cycle << ": the copy is not found loaded";
            IMonitorObject* monitor = library.CreateMonitor();
            ASSERT_NE(monitor, nullptr) << "cycle " << cycle;
            ASSERT_TRUE(library.DestroyMonitor(monitor)) << "cycle " << cycle;
        }
        // Else the next cycle would load nothing.
        ASSERT_EQ(GetModuleHandleA(path.c_str()), nullptr) << "cycle " << cycle << ": the copy stayed loaded";
    }
    EXPECT_FALSE(ControllerProbe::IsLoaded()) << "the controller stays loaded after the last monitor";
}

}  // namespace

VORN_CASE_GROUP(kRepeatedLoading, "lifecycle-repeated-loading", 4, "RepeatedLoading");

// The calling convention that the kit's libraries record in their version resources, read from
// the files, and the refusal of a library that records the other one.
#include "hostkit/objects/calling_convention.h"

#include <gtest/gtest.h>

#include <string>

#include "hostkit/objects/module_paths.h"
#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"
#include "vorn/config.h"

namespace {

using hostkit::objects::ExecutableFolder;

#if VORN_BUILT_WITH_THISCALL
const char kOwn[] = "thiscall";
const char kOther[] = "stdcall";
#else
const char kOwn[] = "stdcall";
const char kOther[] = "thiscall";
#endif

std::string OtherConventionPlugin() {
    return ExecutableFolder() + "validator/other_convention/" +
           hostkit::objects::DefaultPluginPath().substr(ExecutableFolder().size());
}

class CallingConventionTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef _WIN32
        GTEST_SKIP() << "natively there is one calling convention and no version resource to record it";
#endif
    }
};

}  // namespace

TEST_F(CallingConventionTest, TheKitsLibrariesRecordTheBuildsConvention) {
    EXPECT_EQ(std::string(hostkit::objects::HostCallingConvention()), kOwn);
    for (const std::string& path :
         {hostkit::objects::DefaultPluginPath(), hostkit::objects::ControllerPath(), VornhostPath()}) {
        EXPECT_EQ(hostkit::objects::RecordedCallingConvention(path), kOwn) << path;
        std::string error;
        EXPECT_TRUE(hostkit::objects::MatchesHostConvention(path, "plug-in", &error)) << error;
    }
}

// A library without the record (another vendor's, the broken wrappers), a file that is no
// library and a missing file record nothing and pass: they are loaded, or not, as before.
TEST_F(CallingConventionTest, WithoutARecordNothingIsRefused) {
    TempFolder folder;
    const std::string text = folder.File("monitor.dll");
    WriteTextFile(text, "not a library");
    for (const std::string& path :
         {ExecutableFolder() + "validator/wrong_count/monitor.dll", text, folder.File("missing.dll")}) {
        EXPECT_EQ(hostkit::objects::RecordedCallingConvention(path), "") << path;
        std::string error;
        EXPECT_TRUE(hostkit::objects::MatchesHostConvention(path, "plug-in", &error)) << error;
    }
}

TEST_F(CallingConventionTest, TheOtherConventionIsRefusedWithTheKitToUse) {
    const std::string plugin = OtherConventionPlugin();
    EXPECT_EQ(hostkit::objects::RecordedCallingConvention(plugin), kOther);
    std::string error;
    EXPECT_FALSE(hostkit::objects::MatchesHostConvention(plugin, "controller library", &error));
    EXPECT_EQ(error, "the controller library '" + plugin + "' was built for __" + kOther +
                         " hosts, but this vornhost calls __" + kOwn + "; use the " +
                         (std::string(kOther) == "thiscall" ? "win32-thiscall" : "win32") + " kit");
}

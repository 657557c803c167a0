#include "hostkit/validate/check_runner.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/hostkit/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The name a check's first folder gets in this run.
fs::path FirstName(const TempFolder& root, const std::string& check) {
    return fs::path(root.Path()) / ("vornhost-validate-" + validate::RunTag() + "-" + check + "-0");
}

}  // namespace

// A folder left by an earlier run of the same name is neither removed nor reused: the check gets
// a new one beside it.
TEST(CheckRunnerScratch, ALeftoverFolderOfTheSameNameStaysAndANewOneIsMade) {
    TempFolder root;
    const fs::path leftover = FirstName(root, "identity");
    fs::create_directories(leftover);
    std::ofstream(leftover / "vornhost.exe") << "still in use";
    std::string error;
    const fs::path made = validate::NewScratchFolder(root.Path(), "identity", &error);
    ASSERT_FALSE(made.empty()) << error;
    EXPECT_NE(made, leftover);
    EXPECT_TRUE(fs::is_empty(made));
    EXPECT_TRUE(fs::exists(leftover / "vornhost.exe"));
    const fs::path again = validate::NewScratchFolder(root.Path(), "identity", &error);
    EXPECT_NE(again, made);
    EXPECT_NE(again, leftover);
}

TEST(CheckRunnerScratch, NoFolderInAMissingRootNamesWhy) {
    TempFolder root;
    std::string error;
    const fs::path made = validate::NewScratchFolder(fs::path(root.Path()) / "missing", "identity", &error);
    EXPECT_TRUE(made.empty());
    EXPECT_NE(error.find("vornhost-validate-"), std::string::npos) << error;
}

// The run's tag is the process id and eight hex digits drawn once: the process id alone comes
// round again under Wine.
TEST(CheckRunnerScratch, TheRunTagIsTheProcessIdAndARandomNumber) {
    const std::string tag = validate::RunTag();
    const std::string pid = std::to_string(GetCurrentProcessId()) + "-";
    ASSERT_EQ(tag.rfind(pid, 0), 0u) << tag;
    const std::string number = tag.substr(pid.size());
    EXPECT_EQ(number.size(), 8u) << tag;
    EXPECT_EQ(number.find_first_not_of("0123456789abcdef"), std::string::npos) << tag;
    EXPECT_EQ(validate::RunTag(), tag) << "one tag for the whole run";
    TempFolder root;
    std::string error;
    EXPECT_EQ(validate::NewScratchFolder(root.Path(), "geometry", &error), FirstName(root, "geometry")) << error;
}

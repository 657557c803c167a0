/*
 * Checks the rule that decides which output paths a command may write. Each table case builds a
 * folder with an input, an existing picture and some links, then asks `MayWriteOutputs` about all
 * outputs together. Only when that allows them does it write each one through `WriteOutputFile`
 * and read it back. A separate test shows that the running program is refused as well.
 */
#include "hostkit/ini/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "hostkit/objects/module_paths.h"
#include "tests/support/hostkit/temp_folder.h"

namespace fs = std::filesystem;

using hostkit::ini::MayWriteOutputs;
using hostkit::ini::WriteOutputFile;

namespace {

const char kInput[] = "monitor.ini";
const char kInputText[] = "[monitor]\n";
const char kOld[] = "old";
const char kNew[] = "new";

// One output command: the folder holds the input, "old.png" and the links a case makes; the
// outputs are names in it (or absolute); the case says whether the outputs are refused, and with
// which words.
struct OutputCase {
    // Used as the test's name suffix and as the printed form of the case.
    const char* name;
    std::vector<std::string> links;  // pairs: link name, target
    std::vector<std::string> outputs;
    bool force;
    const char* refusal;  // empty when the outputs are written
};

// GoogleTest finds this overload by the parameter's type and prints the name; without it a failure
// would show the struct's raw bytes.
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class OutputFileTest : public ::testing::TestWithParam<OutputCase> {
protected:
    std::string Named(const std::string& name) const { return fs::path(name).is_absolute() ? name : folder.File(name); }

    TempFolder folder;
};

TEST_P(OutputFileTest, WritesOnlyWhatTheRuleAllows) {
    const OutputCase& c = GetParam();
    WriteTextFile(folder.File(kInput), kInputText);
    WriteTextFile(folder.File("old.png"), kOld);
    // Takes the list two entries at a time. The target is stored in the link as given, so a
    // relative one resolves from the link's own folder.
    for (size_t i = 0; i + 1 < c.links.size(); i += 2) {
        std::error_code failed;
        fs::create_symlink(c.links[i + 1], folder.File(c.links[i]), failed);
        if (failed) GTEST_SKIP() << "no symbolic links in this build: paths are taken as they are";
    }
    std::vector<std::string> outputs;
    for (const std::string& output : c.outputs) outputs.push_back(Named(output));
    const std::vector<std::string> inputs = {folder.File(kInput)};
    // Taken after the links and files are made, so any difference later comes from the calls under
    // test.
    const std::map<std::string, std::string> before = FolderSnapshot(folder.Path());
    std::string error;
    const bool allowed = MayWriteOutputs(outputs, inputs, c.force, &error);
    EXPECT_EQ(allowed, std::string(c.refusal).empty()) << error;
    if (!allowed) {
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        // Refused before anything is made: every file as it was.
        EXPECT_EQ(FolderSnapshot(folder.Path()), before);
        return;
    }
    for (const std::string& output : outputs) {
        // Each write gets the inputs and `force` again, since it applies the rule itself. Reading
        // back by the same name follows a link, so for a dangling link this reads the newly made
        // target.
        ASSERT_TRUE(WriteOutputFile(output, kNew, inputs, c.force, &error)) << error;
        EXPECT_EQ(ReadTextFile(output), kNew);
    }
    EXPECT_EQ(ReadTextFile(folder.File(kInput)), kInputText);
}

// `force` lifts just one refusal, that of an existing file. Naming the input, two outputs on one
// file, a link loop and a link into a missing folder are refused with it too. Some pairs collide
// before the file exists: r.png and link.png both lead to a file not yet made.
const OutputCase kCases[] = {
    {"ANewFile", {}, {"picture.png"}, false, ""},
    {"AnExistingFileWithoutForce", {}, {"old.png"}, false, "it exists; add --force"},
    {"AnExistingFileWithForce", {}, {"old.png"}, true, ""},
    {"TheInput", {}, {kInput}, true, "it is the input"},
    {"ALinkToTheInput", {"link.ini", kInput}, {"link.ini"}, true, "it is the input"},
    {"TwoOutputsOnOneName", {}, {"r.json", "r.json"}, false, "they name one file"},
    {"TwoSpellingsOfOneName", {}, {"r.json", "sub/../r.json"}, false, "they name one file"},
    {"TwoOutputsOnOneExistingFile", {}, {"old.png", "./old.png"}, true, "they name one file"},
    {"AnOutputAndALinkToIt", {"link.png", "r.png"}, {"r.png", "link.png"}, false, "they name one file"},
    {"ALinkLoop", {"a.png", "b.png", "b.png", "a.png"}, {"a.png"}, true, "loop"},
    {"ALinkIntoAMissingFolder", {"a.png", "gone/a.png"}, {"a.png"}, true, "which does not exist"},
    {"ADanglingLinkIsWrittenThrough", {"a.png", "made.png"}, {"a.png"}, false, ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, OutputFileTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutputCase>& info) { return info.param.name; });

// The running program's own files are among every command's inputs, whether or not they are named.
TEST(OutputFileCodeTest, TheProgramItselfIsNeverAnOutput) {
    // The name is appended directly, so the folder must come with its trailing separator. The
    // assertion below catches a wrong path, which would otherwise name a file that isn't there.
    const std::string self = hostkit::objects::ExecutableFolder() + "output_file_test" + VORN_EXECUTABLE_SUFFIX;
    ASSERT_TRUE(fs::exists(self)) << self;
    const std::string before = ReadTextFile(self);
    std::string error;
    // No inputs are passed and `force` is set, so the refusal can come only from the program's own
    // knowledge of its files.
    EXPECT_FALSE(WriteOutputFile(self, kNew, {}, true, &error));
    EXPECT_NE(error.find("which this program runs"), std::string::npos) << error;
    EXPECT_EQ(ReadTextFile(self), before);
}

}  // namespace

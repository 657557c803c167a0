/*
 * Runs the file helpers against real files and checks what they return, what they say and what
 * they leave on disk. Publishing and creating must never replace a file that is already at the
 * target. Identity is compared between paths, through links and against the list of code files
 * loaded in this process. Reading is tried on a device, a FIFO and a regular file, under a byte
 * limit. Tests that need a symbolic link or a FIFO skip themselves when the helper that makes one
 * reports failure.
 */
#include "hostkit/ini/user_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "hostkit/ini/platform_files.h"
#include "hostkit/objects/module_paths.h"
#include "tests/support/hostkit/hostile_files.h"
#include "tests/support/hostkit/temp_folder.h"

namespace fs = std::filesystem;

using hostkit::ini::ComparableName;
using hostkit::ini::CreateFileAtomically;
using hostkit::ini::FileId;
using hostkit::ini::IdentifyFile;
using hostkit::ini::LinkRefusal;
using hostkit::ini::LoadedCodeFiles;
using hostkit::ini::PublishDurably;
using hostkit::ini::ReadFileBytes;

namespace {

// 1,048,576 bytes. It has to stay at or above 3 * kFileReadChunk + 7, the size of the file that
// ReadTakesARegularFileWhole expects to read in full under this limit.
const size_t kReadLimit = 1 << 20;

// A symbolic link at `link` to `target`; false where the platform makes none (Windows build).
bool MakeLink(const std::string& target, const std::string& link) {
    // The overload with an error_code reports failure without throwing, so a caller can turn false
    // into a skip instead of a failed test.
    std::error_code failed;
    fs::create_symlink(target, link, failed);
    return !failed;
}

class UserFilesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so names such as out.png can recur in
    // several tests without one test finding another's file.
    TempFolder folder;
};

// The publish of a finished file, with and without a file that another program put at the
// target between the check and the publish.
struct PublishCase {
    const char* name;
    bool racerCreatesTarget;
};

// GoogleTest finds PrintTo by the namespace of its argument's type, so it has to stay in the
// namespace of PublishCase.
void PrintTo(const PublishCase& c, std::ostream* out) { *out << c.name; }

class PublishTest : public UserFilesTest, public ::testing::WithParamInterface<PublishCase> {};

TEST_P(PublishTest, PublishesOnlyWhereNoFileIs) {
    const std::string temporary = folder.File("out.png.tmp1");
    const std::string target = folder.File("out.png");
    WriteTextFile(temporary, "ours");
    // The racer's file is written before the call, which fixes the outcome of the race: the test
    // does not depend on timing.
    if (GetParam().racerCreatesTarget) WriteTextFile(target, "racer");
    bool existed = false;
    std::string error;
    const bool published = PublishDurably(temporary, target, &existed, &error);
    EXPECT_EQ(published, !GetParam().racerCreatesTarget) << error;
    EXPECT_EQ(existed, GetParam().racerCreatesTarget);
    EXPECT_EQ(ReadTextFile(target), GetParam().racerCreatesTarget ? "racer" : "ours");
    // A refused publish leaves the temporary file to its caller.
    EXPECT_EQ(ReadTextFile(temporary), GetParam().racerCreatesTarget ? "ours" : "<missing>");
    // The error is read only after a refusal, where it has to name the path that was taken.
    if (!published) {
        EXPECT_NE(error.find(target), std::string::npos) << error;
    }
}

const PublishCase kPublishCases[] = {{"NoFileAtTheTarget", false}, {"RacerCreatedTheTarget", true}};
INSTANTIATE_TEST_SUITE_P(Cases, PublishTest, ::testing::ValuesIn(kPublishCases),
                         [](const ::testing::TestParamInfo<PublishCase>& info) { return info.param.name; });

TEST_F(UserFilesTest, CreateFileAtomicallyKeepsAnExistingFileAndLeavesNoTemporary) {
    const std::string target = folder.File("state.txt");
    std::string error;
    ASSERT_TRUE(CreateFileAtomically(target, "first", &error)) << error;
    EXPECT_EQ(ReadTextFile(target), "first");
    EXPECT_FALSE(CreateFileAtomically(target, "second", &error));
    EXPECT_NE(error.find("another program created it"), std::string::npos) << error;
    EXPECT_NE(error.find("--force"), std::string::npos) << error;
    // The whole folder is compared, so a temporary file left behind under any name fails the test,
    // as would "second" in place of "first".
    EXPECT_EQ(FolderSnapshot(folder.Path()), (std::map<std::string, std::string>{{"state.txt", "first"}}));
}

TEST_F(UserFilesTest, IdentityIsTheFileNotTheName) {
    const std::string first = folder.File("a.ini");
    const std::string second = folder.File("b.ini");
    WriteTextFile(first, "x");
    // Both files hold the same byte, so an identity taken from size or contents would wrongly make
    // them equal.
    WriteTextFile(second, "x");
    FileId a;
    FileId again;
    FileId b;
    ASSERT_TRUE(IdentifyFile(first, &a));
    ASSERT_TRUE(IdentifyFile(folder.Path() + "/./a.ini", &again));
    ASSERT_TRUE(IdentifyFile(second, &b));
    EXPECT_TRUE(a == again);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(IdentifyFile(folder.File("missing.ini"), &b));
}

TEST_F(UserFilesTest, IdentityFollowsLinks) {
    const std::string file = folder.File("a.ini");
    WriteTextFile(file, "x");
    if (!MakeLink(file, folder.File("link.ini"))) GTEST_SKIP() << "no symbolic links in this build";
    FileId a;
    FileId link;
    ASSERT_TRUE(IdentifyFile(file, &a));
    ASSERT_TRUE(IdentifyFile(folder.File("link.ini"), &link));
    EXPECT_TRUE(a == link);
}

TEST_F(UserFilesTest, LoadedCodeFilesHoldThisProgram) {
    const std::vector<std::string> files = LoadedCodeFiles();
    FileId self;
    // The name is appended without a separator, so ExecutableFolder() has to end in one. Renaming
    // the test program means changing the string here too.
    ASSERT_TRUE(IdentifyFile(hostkit::objects::ExecutableFolder() + "user_files_test" + VORN_EXECUTABLE_SUFFIX, &self));
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&self](const std::string& file) {
        FileId id;
        // A listed file that cannot be identified is passed over: && keeps its unfilled id from
        // being compared.
        return IdentifyFile(file, &id) && id == self;
    }));
    // The test program links the platform library natively and loads system libraries on
    // Windows: the executable is not the only one.
    EXPECT_GT(files.size(), 1u);
}

// What a link given as an output leads to, and whether it may be written through.
struct LinkCase {
    const char* name;
    const char* target;  // relative to the folder
    bool refused;
    const char* reason;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class LinkRefusalTest : public UserFilesTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkRefusalTest, RefusesLoopsAndMissingFolders) {
    const std::string link = folder.File("out.png");
    // A relative target is resolved from the folder that holds the link, so loop.png means the one
    // beside out.png.
    if (!MakeLink(GetParam().target, link))
        GTEST_SKIP() << "no symbolic links in this build: paths are taken as they are";
    // The loop's second link.
    MakeLink("out.png", folder.File("loop.png"));
    // In the Loop case out.png leads to loop.png and loop.png back to out.png. In the other cases
    // nothing leads to loop.png, so the extra link does not matter.
    const std::string refusal = LinkRefusal(link);
    EXPECT_EQ(!refusal.empty(), GetParam().refused) << refusal;
    // For an accepted link the reason is empty, and find("") gives 0 on any text, so this check
    // passes and the one above decides.
    EXPECT_NE(refusal.find(GetParam().reason), std::string::npos) << refusal;
}

const LinkCase kLinkCases[] = {
    {"Loop", "loop.png", true, "loop"},
    {"IntoAMissingFolder", "gone/out.png", true, "gone', which does not exist"},
    {"DanglingInAnExistingFolder", "missing.png", false, ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, LinkRefusalTest, ::testing::ValuesIn(kLinkCases),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

TEST_F(UserFilesTest, NoLinkNoRefusal) {
    WriteTextFile(folder.File("plain.png"), "x");
    EXPECT_EQ(LinkRefusal(folder.File("plain.png")), "");
    EXPECT_EQ(LinkRefusal(folder.File("missing.png")), "");
}

TEST_F(UserFilesTest, TwoSpellingsOfOneNewFileCompareEqual) {
    // Neither sub nor new.json exists here, so the two spellings have to be matched without a file
    // to identify.
    EXPECT_EQ(ComparableName(folder.File("new.json")), ComparableName(folder.Path() + "/sub/../new.json"));
    EXPECT_NE(ComparableName(folder.File("new.json")), ComparableName(folder.File("new.xml")));
}

// Inputs that are not regular files are refused by what the open handle is.
TEST_F(UserFilesTest, ReadRefusesADevice) {
    std::string text;
    bool tooLarge = false;
    std::string error;
    EXPECT_FALSE(ReadFileBytes(NullDevicePath(), kReadLimit, &text, &tooLarge, &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

// A FIFO without a writer: opened without waiting, or this test would never end.
TEST_F(UserFilesTest, ReadRefusesAFifoWithoutWaiting) {
    std::string why;
    if (!MakeFifo(folder.File("table.png"), &why)) GTEST_SKIP() << why;
    std::string text;
    bool tooLarge = false;
    std::string error;
    EXPECT_FALSE(ReadFileBytes(folder.File("table.png"), kReadLimit, &text, &tooLarge, &error));
    EXPECT_NE(error.find("a FIFO, not a regular file"), std::string::npos) << error;
}

TEST_F(UserFilesTest, ReadTakesARegularFileWhole) {
    // Three full chunks and 7 bytes more: a reader that stopped after one chunk, or dropped the
    // partial last one, would return a different text.
    const std::string contents(3 * hostkit::ini::kFileReadChunk + 7, 'k');
    WriteTextFile(folder.File("monitor.ini"), contents);
    std::string text;
    bool tooLarge = false;
    std::string error;
    ASSERT_TRUE(ReadFileBytes(folder.File("monitor.ini"), kReadLimit, &text, &tooLarge, &error)) << error;
    EXPECT_EQ(text, contents);
    // One byte less than the file's size is the largest limit that must still refuse it, so this
    // catches a limit that is off by one.
    EXPECT_FALSE(ReadFileBytes(folder.File("monitor.ini"), contents.size() - 1, &text, &tooLarge, &error));
    EXPECT_TRUE(tooLarge);
}

}  // namespace

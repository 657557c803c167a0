/*
 * Drives IniWriter against a store of two ini files in a temporary folder and checks what reaches
 * the store, the disk and the folder listing. The writer is built over the store's first file, so
 * its edits show in the store at once, while the disk changes when Flush runs. WriteLikeASave
 * gives the same batch of edits to the tests other than the last, which then differ in the
 * destination and in what stands in its way. Two failure cases compare folder snapshots taken
 * before and after, so a leftover temporary file counts as a change.
 */
#include "hostkit/ini_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "hostkit/ini_store.h"
#include "tests/hostkit/temp_folder.h"

using hostkit::IniStore;
using hostkit::IniWriter;

namespace fs = std::filesystem;

namespace {

// Comments stand above sections, above keys and at the very end, and [unrelated] is never written
// to, so a save that regenerated the file instead of editing it would lose something the tests
// look for. Day comes before Night here, the reverse of the order in which the writes name them.
const char kConfig[] =
    "; Monitor configuration.\n"
    "[constants]\n"
    "CompanyName = Acme\n"
    "\n"
    "; The monitor itself.\n"
    "[monitor]\n"
    "title = Old title\n"
    "; How many layer keys there are.\n"
    "layers = 1\n"
    "layer1 = Track\n"
    "\n"
    "[scenes]\n"
    "; Daylight.\n"
    "Day = Track\n"
    "Night = Track\n"
    "\n"
    "[unrelated]\n"
    "keep = me\n"
    "; Closing remark.\n";
// Shares the section name [scenes] with the first file, so clearing that section through the first
// file must not reach this one.
const char kSecond[] = "[scenes]\nEvening = Track\n";

// Turns CRLF into LF. In "a\r\nb" the pair is found at 1, the CR is erased, and the search goes on
// from 1, where the LF now stands. A CR without an LF after it stays.
std::string Unix(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

class IniWriterTest : public ::testing::Test {
protected:
    // The order of the AddFile calls sets the indices the tests use: monitor.ini becomes File(0)
    // and second.ini File(1).
    void SetUp() override {
        WriteTextFile(folder.File("monitor.ini"), kConfig);
        WriteTextFile(folder.File("second.ini"), kSecond);
        std::string error;
        ASSERT_TRUE(store.AddFile(folder.File("monitor.ini"), &error)) << error;
        ASSERT_TRUE(store.AddFile(folder.File("second.ini"), &error)) << error;
    }

    // The writes a monitor's save makes.
    void WriteLikeASave(IConfigWriter& writer) {
        writer.WriteString("monitor", "title", "New title");
        writer.WriteInt("monitor", "layers", 2);
        writer.WriteString("monitor", "layer1", "Track");
        writer.WriteString("monitor", "layer2", "\"Platforms,North\"");
        // Clearing first and then writing Night before Day gives the section a key order that
        // differs from the file's.
        writer.ClearSection("scenes");
        writer.WriteString("scenes", "Night", "Track,\"Platforms,North\"");
        // An empty value must leave the key in place rather than drop it.
        writer.WriteString("scenes", "Day", "");
        writer.WriteString("brand new", "key", "value");
    }

    TempFolder folder;
    IniStore store;
};

TEST_F(IniWriterTest, WritesGoToTheFirstFileAndTheStoreSeesThemAtOnce) {
    IniWriter writer(store.File(0));
    WriteLikeASave(writer);
    IConfigStore& s = store;
    char value[256] = "";
    ASSERT_TRUE(s.GetString("monitor", "title", value, sizeof value));
    EXPECT_STREQ(value, "New title");
    // The default 8 is neither the old count 1 nor the new 2, so a key that was not found would
    // show.
    EXPECT_EQ(s.GetInt("monitor", "layers", 8), 2);
    EXPECT_EQ(store.File(0).Keys("scenes"), (std::vector<std::string>{"Night", "Day"}));
    EXPECT_EQ(store.File(1).Keys("scenes"), std::vector<std::string>{"Evening"});
    EXPECT_FALSE(writer.Flushed());
    // Nothing reaches the disk before Flush.
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), kConfig);
}

TEST_F(IniWriterTest, FlushReplacesTheFileKeepingCommentsAndOtherSections) {
    IniWriter writer(store.File(0));
    WriteLikeASave(writer);
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_TRUE(writer.Flushed());
    EXPECT_EQ(writer.Error(), "");

    const std::string text = Unix(ReadTextFile(folder.File("monitor.ini")));
    // Fragments that span a line end check that a comment still stands directly above its section
    // or key, even for Day, whose section was cleared and rewritten in another order.
    for (const char* kept :
         {"; Monitor configuration.", "[constants]\nCompanyName = Acme", "; The monitor itself.\n[monitor]",
          "title = New title", "; How many layer keys there are.\nlayers = 2", "layer2 = \"Platforms,North\"",
          "; Daylight.\nDay = \n", "Night = Track,\"Platforms,North\"", "[unrelated]\nkeep = me", "; Closing remark.",
          "[brand new]\nkey = value"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << "'" << kept << "' missing from:\n" << text;
    }
    EXPECT_EQ(text.find("Old title"), std::string::npos) << text;
    EXPECT_EQ(ReadTextFile(folder.File("second.ini")), kSecond);
    // Only the two configuration files are there: no temporary file was left behind.
    EXPECT_EQ(FolderSnapshot(folder.Path()).size(), 2u);

    // What was written reads back the same.
    IniStore reread;
    std::string error;
    ASSERT_TRUE(reread.AddFile(folder.File("monitor.ini"), &error)) << error;
    EXPECT_EQ(reread.File(0).Keys("scenes"), (std::vector<std::string>{"Night", "Day"}));
    std::string value;
    ASSERT_TRUE(reread.Lookup("monitor", "layer2", &value));
    EXPECT_EQ(value, "\"Platforms,North\"");
}

TEST_F(IniWriterTest, FlushToAnotherDestinationLeavesTheOriginalAlone) {
    IniWriter writer(store.File(0), folder.File("copy.ini"));
    WriteLikeASave(writer);
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_EQ(writer.Destination(), folder.File("copy.ini"));
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), kConfig);
    EXPECT_NE(ReadTextFile(folder.File("copy.ini")).find("title = New title"), std::string::npos);
}

TEST_F(IniWriterTest, AFolderThatCannotBeWrittenFailsTheFlushAndChangesNothing) {
    // A path below a regular file can be created by nobody, root included.
    WriteTextFile(folder.File("blocker"), "a file, not a folder");
    const std::string destination = (fs::path(folder.File("blocker")) / "monitor.ini").string();
    const auto before = FolderSnapshot(folder.Path());
    IniWriter writer(store.File(0), destination);
    WriteLikeASave(writer);
    EXPECT_FALSE(writer.Flush());
    // Flushed tells that a flush was tried, not that it worked; the result of Flush and Error tell
    // that.
    EXPECT_TRUE(writer.Flushed());
    EXPECT_NE(writer.Error().find("cannot save '" + destination + "'"), std::string::npos) << writer.Error();
    EXPECT_EQ(FolderSnapshot(folder.Path()), before);
}

TEST_F(IniWriterTest, AFailedReplaceRemovesTheTemporaryFileAndKeepsTheTarget) {
    // The rename cannot put a file where a folder with contents stands.
    const std::string destination = folder.File("occupied");
    fs::create_directory(destination);
    WriteTextFile((fs::path(destination) / "inside.txt").string(), "still here");
    const auto before = FolderSnapshot(folder.Path());
    IniWriter writer(store.File(0), destination);
    WriteLikeASave(writer);
    EXPECT_FALSE(writer.Flush());
    // This text tells a failure at the final rename from one at writing the temporary file.
    EXPECT_NE(writer.Error().find("cannot replace it"), std::string::npos) << writer.Error();
    EXPECT_EQ(FolderSnapshot(folder.Path()), before);
}

TEST_F(IniWriterTest, AReplacedFileKeepsItsPermissions) {
#ifdef _WIN32
    // The macro returns from the test, so on Windows nothing below it runs.
    GTEST_SKIP() << "Windows files have no permission bits beyond read-only";
#endif
    // This is mode 0640. Under the common umask 022 a new file would get 0644, so the final check
    // needs the mode to be carried over from the old file.
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder.File("monitor.ini"), mode);
    IniWriter writer(store.File(0));
    WriteLikeASave(writer);
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_EQ(fs::status(folder.File("monitor.ini")).permissions(), mode);
}

TEST_F(IniWriterTest, AFlushAfterAFailedOneSucceedsAndClearsTheError) {
    const std::string destination = (fs::path(folder.File("later")) / "monitor.ini").string();
    IniWriter writer(store.File(0), destination);
    writer.WriteString("monitor", "title", "Again");
    EXPECT_FALSE(writer.Flush());
    EXPECT_NE(writer.Error(), "");
    fs::create_directory(folder.File("later"));
    // The write is not repeated, so the edit has to outlive the failed flush.
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_EQ(writer.Error(), "");
    EXPECT_NE(ReadTextFile(destination).find("title = Again"), std::string::npos);
}

}  // namespace

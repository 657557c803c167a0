/*
 * Exercises a configuration store that layers several INI files, reading through the
 * `IConfigStore` interface and adding files on the concrete `IniStore`. A fixture loads two files
 * with overlapping keys, so each answer shows which file it came from: `Get` reads stop at the
 * first file, while `Lookup` and list reads go on to the next file when a key is missing. Further
 * tests cover files the store refuses, the scenes and warnings derived from a store, and the
 * limits on section keys and file size. A refused file must leave the file count as it was.
 */
#include "hostkit/ini/ini_store.h"

#include <gtest/gtest.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostkit/model/monitor_reading.h"
#include "tests/support/hostkit/temp_folder.h"

namespace fs = std::filesystem;

using hostkit::ini::IniStore;
using hostkit::model::MonitorWarnings;
using hostkit::model::StoredScene;
using hostkit::model::StoredScenes;

namespace {

// Large enough for each value in the two fixture texts, so a cut value can't be the reason a
// comparison fails.
const int32_t kValueSize = 256;

// The first file holds what a save would write; the second supplies the rest.
const char kFirst[] =
    "[monitor]\n"
    "title = First title\n"
    "layers = 2\n"
    "layer1 = North,South\n"
    "count = twelve\n"
    "[scenes]\n"
    "Day = North\n";
const char kSecond[] =
    "[monitor]\n"
    "title = Second title\n"
    "table = table.png\n"
    "layers = 5\n"
    "layer2 = East\n"
    "bounds = 10, 20, 110, 220\n"
    "broken = 1,2,3\n"
    "[constants]\n"
    "CompanyName = Acme\n"
    "[scenes]\n"
    "Day = South\n"
    "Night = North,South\n";

// Gives each test a fresh folder and a store holding first.ini as file 0 and second.ini as file 1.
// Tests may add files freely, since nothing carries over to the next one.
class IniStoreTest : public ::testing::Test {
protected:
    // The order of the two `AddFile` calls sets the precedence the tests rely on. A failed
    // assertion here is fatal, so the test body doesn't run against a half-filled store.
    void SetUp() override {
        WriteTextFile(folder.File("first.ini"), kFirst);
        WriteTextFile(folder.File("second.ini"), kSecond);
        std::string error;
        ASSERT_TRUE(store.AddFile(folder.File("first.ini"), &error)) << error;
        ASSERT_TRUE(store.AddFile(folder.File("second.ini"), &error)) << error;
    }

    // What a text read gives: the value, or "<absent>" with the buffer untouched.
    enum Read { kGet, kLookup };
    // Reads through the interface with either method and folds the result into one string, so a
    // test can compare a found value and a missing key in the same way.
    std::string Text(Read read, const char* section, const char* key) {
        char buffer[kValueSize];
        strcpy(buffer, "<untouched>");
        IConfigStore& s = store;
        VBOOL found = read == kGet ? s.GetString(section, key, buffer, kValueSize)
                                   : s.LookupString(section, key, buffer, kValueSize);
        // The buffer was filled beforehand, so a read that reports a missing key and yet writes to
        // the buffer is caught here, in every test that uses this helper.
        if (!found) {
            EXPECT_STREQ(buffer, "<untouched>") << section << "/" << key;
            return "<absent>";
        }
        return buffer;
    }

    // Declared before the store, so it is destroyed after it: the files' folder outlives the store
    // that was loaded from it.
    TempFolder folder;
    hostkit::ini::IniStore store;
};

TEST_F(IniStoreTest, GetStringReadsTheFirstFileOnly) {
    EXPECT_EQ(Text(kGet, "monitor", "title"), "First title");
    // `table` stands only in the second file, within a section that both files have. A section
    // present in the first file therefore doesn't make the read go on to the next file for the
    // key.
    EXPECT_EQ(Text(kGet, "monitor", "table"), "<absent>");
    EXPECT_EQ(Text(kGet, "constants", "CompanyName"), "<absent>");
}

TEST_F(IniStoreTest, LookupStringSearchesTheFilesInOrder) {
    EXPECT_EQ(Text(kLookup, "monitor", "title"), "First title");
    EXPECT_EQ(Text(kLookup, "monitor", "table"), "table.png");
    // Section and key are spelled in other letter cases than in the file, so this also pins that
    // names match regardless of case.
    EXPECT_EQ(Text(kLookup, "CONSTANTS", "companyname"), "Acme");
    EXPECT_EQ(Text(kLookup, "monitor", "layer9"), "<absent>");
}

TEST_F(IniStoreTest, IntegerReadsDifferLikeTheTextReads) {
    IConfigStore& s = store;
    // Both reads give the first file's 2 and not the second file's 5. The default 8 differs from
    // both, so a fallback can't pass for a value.
    EXPECT_EQ(s.GetInt("monitor", "layers", 8), 2);
    EXPECT_EQ(s.LookupInt("monitor", "layers", 8), 2);
    EXPECT_EQ(s.GetInt("monitor", "table", 8), 8);     // not in the first file
    EXPECT_EQ(s.GetInt("monitor", "count", 8), 8);     // not an integer
    EXPECT_EQ(s.LookupInt("monitor", "count", 8), 8);  // the first file's value wins, and it is no integer
    // A negative default comes back unchanged, so -3 isn't treated as a mark for "not found".
    EXPECT_EQ(s.LookupInt("monitor", "absent", -3), -3);
}

TEST_F(IniStoreTest, TextReadsCutValuesToTheBuffer) {
    // The buffer is longer than the size passed to the read, which leaves room to see a write past
    // the end. With size 4, "table.png" becomes "tab" and a terminator in buffer[3], and buffer[4]
    // must still be 'z'.
    char buffer[6];
    memset(buffer, 'z', sizeof buffer);
    IConfigStore& s = store;
    ASSERT_TRUE(s.LookupString("monitor", "table", buffer, 4));
    EXPECT_STREQ(buffer, "tab");
    EXPECT_EQ(buffer[4], 'z');
}

TEST_F(IniStoreTest, ReadListTakesTheFirstFileThatHoldsTheKey) {
    IConfigStore& s = store;
    int32_t count = 0;
    int32_t itemSize = 0;
    // Called with null buffers, the read only measures: it reports how many items there are and
    // the bytes one buffer needs. "North" and "South" have five letters, so the size is 6 with the
    // terminator.
    ASSERT_TRUE(s.ReadList(nullptr, "scenes", "Night", &count, &itemSize));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(itemSize, 6);
    // Storage is sized from the measuring call, two buffers of six bytes, and the second call
    // fills them in list order. The vectors must stay unchanged while `buffers` points into them.
    std::vector<std::vector<char>> storage(2, std::vector<char>(6));
    char* buffers[] = {storage[0].data(), storage[1].data()};
    ASSERT_TRUE(s.ReadList(buffers, "scenes", "Night", &count, &itemSize));
    EXPECT_STREQ(buffers[0], "North");
    EXPECT_STREQ(buffers[1], "South");
    // `Day` is in both files, and a count of 1 shows that the lists aren't merged: the first
    // file's "North" hides the second file's "South".
    ASSERT_TRUE(s.ReadList(nullptr, "scenes", "Day", &count, &itemSize));
    EXPECT_EQ(count, 1);
    ASSERT_TRUE(s.ReadList(buffers, "scenes", "Day", &count, &itemSize));
    EXPECT_STREQ(buffers[0], "North");  // the first file's Day
    EXPECT_FALSE(s.ReadList(nullptr, "scenes", "Dusk", &count, &itemSize));
}

TEST_F(IniStoreTest, GetRectReadsFourIntegersOrLeavesTheRectangle) {
    IConfigStore& s = store;
    // Starts with values other than the expected ones, so a read that returns true without filling
    // the rectangle fails.
    RECT rect = {1, 2, 3, 4};
    ASSERT_TRUE(s.GetRect("monitor", "bounds", &rect));
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right, 110);
    EXPECT_EQ(rect.bottom, 220);
    // Three ways to have no rectangle: three numbers instead of four, no such key, and text that
    // isn't numeric. For `broken` the first number parses, so left still being 1 shows that
    // nothing is stored before all four are read.
    for (const char* key : {"broken", "absent", "title"}) {
        RECT untouched = {1, 2, 3, 4};
        EXPECT_FALSE(s.GetRect("monitor", key, &untouched)) << key;
        EXPECT_EQ(untouched.left, 1) << key;
        EXPECT_EQ(untouched.bottom, 4) << key;
    }
}

TEST_F(IniStoreTest, HandsOutItsFilesInOrder) {
    IConfigStore& s = store;
    ASSERT_EQ(s.GetFileCount(), 2);
    ASSERT_NE(s.GetFile(0), nullptr);
    ASSERT_NE(s.GetFile(1), nullptr);
    // Compares addresses, not contents: the interface hands out the store's own file object. The
    // cast brings both sides to the same interface pointer type.
    EXPECT_EQ(s.GetFile(0), static_cast<IConfigFile*>(&store.File(0)));
    EXPECT_EQ(store.File(1).Path(), folder.File("second.ini"));
    // One past the end and a negative index both give null, so a caller can walk the files until
    // null.
    EXPECT_EQ(s.GetFile(2), nullptr);
    EXPECT_EQ(s.GetFile(-1), nullptr);
    char key[kValueSize];
    // Key indexes count from 0 within one file's section, so 1 is the second key of [scenes] in
    // second.ini. The null value buffer with size 0 asks for the key name alone.
    ASSERT_TRUE(s.GetFile(1)->EnumKey("scenes", 1, key, kValueSize, nullptr, 0));
    EXPECT_STREQ(key, "Night");
}

// Tries both ways a load can fail here, a file whose text isn't INI and a path with no file. The
// count staying at 2 shows that neither leaves an entry behind.
TEST_F(IniStoreTest, AFileThatFailsToLoadLeavesTheStoreAsItWas) {
    WriteTextFile(folder.File("junk.ini"), "not a configuration\n");
    std::string error;
    EXPECT_FALSE(store.AddFile(folder.File("junk.ini"), &error));
    EXPECT_NE(error.find("is not an INI file"), std::string::npos) << error;
    EXPECT_FALSE(store.AddFile(folder.File("absent.ini"), &error));
    EXPECT_EQ(store.FileCount(), 2);
}

TEST_F(IniStoreTest, RefusesAFileItHoldsAlreadyWhateverItsSpelling) {
    // One plain spelling, one through "." and one through a subfolder and back. Comparing the path
    // strings alone would miss the last two.
    const std::vector<std::string> spellings = {folder.File("first.ini"),
                                                (fs::path(folder.Path()) / "." / "first.ini").string(),
                                                (fs::path(folder.Path()) / "sub" / ".." / "second.ini").string()};
    // The folder has to exist for the third spelling to lead to second.ini on systems that resolve
    // ".." on disk.
    fs::create_directory(folder.File("sub"));
    for (const std::string& spelling : spellings) {
        std::string error;
        EXPECT_FALSE(store.AddFile(spelling, &error)) << spelling;
        // The message quotes the path as the caller spelled it, so the user recognizes the
        // argument that was refused.
        EXPECT_NE(error.find("'" + spelling + "' is the same file as"), std::string::npos) << error;
    }
    EXPECT_EQ(store.FileCount(), 2);
}

TEST_F(IniStoreTest, RefusesALinkToAFileItHolds) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows build makes no symbolic links (Wine shows a Unix link as a plain file)";
#else
    fs::create_symlink(folder.File("first.ini"), folder.File("link.ini"));
    std::string error;
    EXPECT_FALSE(store.AddFile(folder.File("link.ini"), &error));
    // The message names the path under which the file was first added, which tells the user what
    // the link leads to.
    EXPECT_NE(error.find("is the same file as '" + folder.File("first.ini") + "'"), std::string::npos) << error;
#endif
}

TEST_F(IniStoreTest, ListsTheScenesAsTheMonitorLoadsThemWithTheirFiles) {
    // The listing goes file by file and keeps a scene name that occurs in both, so `Day` appears
    // twice. `file` is the index in the store, from 0, and `line` counts from 1 within that file.
    const std::vector<hostkit::model::StoredScene> scenes = hostkit::model::StoredScenes(store);
    ASSERT_EQ(scenes.size(), 3u);
    const struct {
        const char* name;
        int file;
        size_t line;
    } expected[] = {{"Day", 0, 7}, {"Day", 1, 11}, {"Night", 1, 12}};
    for (size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_EQ(scenes[i].name, expected[i].name) << i;
        EXPECT_EQ(scenes[i].file, expected[i].file) << i;
        EXPECT_EQ(scenes[i].line, expected[i].line) << i;
    }
    // `Day` standing in two files is ordinary layering and raises no warning; the repeat tested
    // further down is within one file.
    EXPECT_EQ(store.Warnings(), std::vector<std::string>{});
    EXPECT_EQ(hostkit::model::MonitorWarnings(store), std::vector<std::string>{});
}

// A list of `count` names, "n0,n1,...".
std::string Names(int count) {
    // Names(3) gives "n0,n1,n2". The names are distinct and hold no spaces, so the count of items
    // in the list is exactly `count`.
    std::string list;
    for (int i = 0; i < count; ++i) list += (i > 0 ? ",n" : "n") + std::to_string(i);
    return list;
}

TEST(IniStoreWarnings, TellOfRepeatsAndOfWhatTheMonitorCannotHold) {
    TempFolder folder;
    // The layers come from the second file: the count is the store's, not one file's.
    std::string layers = "[monitor]\nlayers = 150\n";
    // Each of the 150 keys lists two names, which makes 300 layers. "b" recurs in every key and is
    // still counted each time.
    for (int i = 1; i <= 150; ++i) layers += "layer" + std::to_string(i) + " = a" + std::to_string(i) + ",b\n";
    WriteTextFile(folder.File("a.ini"), "[scenes]\nBig = " + Names(257) + "\nSmall = " + Names(256) + "\nSmall = x\n");
    WriteTextFile(folder.File("b.ini"), layers);
    hostkit::ini::IniStore store;
    std::string error;
    ASSERT_TRUE(store.AddFile(folder.File("a.ini"), &error)) << error;
    ASSERT_TRUE(store.AddFile(folder.File("b.ini"), &error)) << error;
    std::vector<std::string> warnings = store.Warnings();
    // The store's warnings come first and the monitor's after them, so the indexes below depend on
    // this order.
    for (const std::string& warning : hostkit::model::MonitorWarnings(store)) warnings.push_back(warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("line 4: key 'Small' occurs again in [scenes] (first at line 3)"), std::string::npos)
        << warnings[0];
    EXPECT_EQ(warnings[1],
              "the layer keys of [monitor] name 300 layers; the monitor holds the first 256, and a save that would "
              "drop the others is refused");
    EXPECT_EQ(warnings[2], "'" + folder.File("a.ini") +
                               "' line 2: scene 'Big' lists 257 layers; the monitor holds the first 256, and a save "
                               "that would drop the others is refused");
}

// `count` keys "k<first>" on, one per line, for a section body.
std::string KeyLines(size_t first, size_t count) {
    // KeyLines(5, 2) gives k5 and k6. The start number lets two calls build one section without
    // repeating a key.
    std::string lines;
    for (size_t i = first; i < first + count; ++i) lines += "k" + std::to_string(i) + " = x\n";
    return lines;
}

// `count` lines of one key.
std::string SameKeyLines(size_t count) {
    std::string lines;
    for (size_t i = 0; i < count; ++i) lines += "same = x\n";
    return lines;
}

// Taken from the store's own constant, so the cases move with the limit.
const size_t kLimit = hostkit::ini::kMaxSectionKeys;

// The files of one case, read in order; the last is refused when `refusedLine` is not 0, at that
// line, and the store keeps the files before it.
struct SectionLimitCase {
    // Also becomes the suffix of the test's name, so it must be unique among the cases and made of
    // characters a test name allows.
    const char* name;
    std::vector<std::string> files;
    size_t refusedLine;
};

class IniStoreSectionLimit : public ::testing::TestWithParam<SectionLimitCase> {};

// Loads every file but the last, which must succeed, and then checks the last one against the
// case. For a refusal it compares the whole message and makes sure the earlier files are still
// counted.
TEST_P(IniStoreSectionLimit, CountsTheKeysOfASectionOverEveryFile) {
    const SectionLimitCase& c = GetParam();
    TempFolder folder;
    IniStore store;
    std::string error;
    for (size_t i = 0; i + 1 < c.files.size(); ++i) {
        const std::string path = folder.File("f" + std::to_string(i) + ".ini");
        WriteTextFile(path, c.files[i]);
        ASSERT_TRUE(store.AddFile(path, &error)) << error;
    }
    const std::string last = folder.File("last.ini");
    WriteTextFile(last, c.files.back());
    const bool added = store.AddFile(last, &error);
    if (c.refusedLine == 0) {
        EXPECT_TRUE(added) << error;
        EXPECT_EQ(store.FileCount(), static_cast<int>(c.files.size()));
        return;
    }
    EXPECT_FALSE(added);
    // The section appears as [Scenes], the spelling of the header above the excess key, even in
    // cases where an earlier header reads [scenes].
    EXPECT_EQ(error, "'" + last + "' line " + std::to_string(c.refusedLine) + ": section [Scenes] holds more than " +
                         std::to_string(kLimit) +
                         " keys, the limit of keys in a section (all configuration files together)");
    EXPECT_EQ(store.FileCount(), static_cast<int>(c.files.size()) - 1);
    // AddText, as a save's read-back adds a new text, counts the same way.
    EXPECT_FALSE(store.AddText(c.files.back(), last, &error));
    EXPECT_EQ(store.FileCount(), static_cast<int>(c.files.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniStoreSectionLimit,
    ::testing::Values(
        SectionLimitCase{"AtTheLimit", {"[Scenes]\n" + KeyLines(0, kLimit)}, 0},
        SectionLimitCase{"OnePast", {"[Scenes]\n" + KeyLines(0, kLimit + 1)}, kLimit + 2},
        SectionLimitCase{"RepeatsCount", {"[Scenes]\n" + SameKeyLines(kLimit + 1)}, kLimit + 2},
        SectionLimitCase{"RepeatedHeadersCountTogether",
                         {"[scenes]\n" + KeyLines(0, kLimit / 2) + "[other]\na = 1\n[Scenes]\n" +
                          KeyLines(kLimit / 2, kLimit / 2 + 1)},
                         kLimit + 5},
        SectionLimitCase{
            "EachSectionHasItsOwnCount", {"[Scenes]\n" + KeyLines(0, kLimit) + "[monitor]\n" + KeyLines(0, kLimit)}, 0},
        SectionLimitCase{"TheFilesBeforeCount",
                         {"[scenes]\n" + KeyLines(0, kLimit - 1), "[monitor]\na = 1\n[Scenes]\n" + KeyLines(kLimit, 2)},
                         5}),
    [](const ::testing::TestParamInfo<SectionLimitCase>& info) { return std::string(info.param.name); });

TEST(IniStoreFileLimit, RefusesAFileLargerThanTheLimitBeforeReadingIt) {
    TempFolder folder;
    // Comment lines: a file at the limit is read as a configuration of no keys.
    std::string text(hostkit::ini::kMaxConfigFileBytes, ';');
    // Puts a newline at every 1024th byte, so the text is made of short comment lines and not one
    // line as long as the file.
    for (size_t at = 1023; at < text.size(); at += 1024) text[at] = '\n';
    WriteTextFile(folder.File("at.ini"), text);
    // One byte more than the accepted file, so the pair pins the limit as inclusive.
    WriteTextFile(folder.File("past.ini"), text + "\n");
    IniStore store;
    std::string error;
    EXPECT_TRUE(store.AddFile(folder.File("at.ini"), &error)) << error;
    EXPECT_FALSE(store.AddFile(folder.File("past.ini"), &error));
    EXPECT_EQ(error, "'" + folder.File("past.ini") + "' is larger than " +
                         std::to_string(hostkit::ini::kMaxConfigFileBytes) +
                         " bytes, the limit of a configuration file");
    EXPECT_EQ(store.FileCount(), 1);
}

// Without files, both kinds of read must take the same path as for a missing key: false with the
// buffer kept, or the given default.
TEST(IniStoreEmpty, AnswersEveryReadWithItsDefault) {
    hostkit::ini::IniStore store;
    IConfigStore& s = store;
    char buffer[kValueSize] = "kept";
    EXPECT_FALSE(s.GetString("monitor", "title", buffer, kValueSize));
    EXPECT_FALSE(s.LookupString("monitor", "title", buffer, kValueSize));
    EXPECT_STREQ(buffer, "kept");
    EXPECT_EQ(s.GetInt("monitor", "layers", 8), 8);
    EXPECT_EQ(s.LookupInt("monitor", "layers", 8), 8);
    EXPECT_EQ(s.GetFileCount(), 0);
    EXPECT_EQ(s.GetFile(0), nullptr);
}

}  // namespace

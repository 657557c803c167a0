/*
 * Exercises an INI file object that can be read, changed and written out again. Reading goes by
 * section and key, by index, or as a list in two passes, and ignores case. Set and ClearSection
 * change the parsed content, and Serialize turns it back into text that keeps the comments but
 * puts keys and spacing into a uniform form. The round-trip tests therefore compare line ends made
 * plain, and parse the output again to show that a second pass changes nothing.
 */
#include "hostkit/ini_file.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "tests/hostkit/temp_folder.h"

using hostkit::IniFile;

namespace {

// Comments stand before the first section, before a section, before a key and after the last key,
// the places a rewrite could lose them. "Day" and "day" are one key with two values, and "Dawn" is
// written without blanks, so serializing has something to normalize.
const char kSample[] =
    "; The file's own comment.\n"
    "\n"
    "; Before monitor.\n"
    "[monitor]\n"
    "title = Welcome to %casname%\n"
    "; Before the first layer.\n"
    "layer1 = \"North,East\",South\n"
    "\n"
    "[scenes]\n"
    "Day = North,South\n"
    "Night =\n"
    "day = Other\n"
    "Dawn=North\n"
    "\n"
    "[other]\n"
    "kept = yes\n"
    "; The very last comment.\n";

// The text with Windows line ends made plain, so that one expectation serves both builds.
std::string Unix(std::string text) {
    // Removes only the carriage return of each pair and searches on from the same place, which now
    // holds the line feed. A carriage return without a line feed after it stays.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

// EnumKey returning false is the only end mark, so an unknown section gives an empty vector at
// once.
std::vector<std::string> EnumeratedKeys(IniFile& file, const char* section) {
    std::vector<std::string> keys;
    char buffer[256];
    for (int32_t index = 0; file.EnumKey(section, index, buffer, sizeof buffer, nullptr, 0); ++index) {
        keys.push_back(buffer);
    }
    return keys;
}

// The first call, with null for the buffers, supplies the sizes for the second, which fills one
// buffer per item. A missing key returns "<absent>", while a key with an empty value returns no
// items, so tests can tell the two apart.
std::vector<std::string> ReadList(IConfigFile& file, const char* section, const char* key) {
    int32_t count = 0;
    int32_t itemSize = 0;
    if (!file.ReadList(nullptr, section, key, &count, &itemSize)) return {"<absent>"};
    std::vector<std::vector<char>> storage(static_cast<size_t>(count), std::vector<char>(itemSize));
    std::vector<char*> buffers;
    for (auto& buffer : storage) buffers.push_back(buffer.data());
    file.ReadList(buffers.data(), section, key, &count, &itemSize);
    return std::vector<std::string>(buffers.begin(), buffers.begin() + count);
}

// The object is parsed anew for each test, so those that call Set do not affect the others.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(file.Parse(kSample, "sample.ini", &error)) << error;
    }
    IniFile file;
};

TEST_F(IniFileTest, FindsValuesWithoutRegardToCaseAndKeepsQuotes) {
    std::string value;
    ASSERT_TRUE(file.Find("MONITOR", "Title", &value));
    EXPECT_EQ(value, "Welcome to %casname%");
    ASSERT_TRUE(file.Find("monitor", "layer1", &value));
    EXPECT_EQ(value, "\"North,East\",South");
    // Being present without a value counts as found; the two reads below fail because the key or
    // the section is missing.
    ASSERT_TRUE(file.Find("scenes", "Night", &value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(file.Find("monitor", "table", &value));
    EXPECT_FALSE(file.Find("nowhere", "title", &value));
}

TEST_F(IniFileTest, EnumeratesEveryKeyInFileOrderRepeatsIncluded) {
    EXPECT_EQ(EnumeratedKeys(file, "scenes"), (std::vector<std::string>{"Day", "Night", "day", "Dawn"}));
    EXPECT_EQ(EnumeratedKeys(file, "nowhere"), std::vector<std::string>{});
    char buffer[256] = "untouched";
    // Four keys fill indexes 0 to 3. Both the index past the end and the negative one must fail
    // without writing.
    EXPECT_FALSE(file.EnumKey("scenes", 4, buffer, sizeof buffer, nullptr, 0));
    EXPECT_FALSE(file.EnumKey("scenes", -1, buffer, sizeof buffer, nullptr, 0));
    EXPECT_STREQ(buffer, "untouched");
}

TEST_F(IniFileTest, EnumKeyCutsANameToTheBuffer) {
    char buffer[3];
    // The buffer has room for two letters of "Night" and the NUL, and cutting the name is not
    // reported as a failure.
    ASSERT_TRUE(file.EnumKey("scenes", 1, buffer, sizeof buffer, nullptr, 0));
    EXPECT_STREQ(buffer, "Ni");
}

TEST_F(IniFileTest, ReadsListsInTwoPassesAndTheFirstOfARepeatedKey) {
    // The later "day = Other" adds nothing to the list, because only the first occurrence is read.
    EXPECT_EQ(ReadList(file, "scenes", "Day"), (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ(ReadList(file, "scenes", "Night"), std::vector<std::string>{});
    EXPECT_EQ(ReadList(file, "monitor", "layer1"), (std::vector<std::string>{"\"North,East\"", "South"}));
    EXPECT_EQ(ReadList(file, "scenes", "Noon"), std::vector<std::string>{"<absent>"});
}

TEST_F(IniFileTest, AMissingListLeavesCountAndSizeAlone) {
    int32_t count = 5;
    int32_t itemSize = 9;
    EXPECT_FALSE(file.ReadList(nullptr, "scenes", "Noon", &count, &itemSize));
    // Neither output may be reset to zero when the key is missing; a caller's earlier values stay.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(itemSize, 9);
}

TEST_F(IniFileTest, SerializesCommentsSectionsAndValuesBack) {
    const std::string text = Unix(file.Serialize());
    // The last fragment shows the uniform form: both values of "Day" stand together under the
    // first spelling, "Dawn=North" gains blanks around the sign, and the empty "Night" keeps the
    // blank after it.
    for (const char* kept : {"; The file's own comment.", "; Before monitor.", "; Before the first layer.",
                             "layer1 = \"North,East\",South", "[other]", "kept = yes", "; The very last comment.",
                             "Day = North,South\nDay = Other\nNight = \nDawn = North"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " missing from:\n" << text;
    }
    IniFile again;
    std::string error;
    ASSERT_TRUE(again.Parse(text, "again.ini", &error)) << error;
    // A repeated key is written at the place of its first occurrence.
    EXPECT_EQ(again.Keys("scenes"), (std::vector<std::string>{"Day", "Day", "Night", "Dawn"}));
    EXPECT_EQ(again.Sections(), file.Sections());
    // Serializing the parsed output must give the same text again, so repeated saves do not let a
    // file drift.
    EXPECT_EQ(Unix(again.Serialize()), text);
    // Three line feeds in a row would mean two blank lines; sections are set apart by one at most.
    EXPECT_EQ(text.find("\n\n\n"), std::string::npos) << text;
}

// Set matches without regard to case and folds both occurrences into one at the first place. The
// key keeps its spelling "Day" from the file, not the caller's "DAY". An unknown key goes to the
// end of its section, and an unknown section to the end of the file.
TEST_F(IniFileTest, SetReplacesEveryOccurrenceInPlace) {
    file.Set("scenes", "DAY", "Sea");
    EXPECT_EQ(file.Keys("scenes"), (std::vector<std::string>{"Day", "Night", "Dawn"}));
    std::string value;
    ASSERT_TRUE(file.Find("scenes", "day", &value));
    EXPECT_EQ(value, "Sea");
    file.Set("scenes", "Dusk", "A,B");
    file.Set("fresh", "key", "value");
    EXPECT_EQ(file.Keys("scenes").back(), "Dusk");
    EXPECT_EQ(file.Sections().back(), "fresh");
}

// Clearing removes the keys but keeps the section's place and header comment, and remembers the
// comment of each key by name. When "Day" is set again it gets "; Daylight." back, although its
// value is new and it now follows "Night": the order of the Set calls decides the order in the
// text.
TEST_F(IniFileTest, ClearSectionKeepsTheSectionAndGivesCommentsBackToRewrittenKeys) {
    IniFile commented;
    std::string error;
    ASSERT_TRUE(commented.Parse("; The file.\n\n; Scenes.\n[scenes]\n; Daylight.\nDay = A\nNight = B\n[after]\nx = 1\n",
                                "c.ini", &error))
        << error;
    commented.ClearSection("scenes");
    EXPECT_EQ(commented.Keys("scenes"), std::vector<std::string>{});
    commented.Set("scenes", "Night", "B");
    commented.Set("scenes", "Day", "C");
    const std::string text = Unix(commented.Serialize());
    EXPECT_NE(text.find("; Scenes.\n[scenes]"), std::string::npos) << text;
    EXPECT_NE(text.find("; Daylight.\nDay = C"), std::string::npos) << text;
    EXPECT_LT(text.find("Night = B"), text.find("Day = C")) << text;
    EXPECT_NE(text.find("[after]\nx = 1"), std::string::npos) << text;
}

// These texts must come back whole, so a comment that is lost or written twice fails, as does a
// change in the blank lines between comment blocks. The last text does have a key, with two
// separate comment blocks after it.
TEST(IniFileText, KeepsEveryCommentOfAFileWithoutEntriesOnce) {
    for (const std::string& text : {std::string("; only\n"), std::string("; a\n\n; b\n"), std::string("; a\n; b\n"),
                                    std::string("[s]\nk = v\n\n; end one\n\n; end two\n")}) {
        IniFile file;
        std::string error;
        ASSERT_TRUE(file.Parse(text, "comments.ini", &error)) << error;
        EXPECT_EQ(Unix(file.Serialize()), text);
    }
}

// Each case pairs a text with a fragment of the message it must cause, mostly the line number and
// the start of the reason.
struct BadText {
    const char* name;
    std::string text;
    const char* problem;
};

// Printed by name: GoogleTest would otherwise dump the struct's bytes, padding included.
void PrintTo(const BadText& text, std::ostream* out) { *out << text.name; }

class IniFileRejects : public ::testing::TestWithParam<BadText> {};

TEST_P(IniFileRejects, TextThatIsNotIni) {
    IniFile file;
    std::string error;
    EXPECT_FALSE(file.Parse(GetParam().text, "bad.ini", &error));
    EXPECT_NE(error.find("'bad.ini' is not an INI file"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileRejects,
    ::testing::Values(BadText{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "binary data"},
                      BadText{"PlainText", "hello world\n", "line 1: expected [section] or key = value"},
                      BadText{"KeyOutsideSection", "; fine\nkey = value\n[s]\n", "line 2: key = value before"},
                      BadText{"UnclosedHeader", "[monitor\ntitle = x\n", "line 1: a section header"},
                      BadText{"EmptyKey", "[s]\n= value\n", "line 2: expected"},
                      BadText{"Json", "{\"title\": \"x\"}\n", "line 1"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

TEST(IniFileText, AcceptsEmptyFilesSignaturesAndWindowsLineEnds) {
    // Neither a missing section nor a UTF-8 signature at the start makes a text invalid.
    for (const std::string& text : {std::string(), std::string("\xEF\xBB\xBF[s]\r\nk = v\r\n"), std::string("\n\n")}) {
        IniFile file;
        std::string error;
        EXPECT_TRUE(file.Parse(text, "ok.ini", &error)) << error;
    }
    IniFile file;
    std::string error;
    ASSERT_TRUE(file.Parse("[s]\r\nk = v\r\n", "crlf.ini", &error));
    std::string value;
    ASSERT_TRUE(file.Find("s", "k", &value));
    // Trimming covers the carriage return of a Windows line end, so the value is the single
    // letter.
    EXPECT_EQ(value, "v");
}

TEST(IniFileLoad, ReportsMissingAndUnreadableFiles) {
    TempFolder folder;
    IniFile file;
    std::string error;
    EXPECT_FALSE(file.Load(folder.File("absent.ini"), &error));
    EXPECT_NE(error.find("cannot read configuration file"), std::string::npos) << error;
    EXPECT_NE(error.find("absent.ini"), std::string::npos) << error;
    // A folder cannot be read as a file, whoever runs the test.
    error.clear();
    // With the earlier message cleared, the text checked next must come from this attempt.
    EXPECT_FALSE(file.Load(folder.Path(), &error));
    EXPECT_NE(error.find("cannot read configuration file"), std::string::npos) << error;
}

TEST(IniFileLoad, ReadsAFileFromDisk) {
    TempFolder folder;
    WriteTextFile(folder.File("a.ini"), kSample);
    IniFile file;
    std::string error;
    ASSERT_TRUE(file.Load(folder.File("a.ini"), &error)) << error;
    EXPECT_EQ(file.Path(), folder.File("a.ini"));
    // Four counts the repeated "day" as a key of its own, the same as after parsing from memory.
    EXPECT_EQ(file.Keys("scenes").size(), 4u);
}

}  // namespace

#include "hostkit/ini/ini_file.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "tests/support/hostkit/temp_folder.h"

using hostkit::ini::IniFile;

namespace {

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

// Counts the index up from 0 until EnumKey returns false, which is how a caller finds the end
// without asking for a count. An unknown section fails at index 0 and so gives an empty vector.
std::vector<std::string> EnumeratedKeys(hostkit::ini::IniFile& file, const char* section) {
    std::vector<std::string> keys;
    char buffer[256];
    for (int32_t index = 0; file.EnumKey(section, index, buffer, sizeof buffer, nullptr, 0); ++index) {
        keys.push_back(buffer);
    }
    return keys;
}

// Goes through the IConfigFile interface in two calls: null buffers to learn the sizes, then one
// buffer per item. The "<absent>" marker keeps a missing key apart from a key with an empty list,
// which gives no items. The pointers in buffers stay valid because storage is not resized after
// they are taken.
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

// Each test gets its own object parsed from kSample. GoogleTest skips the test body when the
// ASSERT in SetUp fails, so the bodies can count on a parsed file.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(file.Parse(kSample, "sample.ini", &error)) << error;
    }
    hostkit::ini::IniFile file;
};

TEST_F(IniFileTest, FindsValuesWithoutRegardToCaseAndKeepsQuotes) {
    std::string value;
    ASSERT_TRUE(file.Find("MONITOR", "Title", &value));
    EXPECT_EQ(value, "Welcome to %casname%");
    ASSERT_TRUE(file.Find("monitor", "layer1", &value));
    EXPECT_EQ(value, "\"North,East\",South");
    // A key without a value is found and gives empty text; only a missing key or section makes
    // Find return false.
    ASSERT_TRUE(file.Find("scenes", "Night", &value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(file.Find("monitor", "table", &value));
    EXPECT_FALSE(file.Find("nowhere", "title", &value));
}

TEST_F(IniFileTest, EnumeratesEveryKeyInFileOrderRepeatsIncluded) {
    EXPECT_EQ(EnumeratedKeys(file, "scenes"), (std::vector<std::string>{"Day", "Night", "day", "Dawn"}));
    EXPECT_EQ(EnumeratedKeys(file, "nowhere"), std::vector<std::string>{});
    char buffer[256] = "untouched";
    // The section has four keys, at indexes 0 to 3, so 4 is the first index past the end. Neither
    // it nor a negative index may touch the buffer.
    EXPECT_FALSE(file.EnumKey("scenes", 4, buffer, sizeof buffer, nullptr, 0));
    EXPECT_FALSE(file.EnumKey("scenes", -1, buffer, sizeof buffer, nullptr, 0));
    EXPECT_STREQ(buffer, "untouched");
}

TEST_F(IniFileTest, EnumKeyCutsANameToTheBuffer) {
    char buffer[3];
    // Index 1 is "Night"; three bytes hold "Ni" and the NUL. A cut name still counts as success.
    ASSERT_TRUE(file.EnumKey("scenes", 1, buffer, sizeof buffer, nullptr, 0));
    EXPECT_STREQ(buffer, "Ni");
}

TEST_F(IniFileTest, ReadsListsInTwoPassesAndTheFirstOfARepeatedKey) {
    // "Day" also matches the later "day = Other", yet the list comes from the first occurrence
    // alone.
    EXPECT_EQ(ReadList(file, "scenes", "Day"), (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ(ReadList(file, "scenes", "Night"), std::vector<std::string>{});
    EXPECT_EQ(ReadList(file, "monitor", "layer1"), (std::vector<std::string>{"\"North,East\"", "South"}));
    EXPECT_EQ(ReadList(file, "scenes", "Noon"), std::vector<std::string>{"<absent>"});
}

TEST_F(IniFileTest, AMissingListLeavesCountAndSizeAlone) {
    int32_t count = 5;
    int32_t itemSize = 9;
    EXPECT_FALSE(file.ReadList(nullptr, "scenes", "Noon", &count, &itemSize));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(itemSize, 9);
}

TEST_F(IniFileTest, PutsTheLayoutBackTogetherByteForByte) {
    // The text is rebuilt from the layout here, while the next line asks the file for its text
    // directly; both must equal the input, odd spacing and comments included.
    EXPECT_EQ(hostkit::ini::IniText(file.Layout()), kSample);
    EXPECT_EQ(file.Text(), kSample);
    EXPECT_EQ(file.Keys("scenes"), (std::vector<std::string>{"Day", "Night", "day", "Dawn"}));
}

// The name becomes part of the generated test name, so it must be unique among the cases and made
// of characters GoogleTest accepts there.
struct Shape {
    const char* name;
    std::string text;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter in
// its output.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class IniFileKeepsBytes : public ::testing::TestWithParam<Shape> {};

// Whatever shape a file has, its layout gives its bytes back, and the value reads trimmed.
TEST_P(IniFileKeepsBytes, OfEveryShapeOfFile) {
    hostkit::ini::IniFile file;
    std::string error;
    ASSERT_TRUE(file.Parse(GetParam().text, "shape.ini", &error)) << error;
    EXPECT_EQ(hostkit::ini::IniText(file.Layout()), GetParam().text);
    std::string value;
    ASSERT_TRUE(file.Find("s", "k", &value));
    EXPECT_EQ(value, "v w");
}

// A new shape needs a section "s" with a key "k" whose trimmed value is "v w", because the shared
// test body looks that up. "OddSpacing" shows that blanks inside the header brackets are not part
// of the section name. In "CarriageReturnsInside" one carriage return is left over before the line
// end: it is trimmed from the value but must come back in the layout's bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileKeepsBytes,
    ::testing::Values(Shape{"Lf", "[s]\nk = v w\n"}, Shape{"Crlf", "; c\r\n[s]\r\nk = v w\r\n\r\n"},
                      Shape{"SignatureAndCrlf", "\xEF\xBB\xBF[s]\r\nk = v w\r\n"},
                      Shape{"NoLastLineEnd", "[s]\nk = v w"}, Shape{"MixedLineEnds", "[s]\r\nk = v w\n[t]\r\nx=1"},
                      Shape{"OddSpacing", "  [ s ]  \n\tk\t=\t v w \t\n"},
                      Shape{"CommentsEverywhere", "# top\n\n\n; a\n[s]\n; b\n\nk = v w\n; end\n\n# last"},
                      Shape{"HeaderAtTheEnd", "[s]\nk = v w\n[t]"},
                      Shape{"CarriageReturnsInside", "[s]\nk = v w\r\r\n"}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(IniFileText, CommentsAndBlankLinesBelongToTheKeyBelowThem) {
    hostkit::ini::IniFile file;
    std::string error;
    ASSERT_TRUE(file.Parse("[s]\n; one\n\n; two\nk = v\nj = w\n; after\n", "c.ini", &error)) << error;
    // Section 0 holds what stands before the first header, even when that is nothing, so the
    // single [s] sits at index 1.
    ASSERT_EQ(file.Layout().sections.size(), 2u);
    const hostkit::ini::IniSection& section = file.Layout().sections[1];
    ASSERT_EQ(section.entries.size(), 2u);
    EXPECT_EQ(section.entries[0].leading, "; one\n\n; two\n");
    EXPECT_EQ(section.entries[0].line, 5u);
    EXPECT_EQ(section.entries[1].leading, "");
    EXPECT_EQ(section.tail, "; after\n");
}

// The key and the spacing around the equals sign are taken from the old line, while blanks after
// the old value are dropped. With no old value to copy from, the blank before the sign decides:
// "Day =" becomes "Day = C" but "Day=" becomes "Day=C". An empty new value leaves no blank at the
// end, so "Day = A" becomes "Day =".
TEST(IniFileText, ALineGetsANewValueInItsOwnSpelling) {
    const struct {
        const char* line;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Day = A,B", "C", "Day = C"}, {"Day=A", "C", "Day=C"},          {"Day =", "C", "Day = C"},
        {"Day=", "C", "Day=C"},        {"Day  =\tA ", "C", "Day  =\tC"}, {"Day = A", "", "Day ="},
    };
    for (const auto& c : cases) {
        hostkit::ini::IniFile file;
        std::string error;
        ASSERT_TRUE(file.Parse(std::string("[s]\n") + c.line + "\n", "v.ini", &error)) << error;
        EXPECT_EQ(hostkit::ini::IniLineWithValue(file.Layout().sections[1].entries[0], c.value), c.expected) << c.line;
    }
}

// Both [scenes] blocks act as one section: its keys are numbered across them in file order, each
// in its own spelling, so index 2 is "T" from the second block and index 3 is past the end. The
// section and key counts ignore case as well.
TEST(IniFileText, RepeatedSectionsAndKeysAreReadAsOneAndWarnedAbout) {
    hostkit::ini::IniFile file;
    std::string error;
    ASSERT_TRUE(file.Parse("[scenes]\nS = A\n[other]\nx = 1\n[SCENES]\ns = B\nT = C\n", "dup.ini", &error)) << error;
    EXPECT_EQ(file.Keys("scenes"), (std::vector<std::string>{"S", "s", "T"}));
    EXPECT_EQ(file.KeyCount("scenes"), 3u);
    ASSERT_NE(file.KeyAt("scenes", 2), nullptr);
    EXPECT_EQ(file.KeyAt("scenes", 2)->Value(), "C");
    EXPECT_EQ(file.KeyAt("scenes", 3), nullptr);
    EXPECT_EQ(file.SectionCount("Scenes"), 2u);
    EXPECT_EQ(file.KeyOccurrences("scenes", "S"), 2u);
    std::string value;
    size_t line = 0;
    ASSERT_TRUE(file.Find("scenes", "s", &value, &line));
    EXPECT_EQ(value, "A");
    EXPECT_EQ(line, 2u);
    ASSERT_EQ(file.Warnings().size(), 2u);
    EXPECT_EQ(file.Warnings()[0],
              "'dup.ini' line 5: section [SCENES] occurs again (first at line 1); its keys are read as one section");
    EXPECT_EQ(file.Warnings()[1],
              "'dup.ini' line 6: key 's' occurs again in [SCENES] (first at line 2); a read gives the first value");
    hostkit::ini::IniFile clean;
    ASSERT_TRUE(clean.Parse(kSample, "sample.ini", &error)) << error;
    // kSample repeats "Day" as "day" in [scenes].
    ASSERT_EQ(clean.Warnings().size(), 1u);
    EXPECT_NE(clean.Warnings()[0].find("line 12: key 'day'"), std::string::npos) << clean.Warnings()[0];
}

// What the Windows profile API reads without complaint: a comment after a header, a line without
// "=" in a section (no key; it stays above the next key like a comment) and Ctrl-Z, a blank at the
// end of a value or on a line of its own.
TEST(IniFileText, CommentsAfterHeadersLinesWithoutEqualsAndCtrlZAreReadAndKept) {
    const std::string text = "[s] ; the control room\r\nremember the lamps\r\nk = v\x1A\r\n[t]]x] # more\n\x1A";
    hostkit::ini::IniFile file;
    std::string error;
    ASSERT_TRUE(file.Parse(text, "read.ini", &error)) << error;
    EXPECT_EQ(file.Sections(), (std::vector<std::string>{"s", "t]]x"}));
    EXPECT_EQ(file.Keys("s"), std::vector<std::string>{"k"});
    std::string value;
    ASSERT_TRUE(file.Find("s", "k", &value));
    EXPECT_EQ(value, "v");
    const hostkit::ini::IniLayout& layout = file.Layout();
    ASSERT_EQ(layout.sections.size(), 3u);
    EXPECT_EQ(layout.sections[1].header, "[s] ; the control room\r\n");
    EXPECT_EQ(layout.sections[1].entries.at(0).leading, "remember the lamps\r\n");
    EXPECT_EQ(layout.sections[2].tail, "\x1A");
    EXPECT_EQ(hostkit::ini::IniText(layout), text);
}

TEST(IniFileText, AFailedParseLeavesTheFileAsItWas) {
    hostkit::ini::IniFile file;
    std::string error;
    ASSERT_TRUE(file.Parse("[s]\nk = v\n", "a.ini", &error)) << error;
    EXPECT_FALSE(file.Parse("[s]\n= nonsense\n", "b.ini", &error));
    EXPECT_EQ(file.Path(), "a.ini");
    EXPECT_EQ(file.Text(), "[s]\nk = v\n");
    EXPECT_EQ(file.Keys("s"), std::vector<std::string>{"k"});
}

// The problem is only a fragment of the message, so the cases can be exact about line and reason
// without repeating the common wording.
struct BadText {
    const char* name;
    std::string text;
    const char* problem;
};

// Printed by name: GoogleTest would otherwise dump the struct's bytes, padding included.
void PrintTo(const BadText& text, std::ostream* out) { *out << text.name; }

class IniFileRejects : public ::testing::TestWithParam<BadText> {};

TEST_P(IniFileRejects, TextThatIsNotIni) {
    hostkit::ini::IniFile file;
    std::string error;
    EXPECT_FALSE(file.Parse(GetParam().text, "bad.ini", &error));
    EXPECT_NE(error.find("'bad.ini' is not an INI file"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// The binary case passes its length of 16 because the string constructor would otherwise stop at
// the first NUL, after 8 bytes. The case with lone carriage returns starts with a semicolon: split
// at line feeds alone, the whole text would be one comment and pass as an INI file without keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileRejects,
    ::testing::Values(BadText{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "binary data"},
                      BadText{"PlainText", "hello world\n", "line 1: expected [section] or key = value"},
                      BadText{"KeyOutsideSection", "; fine\nkey = value\n[s]\n", "line 2: key = value before"},
                      BadText{"UnclosedHeader", "[monitor\ntitle = x\n", "line 1: a section header"},
                      BadText{"EmptyKey", "[s]\n= value\n", "line 2: expected"},
                      BadText{"Json", "{\"title\": \"x\"}\n", "line 1"},
                      BadText{"CrOnlyLineEnds", "; comment\r[monitor]\rtitle = x\r",
                              "line 1: its lines end with a carriage return alone"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

TEST(IniFileText, AcceptsEmptyFilesSignaturesAndWindowsLineEnds) {
    // A text without any section is still valid, whether it has no bytes or only blank lines. A
    // UTF-8 signature before the first header must not hide the header.
    for (const std::string& text : {std::string(), std::string("\xEF\xBB\xBF[s]\r\nk = v\r\n"), std::string("\n\n")}) {
        hostkit::ini::IniFile file;
        std::string error;
        EXPECT_TRUE(file.Parse(text, "ok.ini", &error)) << error;
    }
    hostkit::ini::IniFile file;
    std::string error;
    ASSERT_TRUE(file.Parse("[s]\r\nk = v\r\n", "crlf.ini", &error));
    std::string value;
    ASSERT_TRUE(file.Find("s", "k", &value));
    // The carriage return belongs to the line end and must not show up in the value.
    EXPECT_EQ(value, "v");
}

TEST(IniFileLoad, ReportsMissingAndUnreadableFiles) {
    TempFolder folder;
    hostkit::ini::IniFile file;
    std::string error;
    EXPECT_FALSE(file.Load(folder.File("absent.ini"), &error));
    EXPECT_NE(error.find("cannot read configuration file"), std::string::npos) << error;
    EXPECT_NE(error.find("absent.ini"), std::string::npos) << error;
    // A folder cannot be read as a file, whoever runs the test.
    error.clear();
    // The error was emptied first, so the message found below can only come from this call.
    EXPECT_FALSE(file.Load(folder.Path(), &error));
    EXPECT_NE(error.find("cannot read configuration file"), std::string::npos) << error;
}

TEST(IniFileLoad, ReadsAFileFromDisk) {
    TempFolder folder;
    WriteTextFile(folder.File("a.ini"), kSample);
    hostkit::ini::IniFile file;
    std::string error;
    ASSERT_TRUE(file.Load(folder.File("a.ini"), &error)) << error;
    // The path is kept in the spelling that was given to Load.
    EXPECT_EQ(file.Path(), folder.File("a.ini"));
    EXPECT_EQ(file.Keys("scenes").size(), 4u);
}

}  // namespace

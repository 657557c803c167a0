// vornhost end to end on table names from someone else's configuration: names that would reach a
// network share, a device or a stream, or that the monitor may hold cut, are refused before any
// file call; --confine-images keeps images inside the configuration's folder; and the control
// characters of configuration text reach the terminal escaped, except in JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/hostkit/vornhost_fixture.h"

namespace fs = std::filesystem;

namespace {

// Whether `text` holds `line` as a whole line (the line ends of either build).
bool HasLine(const std::string& text, const std::string& line) {
    const std::vector<std::string> lines = TextLines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A configuration of the example's image whose table name is `table`.
std::string WithTable(const std::string& table) {
    return "[monitor]\ntitle = Names\ntable = " + table + "\nlayers = 1\nlayer1 = Track\n[scenes]\nDay = Track\n";
}

class VornhostTableNamesTest : public VornhostTest {
protected:
    // Writes the configuration and runs vornhost on it alone.
    ProgramResult RunWithTable(const std::string& table, std::vector<std::string> arguments) {
        WriteTextFile(Config("names.ini"), WithTable(table));
        arguments.insert(arguments.begin(), {"--config", Config("names.ini")});
        return Run(arguments);
    }

    // The command fails with exit status 1, one error line that names the table name and the
    // rule it breaks, nothing on stdout, and no file made or changed.
    void ExpectRefused(const std::string& table, const std::vector<std::string>& arguments, const std::string& rule) {
        WriteTextFile(Config("names.ini"), WithTable(table));
        const auto before = ExampleFiles();
        ProgramResult result = RunWithTable(table, arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        const std::vector<std::string> lines = TextLines(result.err);
        ASSERT_EQ(lines.size(), 1u) << result.err;
        EXPECT_EQ(lines.at(0).rfind(std::string(kErrorPrefix) + "the table image name '" + table + "' ", 0), 0u)
            << lines.at(0);
        EXPECT_NE(lines.at(0).find(rule), std::string::npos) << lines.at(0);
        EXPECT_EQ(ExampleFiles(), before);
    }
};

struct RefusedName {
    const char* label;
    std::string table;
    const char* rule;
};

const std::string kTwoSeparators = "starts with two separators";

const RefusedName kRefusedNames[] = {
    {"unc_backslashes", "\\\\host\\share\\t.png", kTwoSeparators.c_str()},
    {"unc_slashes", "//host/share/t.png", kTwoSeparators.c_str()},
    {"unc_long_prefix", "\\\\?\\UNC\\host\\share\\t.png", kTwoSeparators.c_str()},
    {"device_namespace", "\\\\.\\COM1", kTwoSeparators.c_str()},
    {"object_namespace", "\\??\\C:\\t.png", "names the object namespace"},
    {"com1", "COM1", "names the device COM1"},
    {"aux", "AUX", "names the device AUX"},
    {"con_with_extension", "con.png", "names the device CON"},
    {"device_in_a_folder", "images/nul.bmp", "names the device NUL"},
    {"stream", "t.png:stream", "names a stream"},
    {"over_long", std::string(296, 'a') + ".png", "is longer than 254 characters"},
    {"exactly_255", std::string(251, 'b') + ".png", "is longer than 254 characters"},
};

TEST_F(VornhostTableNamesTest, ShowRefusesEachNameTheRuleRefuses) {
    for (const RefusedName& refused : kRefusedNames) {
        SCOPED_TRACE(refused.label);
        ExpectRefused(refused.table, {"show"}, refused.rule);
    }
}

// Every command that needs the image fails as for a missing file; render writes no picture.
TEST_F(VornhostTableNamesTest, EveryCommandThatNeedsTheImageRefusesTheName) {
    const std::string out = Config("out.png");
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {"report"}, {"show", "--json"}, {"edit", "--title", "New", "--diff"}, {"render", "--out", out}}) {
        SCOPED_TRACE(command.at(0));
        ExpectRefused("\\\\host\\share\\t.png", command, kTwoSeparators);
        EXPECT_FALSE(fs::exists(out));
    }
}

// The monitor holds 255 characters of a longer name; the name judged, and named, is the whole
// one as configured.
TEST_F(VornhostTableNamesTest, AnOverLongNameIsNamedWholeNeverCut) {
    const std::string table = std::string(300, 'c');
    ProgramResult result = RunWithTable(table, {"show"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("'" + table + "'"), std::string::npos) << result.err;
}

// A table name set by an edit is judged as the new name, before the edited monitor's image is
// looked at, and refused as a configured one is.
TEST_F(VornhostTableNamesTest, AnEditedTableNameIsJudgedAsTheNewName) {
    ProgramResult edited = RunWithTable("table.png", {"edit", "--table", "AUX.png", "--save"});
    EXPECT_EQ(edited.exitCode, 1);
    EXPECT_EQ(edited.out, "");
    EXPECT_EQ(TextLines(edited.err),
              std::vector<std::string>{std::string(kErrorPrefix) +
                                       "the table image name 'AUX.png' names the device AUX (with or without an "
                                       "extension, in any folder)"});
    EXPECT_EQ(ReadTextFile(Config("names.ini")), WithTable("table.png"));
}

TEST_F(VornhostTableNamesTest, ConfinedImagesStayInsideTheConfigurationsFolder) {
    const std::string absolute = Config("table.png");
    ProgramResult anywhere = RunWithTable(absolute, {"show"});
    EXPECT_EQ(anywhere.exitCode, 0) << anywhere.err;
    ExpectRefused(absolute, {"--confine-images", "show"}, "is absolute");
    ExpectRefused("../example/table.png", {"--confine-images", "show"}, "climbs out with '..'");
    ExpectRefused("sub/../../example/table.png", {"--confine-images", "show"}, "climbs out with '..'");

    fs::create_directory(Config("sub"));
    fs::copy_file(Config("table.png"), Config("sub/t.png"));
    for (const std::string inside : {"table.png", "sub/t.png"}) {
        SCOPED_TRACE(inside);
        ProgramResult shown = RunWithTable(inside, {"--confine-images", "show"});
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_TRUE(HasLine(shown.out, "Table:     " + inside)) << shown.out;
        EXPECT_TRUE(HasLine(shown.out, "Size:      320 x 240")) << shown.out;
    }
}

TEST_F(VornhostTableNamesTest, ConfineImagesIsAGlobalOptionThatValidateRefuses) {
    ExpectUsageError({"--confine-images", "validate"}, "--confine-images does not apply to validate");
    ProgramResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--confine-images"), std::string::npos) << help.out;
}

// ESC sequences that retitle the window, clear the screen and move the cursor up, a BEL, a CR
// and a DEL.
const std::string kHostile = "\x1b]0;owned\x07\x1b[2J\x1b[1Aa\rb\x7f";
const std::string kEscaped = "\\x1b]0;owned\\x07\\x1b[2J\\x1b[1Aa\\x0db\\x7f";

// Title, layer and scene names, and an unknown layer name of a scene, each holding kHostile.
std::string HostileConfiguration(const std::string& table) {
    return "[constants]\nCompanyName = Acme\n[monitor]\ntitle = %casname% T" + kHostile + "\ntable = " + table +
           "\nlayers = 1\nlayer1 = L" + kHostile + "\n[scenes]\nS" + kHostile + " = L" + kHostile + ",X" + kHostile +
           "\n";
}

// Whether a line of `text` holds one of kHostile's control characters as it is.
bool HoldsRawControls(const std::string& text) {
    for (const std::string& line : TextLines(text)) {
        if (line.find_first_of("\x1b\x07\r\x7f") != std::string::npos) return true;
    }
    return false;
}

class VornhostTerminalTextTest : public VornhostTest {
protected:
    void SetUp() override {
        VornhostTest::SetUp();
        WriteTextFile(Config("hostile.ini"), HostileConfiguration("table.png"));
    }
    ProgramResult RunHostile(const std::vector<std::string>& command) {
        std::vector<std::string> arguments = {"--config", Config("hostile.ini")};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return Run(arguments);
    }
};

const char kUnknownLayerWarning[] = "scene 'S";

TEST_F(VornhostTerminalTextTest, ShowAndItsWarningEscapeEveryPrintedField) {
    ProgramResult shown = RunHostile({"show"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_FALSE(HoldsRawControls(shown.out)) << shown.out;
    EXPECT_FALSE(HoldsRawControls(shown.err)) << shown.err;
    EXPECT_TRUE(HasLine(shown.out, "Title:     Acme T" + kEscaped)) << shown.out;
    EXPECT_TRUE(HasLine(shown.out, "  0  L" + kEscaped)) << shown.out;
    // The scene table's column follows the escaped name.
    EXPECT_TRUE(HasLine(shown.out, "  S" + kEscaped + "  x")) << shown.out;
    // The carriage returns inside the names are also where a Windows host would end those lines.
    std::vector<std::string> warnings{std::string(kWarningPrefix) + kUnknownLayerWarning + kEscaped + "' lists 'X" +
                                      kEscaped + "', which no layer has"};
    for (const char* line : {"4", "7", "9"}) {
        warnings.push_back(std::string(kWarningPrefix) + "'" + Config("hostile.ini") + "' line " + line +
                           ": a carriage return inside the line: a Windows host ends the line there, vornhost reads "
                           "it as part of the line");
    }
    EXPECT_EQ(TextLines(shown.err), warnings);
}

TEST_F(VornhostTerminalTextTest, ReportEscapesItsLines) {
    ProgramResult report = RunHostile({"report"});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    EXPECT_FALSE(HoldsRawControls(report.out)) << report.out;
    const std::vector<std::string> lines = TextLines(report.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.at(1), "Title : %casname% T" + kEscaped + " -> Acme T" + kEscaped);
}

TEST_F(VornhostTerminalTextTest, JsonKeepsTheTextAsItIs) {
    const Json shown = ShowJson({"--config", Config("hostile.ini")});
    EXPECT_EQ(shown.at("title"), "Acme T" + kHostile);
    EXPECT_EQ(shown.at("layers").at(0), "L" + kHostile);
    EXPECT_EQ(shown.at("scenes").at(0).at("name"), "S" + kHostile);
    ProgramResult report = RunHostile({"report", "--json"});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(ParseJson(report.out).at("changes").at(0), "Title : %casname% T" + kHostile + " -> Acme T" + kHostile);
}

const std::string kHostileTable = "t" + kHostile + ".png";

TEST_F(VornhostTerminalTextTest, TheTableNameIsEscapedInTheErrorOfAMissingImage) {
    WriteTextFile(Config("hostile.ini"), HostileConfiguration(kHostileTable));
    ProgramResult missing = RunHostile({"show"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(HoldsRawControls(missing.err)) << missing.err;
    EXPECT_NE(missing.err.find("table image 't" + kEscaped + ".png' not found"), std::string::npos) << missing.err;
}

TEST_F(VornhostTerminalTextTest, TheTableNameIsEscapedInShow) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows file names cannot hold control characters, so no image has this name";
#else
    WriteTextFile(Config("hostile.ini"), HostileConfiguration(kHostileTable));
    fs::copy_file(Config("table.png"), Config(kHostileTable));
    ProgramResult shown = RunHostile({"show"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_TRUE(HasLine(shown.out, "Table:     t" + kEscaped + ".png")) << shown.out;
    EXPECT_FALSE(HoldsRawControls(shown.out)) << shown.out;
#endif
}

// At a UTF-8 terminal the C1 controls the conversion would print are escaped too: the code
// points U+0080 to U+009F of a UTF-8 line, the bytes Windows-1252 leaves undefined of another.
TEST_F(VornhostTerminalTextTest, AtAUtf8TerminalC1ControlsAreEscaped) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows console takes the configurations' bytes as they are, where 0x80 to 0x9F are "
                    "Windows-1252 characters";
#else
    WriteTextFile(Config("c1.ini"),
                  "[monitor]\ntitle = a\xC2\x9B"
                  "2Jb\ntable = table.png\nlayers = 1\nlayer1 = \xC9t\xE9\x9D\n"
                  "[scenes]\nDay = \xC9t\xE9\x9D\n");
    ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
    ProgramResult shown = Run({"--config", Config("c1.ini"), "show"});
    unsetenv("LC_ALL");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_TRUE(HasLine(shown.out, "Title:     a\\x9b2Jb")) << shown.out;
    EXPECT_TRUE(HasLine(shown.out, "  0  \xC3\x89t\xC3\xA9\\x9d")) << shown.out;
#endif
}

// A diff that goes to a file or a pipe keeps the bytes of the lines it quotes, so that patch
// applies it; the change report before it is escaped.
TEST_F(VornhostTerminalTextTest, ARedirectedDiffKeepsItsBytes) {
    ProgramResult edited = RunHostile({"edit", "--title", "New", "--diff"});
    ASSERT_EQ(edited.exitCode, 0) << edited.err;
    EXPECT_TRUE(HasLine(edited.out, "-title = %casname% T" + kHostile)) << edited.out;
    EXPECT_TRUE(HasLine(edited.out, "+title = New")) << edited.out;
    EXPECT_TRUE(HasLine(edited.out, "Title : %casname% T" + kEscaped + " -> New")) << edited.out;
}

}  // namespace

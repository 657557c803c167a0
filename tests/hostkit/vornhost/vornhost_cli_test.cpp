// vornhost end to end: what it tells the user (warnings, diffs, version, help, usage errors,
// JSON text, image errors) and the files it refuses to write over.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/hostkit/image_fixtures.h"
#include "tests/support/hostkit/vornhost_fixture.h"
#include "vorn/config.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

#ifdef _WIN32
// Sits behind the same #ifdef as its one use, the GetACP() check in the file name test, because
// GetACP() comes from windows.h.
const unsigned kWindows1252 = 1252;
#endif

// Adds two helpers to the shared fixture: one for paths outside the example configurations'
// folder, one that turns a successful run's error output into a list a test can compare whole.
class VornhostCliTest : public VornhostTest {
protected:
    // Only builds the path and creates nothing, so a test that needs the file to exist already has
    // to write it first.
    std::string Scratch(const std::string& name) const { return (fs::path(folder.Path()) / name).string(); }
    // The command succeeds; its warnings, without the prefix, in order.
    std::vector<std::string> Warnings(const std::vector<std::string>& arguments) {
        // The checks here are EXPECTs, so a bad exit code or a stray line is reported and the
        // caller still gets the list to compare.
        ProgramResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::vector<std::string> warnings;
        for (const std::string& line : TextLines(result.err)) {
            // rfind with start 0 can match only at the very beginning, so a line of error output
            // that is not a warning fails the test.
            EXPECT_EQ(line.rfind(kWarningPrefix, 0), 0u) << line;
            // sizeof counts the literal's closing null, hence the - 1: 20 - 1 cuts the 19
            // characters of the prefix. The literal must stay as long as kWarningPrefix, which the
            // line above checks.
            warnings.push_back(line.substr(sizeof "vornhost: warning: " - 1));
        }
        return warnings;
    }
};

// Every command here carries --force, so the refusal cannot come from the rule about existing
// files: --force lifts that rule, but not the one that protects inputs.
TEST_F(VornhostCliTest, RenderAndSaveAsNeverWriteOverAnInput) {
    // Spelled differently from the --config and table names: compared as files.
    const std::string sameFirst = (fs::path(Config("")) / "." / "monitor.ini").string();
    // Goes up out of the configurations' folder and back in by its name, so the text differs from
    // the configured path while the file is the same.
    const std::string sameImage = (fs::path(Config("")) / ".." / "example" / "table.png").string();
    const std::string sameSecond = (fs::path(Config("")) / "." / "more_scenes.ini").string();
    // Both commands are tried on each kind of input: the first configuration, the table image and
    // the second configuration.
    for (const std::string& input : {sameFirst, sameImage, sameSecond}) {
        SCOPED_TRACE(input);
        ExpectFailure(WithConfigs({"render", "--out", input, "--force"}), "no input is ever written over");
        ExpectFailure(WithConfigs({"edit", "--add-scene", "Late", "--save-as", input, "--force"}),
                      "no input is ever written over");
    }
}

// The two refusals come first and the content is read after each, which shows that a refused
// command leaves the file whole and does not empty it before failing.
TEST_F(VornhostCliTest, AnExistingOtherFileNeedsForce) {
    const std::string other = Scratch("other.png");
    WriteTextFile(other, "keep me");
    ExpectFailure(WithConfigs({"render", "--out", other}),
                  "cannot write '" + other + "': it exists; add --force to replace it");
    EXPECT_EQ(ReadTextFile(other), "keep me");
    ExpectFailure(WithConfigs({"edit", "--add-scene", "Late", "--save-as", other}), "add --force");
    EXPECT_EQ(ReadTextFile(other), "keep me");

    ProgramResult rendered = RunOnExample({"render", "--out", other, "--force"});
    EXPECT_EQ(rendered.exitCode, 0) << rendered.err;
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so characters 1 to 3 tell
    // that the text was replaced by an image.
    EXPECT_EQ(ReadTextFile(other).substr(1, 3), "PNG");
    // Taken after the render and just before the edit, so the comparison below shows that
    // --save-as leaves the example's own files alone.
    const auto before = ExampleFiles();
    ProgramResult saved = RunOnExample({"edit", "--add-scene", "Late", "--save-as", other, "--force"});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_NE(ReadTextFile(other).find("Late ="), std::string::npos);
    EXPECT_EQ(ExampleFiles(), before);
}

TEST_F(VornhostCliTest, UsageErrorsExitWithTwoAndNameTheWord) {
    struct Case {
        std::vector<std::string> arguments;
        const char* word;
    };
    // Besides unknown words, the cases cover two options that exclude each other (--save with
    // --save-as), a --scale that is zero or no number, a render without its required --out, and
    // pairs that lack their '='.
    const Case cases[] = {
        {{"frobnicate"}, "frobnicate"},
        {{"edit", "--bogus"}, "--bogus"},
        {{"edit", "--add-scene", "Late", "--save", "--save-as", "x.ini"}, "--save-as"},
        {{"render", "--out", "x.png", "--scale", "0"}, "0"},
        {{"render", "--out", "x.png", "--scale", "big"}, "big"},
        {{"render"}, "--out"},
        {{"help", "frobnicate"}, "frobnicate"},
        {{"edit", "--rename-layer", "Track"}, "--rename-layer wants OLD=NEW, not 'Track'"},
        {{"edit", "--add-scene-layer", "Day"}, "--add-scene-layer wants SCENE=LAYER, not 'Day'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        ExpectUsageError(WithConfigs(c.arguments), c.word);
    }
}

// A word near a known one is named with the word that was probably meant, on the one line.
TEST_F(VornhostCliTest, AMistypedWordSuggestsTheNearOne) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // The last case is the counterpart of the others: --zzzzzz is near no option, so its expected
    // text runs straight from "of edit" to "(see". A suggestion in between would break the match.
    const Case cases[] = {
        {{"shwo"},
         "unknown command 'shwo' (commands: show, report, edit, render, validate, help); did you mean 'show'?"},
        {{"edit", "--titel", "X"}, "unknown option '--titel' of edit; did you mean '--title'?"},
        {{"show", "--jsno"}, "unknown option '--jsno' of show; did you mean '--json'?"},
        {{"render", "--out", "x.png", "--sacle", "2"}, "unknown option '--sacle' of render; did you mean '--scale'?"},
        {{"edit", "--zzzzzz"}, "unknown option '--zzzzzz' of edit (see"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ProgramResult result = Run(WithConfigs(c.arguments));
        EXPECT_EQ(result.exitCode, 2);
        // A mistyped command must leave standard output empty, so that a program reading it never
        // takes an error for a result.
        EXPECT_EQ(result.out, "");
        const std::vector<std::string> lines = TextLines(result.err);
        // An ASSERT, because the checks below read lines[0], which does not exist when nothing was
        // printed.
        ASSERT_EQ(lines.size(), 1u) << result.err;
        // Matches from the start of the line and leaves the end open; the pointer to the help,
        // which follows any suggestion, is checked on its own below.
        EXPECT_EQ(lines[0].rfind(std::string(kErrorPrefix) + c.line, 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("(see 'vornhost help')"), std::string::npos) << lines[0];
    }
}

TEST_F(VornhostCliTest, VersionIsTheProjectVersion) {
    ProgramResult version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Compares all the output, so an extra line fails too. The macro is compiled into this test: a
    // vornhost built with another version string does not pass.
    EXPECT_EQ(TextLines(version.out), Names{std::string("vornhost ") + VORN_VERSION_STRING});
    EXPECT_EQ(version.err, "");
}

// Looks only for the names somewhere in the text, so the help's wording and layout can change
// without touching this test.
TEST_F(VornhostCliTest, HelpNamesTheCommandsAndEachCommandsOptions) {
    ProgramResult all = Run({"help"});
    EXPECT_EQ(all.exitCode, 0);
    for (const char* command : {"show", "report", "edit", "render", "help"}) {
        EXPECT_NE(all.out.find(command), std::string::npos) << command;
    }
    ProgramResult edit = Run({"help", "edit"});
    EXPECT_EQ(edit.exitCode, 0);
    for (const char* option : {"--remove-layer", "--remove-scene-layer", "--diff", "--force", "--save-as"}) {
        EXPECT_NE(edit.out.find(option), std::string::npos) << option;
    }
    ProgramResult render = Run({"help", "render"});
    EXPECT_NE(render.out.find("--scale"), std::string::npos) << render.out;
}

TEST_F(VornhostCliTest, WarnsAboutWhatIsDefaultedOrIgnored) {
    struct Case {
        std::string ini;
        std::string warning;
    };
    // The cases that are not about layers still give "layers = 0", because a configuration without
    // that key draws a warning of its own, as the first case shows.
    const Case cases[] = {
        {"[monitor]\ntable = table.png\n", "[monitor] has no \"layers\" key"},
        {"[monitor]\ntable = table.png\nlayers = many\n", "[monitor] layers = 'many' is not an integer"},
        {"[monitor]\ntable = table.png\nlayers = 1\nlayer1 = A\n[scenes]\nDay = A,Tunnels\n",
         "scene 'Day' lists 'Tunnels', which no layer has"},
        {"[monitor]\ntable = table.png\nlayers = 0\n[monitor.monitor]\n_linktopath = Exit\n",
         "the link to path 'Exit' is ignored"},
        {"[monitor]\ntable = table.png\nlayers = 0\n[monitor.monitor]\n_linktopoint = Spot\n[point:Spot]\nx = 1\ny = "
         "up\n",
         "[point:Spot] y = 'up' is not an integer"},
        {"[monitor]\ntable = table.png\nlayers = 0\nbounds = 1,2,3\n",
         "[monitor] bounds = '1,2,3' is not four integers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        WriteTextFile(Config("warn.ini"), c.ini);
        // Taken after warn.ini is written, so a difference at the end of the turn can come only
        // from show, which must write nothing.
        const auto before = ExampleFiles();
        const std::vector<std::string> warnings = Warnings({"--config", Config("warn.ini"), "show"});
        // An ASSERT, because the failure message below calls front(), which needs at least one
        // warning.
        ASSERT_FALSE(warnings.empty());
        bool found = false;
        // The expected text has to begin a warning but may stand anywhere in the list, so a case
        // may draw other warnings as well.
        for (const std::string& warning : warnings) found = found || warning.find(c.warning) == 0;
        EXPECT_TRUE(found) << warnings.front();
        EXPECT_EQ(ExampleFiles(), before);
    }
    EXPECT_EQ(Warnings(WithConfigs({"show"})), Names{}) << "the example warns about nothing";
    // show counts only the links it uses: the one to a path the host has, not the ignored one.
    std::string links = ReadTextFile(Config("monitor.ini"));
    // 22 is the length of "_linktopath = Entrance", and 21 below that of "_linktopoint = Corner",
    // so exactly the found text is replaced. If the example no longer holds these spellings, find
    // gives npos and replace throws.
    links.replace(links.find("_linktopath = Entrance"), 22, "_linktopath = Entrance,Exit");
    links.replace(links.find("_linktopoint = Corner"), 21, "_linktopoint = Corner,Spot");
    WriteTextFile(Config("links.ini"), links);
    // One warning for each added name, Exit and Spot.
    EXPECT_EQ(Warnings({"--config", Config("links.ini"), "show"}).size(), 2u);
    const Json shown = ShowJson({"--config", Config("links.ini")});
    // Each key now lists two names, yet each count stays at 1, since the ignored link is left out.
    EXPECT_EQ(shown.at("links"), (Json{{"paths", 1}, {"points", 1}}));
}

// Only an edit keeps each scene's names; every command checks them against the layers alike:
// a name in the other case of a layer is that layer, a name no layer has is named once for its
// scene however often it is listed (or its scene key repeated), and a name longer than 63
// characters whole, as the monitor holds it.
TEST_F(VornhostCliTest, EveryCommandWarnsAlikeAboutTheNamesOfScenes) {
    // 70 characters is past the 63 of the limit, so a warning that gave a shortened name would not
    // equal the expected one.
    const std::string longName(70, 'L');
    WriteTextFile(Config("names.ini"),
                  "[monitor]\ntable = table.png\nlayers = 2\nlayer1 = Road\nlayer2 = \xC4ra\n"
                  "[scenes]\nAll = Tunnels\nDay = road,\xE4RA,Tunnels,Tunnels," +
                      longName + "\nDay = Tunnels\n");
    // Tunnels appears once for All and once for Day, though Day lists it twice and its repeated
    // key names it again. The names road and \xE4RA are absent because they match layers.
    const Names expected = {
        "'" + Config("names.ini") +
            "' line 9: key 'Day' occurs again in [scenes] (first at line 8); a read gives the first value",
        "scene 'All' lists 'Tunnels', which no layer has",
        "scene 'Day' lists 'Tunnels', which no layer has",
        "scene 'Day' lists '" + longName + "', which no layer has",
    };
    for (const Names& command : {Names{"show"}, Names{"report"}, Names{"edit", "--title", "Names"}}) {
        SCOPED_TRACE(command.front());
        Names arguments = {"--config", Config("names.ini")};
        arguments.insert(arguments.end(), command.begin(), command.end());
        // Compares the whole list, so the order and the absence of further warnings count as well.
        EXPECT_EQ(Warnings(arguments), expected);
    }
}

TEST_F(VornhostCliTest, WarnsWhenTheRegionNeedsTooManyRectangles) {
    // A checkerboard: every row has 512 runs and differs from the next, 520 rows of them.
    Picture board(1024, 520);
    // 512 runs in each of 520 rows make 266240 rectangles, 4096 above the limit of 262144. With
    // 512 rows the count would be exactly the limit, so a smaller board may no longer draw the
    // warning.
    for (int32_t y = 0; y < board.height; ++y) {
        // Odd rows start at x = 1, which shifts their runs by one pixel against the rows above and
        // below, so no run continues into the next row and none can be joined downwards.
        for (int32_t x = (y % 2); x < board.width; x += 2) board.Fill({x, y, x + 1, y + 1}, 255);
    }
    ASSERT_TRUE(WritePng(Config("board.png"), board, 4));
    WriteTextFile(Config("board.ini"), "[monitor]\ntable = board.png\nlayers = 0\n");
    const std::vector<std::string> warnings = Warnings({"--config", Config("board.ini"), "show"});
    // Also guards warnings[0] below, and shows that an oversized region draws a single warning
    // while the command still succeeds.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "the table image's opaque area needs more than 262144 rectangles: the monitor has no region");
}

// Runs the same edit twice, first with --diff alone, which must leave the files as they were, then
// with --save added, which must print the change and write it.
TEST_F(VornhostCliTest, DiffShowsWhatASaveWritesWithOrWithoutSave) {
    const auto before = ExampleFiles();
    ProgramResult dry = Run(WithFirstConfig({"edit", "--title", "Acme Yard", "--diff"}));
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    const std::vector<std::string> lines = TextLines(dry.out);
    // Looks for a whole line, so the leading '-', '+' or space of the diff counts as part of the
    // match.
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    // Both headers name the same file, because the edit would be saved in place.
    EXPECT_TRUE(has("--- " + Config("monitor.ini"))) << dry.out;
    EXPECT_TRUE(has("+++ " + Config("monitor.ini"))) << dry.out;
    EXPECT_TRUE(has("-title = %casname% Control Room")) << dry.out;
    EXPECT_TRUE(has("+title = Acme Yard")) << dry.out;
    // A leading space marks an unchanged line. Either of two lines will do, so the test does not
    // depend on which one the diff picks as context.
    EXPECT_TRUE(has(" CompanyName = Acme Rail") || has(" [monitor]")) << "context lines: " << dry.out;
    EXPECT_EQ(ExampleFiles(), before);

    ProgramResult saved = Run(WithFirstConfig({"edit", "--title", "Acme Yard", "--diff", "--save"}));
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_NE(saved.out.find("+title = Acme Yard"), std::string::npos) << saved.out;
    EXPECT_NE(ReadTextFile(Config("monitor.ini")).find("title = Acme Yard"), std::string::npos);
}

TEST_F(VornhostCliTest, TitlesInUtf8AndWindows1252ReadBackAsUtf8Json) {
    // The same title in two encodings: the circumflexed o is C3 B4 in UTF-8 and F4 in
    // Windows-1252, the euro sign E2 82 AC and 80. F4 followed by a plain 'l' is not valid UTF-8,
    // so the two files can be told apart by their bytes.
    const std::string utf8Title = "Contr\xC3\xB4le \xE2\x82\xAC";
    const std::string cp1252Title = "Contr\xF4le \x80";
    for (const std::string& title : {utf8Title, cp1252Title}) {
        WriteTextFile(Config("text.ini"),
                      "[monitor]\ntitle = " + title + "\ntable = table.png\nlayers = 1\nlayer1 = " + title + "\n");
        const Json shown = ShowJson({"--config", Config("text.ini")});
        // Both turns expect the UTF-8 spelling, whichever encoding the file was written in.
        EXPECT_EQ(shown.at("title"), utf8Title);
        EXPECT_EQ(Strings(shown.at("layers")), Names{utf8Title});
    }
}

TEST_F(VornhostCliTest, JsonReportsGiveEachLineAsAnObject) {
    // The new title itself contains " -> ", so the old and new values come out right only if they
    // are not found by cutting a printed line at its arrow.
    ProgramResult edited = Run(WithFirstConfig({"edit", "--title", "A -> B", "--json"}));
    ASSERT_EQ(edited.exitCode, 0) << edited.err;
    const Json result = ParseJson(edited.out);
    const Json& report = result.at("report");
    // The report must hold one object for each entry of "changes". Being an ASSERT, it stops the
    // test before the entries are read if the two differ.
    ASSERT_EQ(report.size(), Strings(result.at("changes")).size());
    EXPECT_EQ(report.at(0), (Json{{"what", "Title"}, {"old", "%casname% Control Room"}, {"new", "A -> B"}}));
    // The command asks only for a title, yet the report also lists changes to the layers: their
    // number goes from 3 to 5, and the name "Track,Signals" becomes "Track".
    EXPECT_EQ(report.at(1), (Json{{"what", "Number of Layers"}, {"old", "3"}, {"new", "5"}}));
    EXPECT_EQ(report.at(2), (Json{{"what", "Layer Name"}, {"old", "Track,Signals"}, {"new", "Track"}}));

    ProgramResult scenes = Run(WithFirstConfig({"report", "--json"}));
    ProgramResult added = Run(WithFirstConfig({"edit", "--add-scene", "Late", "--json"}));
    ASSERT_EQ(added.exitCode, 0) << added.err;
    const Json last = ParseJson(added.out).at("report").back();
    // A report line without values has null for both, not empty strings, so a reader can tell "no
    // value" from an empty one.
    EXPECT_EQ(last, (Json{{"what", "Scenes Altered"}, {"old", nullptr}, {"new", nullptr}}));
    // The count belongs to the first example configuration and has to follow if that file changes.
    EXPECT_EQ(ParseJson(scenes.out).at("report").size(), 7u);
}

// At a UTF-8 terminal a name typed in UTF-8 is the same name in a Windows-1252 file, and what
// vornhost prints of the file comes out in UTF-8; a name Windows-1252 cannot hold is refused.
TEST_F(VornhostCliTest, AtAUtf8TerminalNamesRoundTripThroughWindows1252) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows console takes the configurations' bytes as they are";
#else
    // "Łódź", with letters that Windows-1252 lacks.
    const std::string kLodz =
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA";
    // kLodz is split in two before its 'd' because d is a hexadecimal digit: in one literal it
    // would be read as part of the escape \xB3.
    const std::string file = Config("names.ini");
    WriteTextFile(file, "[monitor]\ntable = table.png\nlayers = 1\nlayer1 = \xC4ra\n[scenes]\nDay = \xC4ra\n");
    // Programs started from here on inherit this locale. All three runs finish and their results
    // are kept before it is removed again, so a failed check below cannot leave it set for later
    // tests.
    ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
    ProgramResult shown = Run({"--config", file, "show"});
    ProgramResult renamed = Run({"--config", file, "edit", "--rename-layer", "\xC3\x84ra=\xC3\x89t\xC3\xA9", "--save"});
    // Read between the two edits: it shows what the rename saved and is the state that the refused
    // edit must leave in place.
    const std::string before = ReadTextFile(file);
    ProgramResult refused = Run({"--config", file, "edit", "--add-layer", kLodz, "--save"});
    unsetenv("LC_ALL");
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("  0  \xC3\x84ra\n"), std::string::npos) << shown.out;
    ASSERT_EQ(renamed.exitCode, 0) << renamed.err;
    EXPECT_NE(renamed.out.find("Layer Name : \xC3\x84ra -> \xC3\x89t\xC3\xA9\n"), std::string::npos) << renamed.out;
    // The typed UTF-8 letters are stored as single bytes, C9 and E9, and the scene's list follows
    // the layer to its new name.
    EXPECT_EQ(before, "[monitor]\ntable = table.png\nlayers = 1\nlayer1 = \xC9t\xE9\n[scenes]\nDay = \xC9t\xE9\n");
    EXPECT_EQ(refused.exitCode, 1);
    // Only the first letter that does not fit is named: the last letter of kLodz is missing from
    // Windows-1252 too, but the message is one line about U+0141.
    EXPECT_EQ(TextLines(refused.err),
              Names{std::string(kErrorPrefix) + "--add-layer: '" + kLodz + "' holds '\xC5\x81' (U+0141), which " +
                    "the configurations' code page, Windows-1252, cannot hold"});
    EXPECT_EQ(ReadTextFile(file), before);
#endif
}

// A name typed in UTF-8 (natively at a UTF-8 terminal, on Windows on the wide command line)
// reaches the configuration in Windows-1252; one that Windows-1252 cannot hold is refused in the
// same words by both builds, with the file untouched, and never saved with look-alike letters.
TEST_F(VornhostCliTest, EveryBuildRefusesANameWindows1252CannotHold) {
    // "Łódź": best fit would make it "Lodz".
    const std::string kLodz =
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA";
    const std::string file = Config("names.ini");
    WriteTextFile(file, "[monitor]\ntable = table.png\nlayers = 1\nlayer1 = Ara\n[scenes]\nDay = Ara\n");
    RunOptions typed;
    // Passes the arguments in wide characters on Windows, where LC_ALL plays no part; the native
    // build relies on the locale set below.
    typed.wideCommandLine = true;
    // One entry for each option that would put a typed name into the file. For --rename-layer only
    // the new name is at fault, yet the message is expected to quote the whole OLD=NEW value.
    const std::vector<std::pair<std::string, std::string>> refusals = {{"--add-layer", kLodz},
                                                                       {"--title", kLodz},
                                                                       {"--table", kLodz},
                                                                       {"--add-scene", kLodz},
                                                                       {"--rename-layer", "Ara=" + kLodz}};
#ifndef _WIN32
    ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
#endif
    const ProgramResult accepted = RunVornhost(
        {"--config", file, "edit", "--add-layer", "\xC3\x89t\xC3\xA9 \xE2\x82\xAC", "--save"}, folder.Path(), typed);
    // Read after the accepted edit has saved, so this is the state that all the refused edits have
    // to leave behind.
    const std::string before = ReadTextFile(file);
    std::vector<ProgramResult> refused;
    for (const auto& [option, value] : refusals) {
        // Results are only collected here and checked after LC_ALL is removed, so that an ASSERT
        // that ends the test early cannot leave the variable set.
        refused.push_back(RunVornhost({"--config", file, "edit", option, value, "--save"}, folder.Path(), typed));
    }
#ifndef _WIN32
    unsetenv("LC_ALL");
#endif
    ASSERT_EQ(accepted.exitCode, 0) << accepted.err;
    // The euro sign ends up as the single byte 80: an accepted name may use any letter of
    // Windows-1252, not just those of Latin-1.
    EXPECT_NE(before.find("= \xC9t\xE9 \x80\n"), std::string::npos) << before;
    for (size_t i = 0; i < refusals.size(); ++i) {
        SCOPED_TRACE(refusals[i].first);
        EXPECT_EQ(refused[i].exitCode, 1);
        EXPECT_EQ(TextLines(refused[i].err),
                  Names{std::string(kErrorPrefix) + refusals[i].first + ": '" + refusals[i].second +
                        "' holds '\xC5\x81' (U+0141), which the configurations' code page, Windows-1252, cannot hold"});
    }
    // One comparison after the whole loop is enough, since a write by any of the refused edits
    // would show here.
    EXPECT_EQ(ReadTextFile(file), before);
}

// A file name typed with letters beyond ASCII names that file, for reading and for saving:
// natively as its bytes, on Windows from the wide command line to the ANSI code page that the
// file calls take.
TEST_F(VornhostCliTest, AFileNameBeyondAsciiNamesThatFile) {
    const std::string typedName = "\xC3\x89t\xC3\xA9";
#ifdef _WIN32
    // The bytes of storedName spell the typed name only in this code page; under another one the
    // test would look for a different file.
    if (GetACP() != kWindows1252)
        GTEST_SKIP() << "the file names are spelled here in Windows-1252, not this ANSI code page";
    const std::string storedName = "\xC9t\xE9";
#else
    const std::string storedName = typedName;
#endif
    // Names joined as text: a std::filesystem::path on Windows reads bytes in a code page of its own.
    const std::string exampleFolder = Config("");
    // The name is appended directly, which relies on Config("") ending in a separator.
    WriteTextFile(exampleFolder + storedName + ".ini", "[monitor]\ntable = table.png\nlayers = 1\nlayer1 = Road\n");
    RunOptions typed;
    typed.wideCommandLine = true;
    // The file was created under storedName and is asked for by typedName, so on Windows the
    // command succeeds only if the typed letters are converted to the stored bytes.
    const ProgramResult saved = RunVornhost({"--config", exampleFolder + typedName + ".ini", "edit", "--add-scene",
                                             "Late", "--save-as", exampleFolder + typedName + "2.ini"},
                                            folder.Path(), typed);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    // Read back under the stored spelling, which shows that the name given to --save-as went
    // through the same conversion.
    EXPECT_NE(ReadTextFile(exampleFolder + storedName + "2.ini").find("Late ="), std::string::npos);
}

TEST_F(VornhostCliTest, ImageErrorsSayWhatIsWrong) {
    const std::string png = ReadTextFile(Config("table.png"));
    // Half of the file keeps the PNG signature at its start, so the image is recognised and the
    // complaint is about damage, not about the kind of file.
    WriteTextFile(Config("cut.png"), png.substr(0, png.size() / 2));
    WriteTextFile(Config("cut.ini"), "[monitor]\ntable = cut.png\nlayers = 0\n");
    ExpectFailure({"--config", Config("cut.ini"), "show"}, "is truncated or damaged");

    // One pixel over the limit for a side, but only 8193 pixels in all, so it is the side limit
    // alone that refuses this image.
    ASSERT_TRUE(WritePng(Config("wide.png"), Picture(8193, 1), 4));
    WriteTextFile(Config("wide.ini"), "[monitor]\ntable = wide.png\nlayers = 0\n");
    ExpectFailure({"--config", Config("wide.ini"), "show"},
                  "is 8193 x 1 pixels, too large: at most 8192 pixels a side and 16777216 pixels in all");

    // The table names a configuration file that exists, so the failure is about its content and
    // not about a missing file.
    WriteTextFile(Config("text.ini"), "[monitor]\ntable = more_scenes.ini\nlayers = 0\n");
    ExpectFailure({"--config", Config("text.ini"), "show"}, "more_scenes.ini' is not an image");

    // The folder has an image's name, so the extension alone would let it pass for a picture.
    fs::create_directory(Config("folder.png"));
    WriteTextFile(Config("folder.ini"), "[monitor]\ntable = folder.png\nlayers = 0\n");
    ExpectFailure({"--config", Config("folder.ini"), "show"},
                  "the image '" + (fs::path(Config("")) / "folder.png").string() + "' is a folder, not a file");

    // The length 13 is given because the literal holds null bytes, and the string would otherwise
    // end at the first of them. The bytes are just a GIF header and screen size, without any
    // picture: enough to name the format.
    WriteTextFile(Config("table.gif"), std::string("GIF89a\x01\0\x01\0\x80\0\0", 13));
    WriteTextFile(Config("gif.ini"), "[monitor]\ntable = table.gif\nlayers = 0\n");
    ExpectFailure({"--config", Config("gif.ini"), "show"}, "table.gif' is a GIF image, not a PNG or BMP image");
}

// A BMP stored from the top row down (negative height) is a table image like any other.
TEST_F(VornhostCliTest, ATopDownBmpIsATableImage) {
    // Two pixels of three bytes make 6, and a BMP row is padded to a multiple of four, hence the
    // two nulls and the explicit length 8.
    const std::string opaqueRow("\x10\x20\x30\x10\x20\x30\0\0", 8);
    // Width 2, height -3 and 24 bits a pixel: the minus sign gives the row order, and the data
    // still holds three rows.
    WriteTextFile(Config("top-down.bmp"), BmpFile(BmpFields{2, -3, 24, 0}, opaqueRow + opaqueRow + opaqueRow));
    WriteTextFile(Config("top-down.ini"), "[monitor]\ntable = top-down.bmp\nlayers = 0\n");
    ProgramResult shown = Run({"--config", Config("top-down.ini"), "show"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
}

}  // namespace

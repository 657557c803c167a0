// vornhost end to end: the real program, plug-in and controller on temporary copies of the
// shipped example, as a person or a script runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/hostkit/image_fixtures.h"
#include "tests/support/hostkit/json_reader.h"
#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"
#include "tests/support/hostkit/vornhost_fixture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace fs = std::filesystem;

namespace {

// The order is the layer index that show prints and heads its scene columns with. The third name
// keeps its quotes, as its comma would otherwise read as the separator between two layers of one
// key.
const std::vector<std::string> kExampleLayers = {"Track", "Signals", "\"Platforms,North\"", "Platforms South",
                                                 "Labels"};
// These are expected in load order. A run on monitor.ini alone has only the first three, so the
// last two show that the second configuration file was merged in behind the first.
const std::vector<std::string> kExampleScenes = {"Day", "Night", "Maintenance", "Evening", "Inspection"};

// The lines of the change report of the unedited example: the title's placeholder was replaced,
// and the layers were grouped differently on three keys.
// `report` prints them under a first line that says what they are measured against.
const char kReportHint[] = "Changes from the stored [monitor] text to the monitor as loaded (stored -> loaded):";
// Stored and loaded layer keys are compared position by position. The stored text has three keys
// holding 2, 2 and 1 layers, the loaded monitor has five keys of one layer each, hence 3 -> 5.
// Positions 3 and 4, counted from 0, have no stored key, so their left side is just the number.
const std::vector<std::string> kExampleReport = {
    "Title : %casname% Control Room -> Acme Rail Control Room",
    "Number of Layers : 3 -> 5",
    "Layer Name : Track,Signals -> Track",
    "Layer Name : \"Platforms,North\",Platforms South -> Signals",
    "Layer Name : Labels -> \"Platforms,North\"",
    "Layer Name : 3 -> Platforms South",
    "Layer Name : 4 -> Labels",
};

TEST_F(VornhostTest, ShowPrintsTheMonitorAsText) {
    // Taken before the program runs, so that the last check can show that show leaves the folder
    // as it found it.
    const auto before = ExampleFiles();
    ProgramResult shown = RunOnExample({"show"});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    // The list covers the whole output, so an extra, missing or reordered line fails too. Scene
    // names are padded to the longest one: two spaces, the 11 characters of Maintenance and two
    // more put the first mark at column 15, right under the heading 0. A mark x under 1 in the
    // Night row means that Night shows layer 1, Signals.
    const std::vector<std::string> expected = {
        "Title:     Acme Rail Control Room",
        "Table:     table.png",
        "Size:      320 x 240",
        "Region:    (16, 8) - (304, 224), 73 rectangles",
        "Bounds:    (40, 30) - (280, 210)",
        "Links:     1 path, 1 point; position 280, 210",
        "",
        "Layers (5):",
        "  0  Track",
        "  1  Signals",
        "  2  \"Platforms,North\"",
        "  3  Platforms South",
        "  4  Labels",
        "",
        "Scenes (5):",
        "               0  1  2  3  4",
        "  Day          x  x  x  x  x",
        "  Night        x  x  .  .  .",
        "  Maintenance  x  .  .  .  .",
        "  Evening      x  .  .  .  x",
        "  Inspection   .  x  x  .  .",
    };
    EXPECT_EQ(TextLines(shown.out), expected);
    EXPECT_EQ(ExampleFiles(), before);
}

TEST_F(VornhostTest, ShowPrintsTheMonitorAsJson) {
    const Json shown = ShowJson(WithConfigs({}));
    EXPECT_EQ(shown.at("title"), "Acme Rail Control Room");
    EXPECT_EQ(shown.at("table"), "table.png");
    EXPECT_EQ(shown.at("width"), 320);
    EXPECT_EQ(shown.at("height"), 240);
    // The four numbers are left, top, right and bottom, the same corners the text form prints as
    // (16, 8) - (304, 224).
    EXPECT_EQ(Numbers(shown.at("region").at("box")), (std::vector<int64_t>{16, 8, 304, 224}));
    // Only a non-empty region is asked for here; the exact count of 73 is pinned by the text test.
    EXPECT_GT(shown.at("region").at("rectangles"), 0);
    EXPECT_EQ(Numbers(shown.at("bounds")), (std::vector<int64_t>{40, 30, 280, 210}));
    EXPECT_EQ(shown.at("links").at("paths"), 1);
    EXPECT_EQ(shown.at("links").at("points"), 1);
    EXPECT_EQ(shown.at("position").at("x"), 280);
    EXPECT_EQ(shown.at("position").at("y"), 210);
    EXPECT_EQ(Strings(shown.at("layers")), kExampleLayers);
    // An ASSERT, because the loop below indexes by the expected count and must not run on a
    // shorter list.
    ASSERT_EQ(shown.at("scenes").size(), kExampleScenes.size());
    // One entry for each scene, in the order of kExampleScenes. They are the x marks of the text
    // table written as names, so both forms must agree on the same example.
    const std::vector<std::vector<std::string>> sceneLayers = {
        kExampleLayers, {"Track", "Signals"}, {"Track"}, {"Track", "Labels"}, {"Signals", "\"Platforms,North\""}};
    for (size_t i = 0; i < kExampleScenes.size(); ++i) {
        EXPECT_EQ(shown.at("scenes").at(i).at("name"), kExampleScenes.at(i));
        EXPECT_EQ(Strings(shown.at("scenes").at(i).at("layers")), sceneLayers.at(i)) << kExampleScenes.at(i);
    }
}

TEST_F(VornhostTest, WithoutConfigTheShippedExampleIsShown) {
    // The empty argument list leaves out --config, so the program has to find its default
    // configuration itself. Five scenes show that the default includes the second file's scenes as
    // well.
    const Json shown = ShowJson({});
    EXPECT_EQ(shown.at("title"), "Acme Rail Control Room");
    EXPECT_EQ(shown.at("scenes").size(), kExampleScenes.size());
}

TEST_F(VornhostTest, ReportPrintsTheChangesOfTheLoadedConfiguration) {
    ProgramResult text = RunOnExample({"report"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The hint line belongs to the text form only: it is put in front of the shared list here,
    // while the JSON below is compared with kExampleReport alone.
    std::vector<std::string> printed = {kReportHint};
    printed.insert(printed.end(), kExampleReport.begin(), kExampleReport.end());
    EXPECT_EQ(TextLines(text.out), printed);
    ProgramResult json = RunOnExample({"report", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(Strings(ParseJson(json.out).at("changes")), kExampleReport);
}

TEST_F(VornhostTest, EditPrintsTheReportAndSavesNothingWithoutSave) {
    const auto before = ExampleFiles();
    ProgramResult edited = RunOnExample({"edit", "--add-scene", "Late", "--add-scene-layer", "Late=Track"});
    ASSERT_EQ(edited.exitCode, 0) << edited.err;
    // The edit's report is also measured against the stored text, so the differences that loading
    // causes come first, even though this edit did not touch title or layers. A new scene with its
    // layer adds a single line, and no hint line is printed.
    std::vector<std::string> expected = kExampleReport;
    expected.push_back("Scenes Altered");
    EXPECT_EQ(TextLines(edited.out), expected);
    EXPECT_EQ(ExampleFiles(), before);
}

TEST_F(VornhostTest, EditThenSaveThenShowAgain) {
    // The second file is not passed to this run. Its text is kept so that the end of the test can
    // show that the save did not reach it.
    const std::string secondBefore = ReadTextFile(Config("more_scenes.ini"));
    const std::vector<std::string> onlyFirst = {"--config", Config("monitor.ini")};
    std::vector<std::string> edit = onlyFirst;
    // Sidings and Late are both added ahead of the options that refer to them. The list covers
    // adding, renaming, clearing and removing in one save, so the checks below also show that the
    // edits do not disturb each other.
    for (const char* argument :
         {"edit",         "--title",        "Acme Yard",  "--add-layer",       "Sidings",     "--rename-layer",
          "Labels=Names", "--add-scene",    "Late",       "--add-scene-layer", "Late=Track",  "--add-scene-layer",
          "Late=Sidings", "--rename-scene", "Night=Dark", "--clear-scene",     "Maintenance", "--remove-scene",
          "Day",          "--save",         "--json"}) {
        edit.push_back(argument);
    }
    ProgramResult edited = Run(edit);
    ASSERT_EQ(edited.exitCode, 0) << edited.err;
    const Json result = ParseJson(edited.out);
    EXPECT_EQ(result.at("saved"), Config("monitor.ini"));
    const std::vector<std::string> changes = Strings(result.at("changes"));
    ASSERT_FALSE(changes.empty());
    // The left side is the stored title with its placeholder, not the replaced text the monitor
    // showed before the edit.
    EXPECT_EQ(changes.front(), "Title : %casname% Control Room -> Acme Yard");
    EXPECT_EQ(changes.back(), "Scenes Altered");

    // A second run of the program reads the file back, so what it shows must have come from disk
    // and not from the memory of the run that edited it.
    const Json shown = ShowJson(onlyFirst);
    EXPECT_EQ(shown.at("title"), "Acme Yard");
    // A renamed layer keeps its index, Names standing where Labels was, and an added one goes to
    // the end.
    EXPECT_EQ(Strings(shown.at("layers")), (std::vector<std::string>{"Track", "Signals", "\"Platforms,North\"",
                                                                     "Platforms South", "Names", "Sidings"}));
    // The file's three scenes, less Day, plus Late, make three.
    ASSERT_EQ(shown.at("scenes").size(), 3u);
    // Renaming keeps both the place and the layers of Night; only the name differs.
    EXPECT_EQ(shown.at("scenes").at(0).at("name"), "Dark");
    EXPECT_EQ(Strings(shown.at("scenes").at(0).at("layers")), (std::vector<std::string>{"Track", "Signals"}));
    EXPECT_EQ(shown.at("scenes").at(1).at("name"), "Maintenance");
    // A cleared scene stays in the list with no layers, unlike Day, which was removed and is gone.
    EXPECT_EQ(Strings(shown.at("scenes").at(1).at("layers")), std::vector<std::string>{});
    EXPECT_EQ(shown.at("scenes").at(2).at("name"), "Late");
    EXPECT_EQ(Strings(shown.at("scenes").at(2).at("layers")), (std::vector<std::string>{"Track", "Sidings"}));

    // The file now holds what the monitor holds. The layer keys that still name the same layers
    // keep their grouping, which is all the report still sees.
    std::vector<std::string> report = onlyFirst;
    report.push_back("report");
    ProgramResult reported = Run(report);
    ASSERT_EQ(reported.exitCode, 0) << reported.err;
    // The saved text has four layer keys holding 2, 2, 1 and 1 layers, so the count reads 4 -> 6
    // and positions 4 and 5 have no stored key. There is no title line, because the new title was
    // stored without a placeholder and loads unchanged.
    EXPECT_EQ(
        TextLines(reported.out),
        (std::vector<std::string>{
            kReportHint, "Number of Layers : 4 -> 6", "Layer Name : Track,Signals -> Track",
            "Layer Name : \"Platforms,North\",Platforms South -> Signals", "Layer Name : Names -> \"Platforms,North\"",
            "Layer Name : Sidings -> Platforms South", "Layer Name : 4 -> Names", "Layer Name : 5 -> Sidings"}));

    // Comments and the sections the monitor does not own are as they were; the second file is untouched.
    const std::string saved = ReadTextFile(Config("monitor.ini"));
    // The samples cover comments, the constants and sections for paths and points, so a save that
    // rewrote the whole file from the monitor's own data would lose at least one.
    for (const char* kept : {"; The example configuration of the monitor plug-in", "CompanyName = Acme Rail",
                             "; Scenes: each names the layers it shows.", "[monitor.monitor]", "_linktopath = Entrance",
                             "[path:Entrance]", "[point:Corner]", "bounds = 40,30,280,210"}) {
        EXPECT_NE(saved.find(kept), std::string::npos) << "'" << kept << "' missing from:\n" << saved;
    }
    EXPECT_EQ(ReadTextFile(Config("more_scenes.ini")), secondBefore);
    EXPECT_EQ(ExampleFiles().size(), 3u);  // no temporary file left
}

// A decoded PNG file's pixels as {red, green, blue, alpha}.
class Decoded {
public:
    // The final 4 makes stb_image deliver four bytes per pixel whatever the file holds, which
    // Pixel relies on; channels_ receives the file's own count. A failed load gives null, which
    // Valid reports.
    explicit Decoded(const std::string& path) : pixels_(stbi_load(path.c_str(), &width_, &height_, &channels_, 4)) {}
    ~Decoded() { stbi_image_free(pixels_); }
    // The object owns the pixel buffer, and a copy would free the same buffer a second time.
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;

    bool Valid() const { return pixels_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Call it only when Valid is true and with x and y inside the picture, as nothing is checked
    // here. Rows follow each other without padding: in a picture 320 wide, pixel (16, 120) starts
    // at byte (120 * 320 + 16) * 4 = 153664. The cast comes first so that the product is computed
    // in size_t.
    std::vector<int> Pixel(int x, int y) const {
        const stbi_uc* p = pixels_ + (static_cast<size_t>(y) * width_ + x) * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    }

private:
    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
    // Must stay the last member. Members are initialised in the order of declaration, and
    // stbi_load writes the three above while this one is initialised; declared earlier, their = 0
    // would wipe out the size just read.
    stbi_uc* pixels_;
};

// Colours are compared exactly, alpha included, so a line that was blended with the image or
// smoothed at its edges would not match.
const std::vector<int> kRed = {255, 0, 0, 255};
const std::vector<int> kGreen = {0, 200, 0, 255};
const std::vector<int> kWhite = {255, 255, 255, 255};
const std::vector<int> kFelt = {34, 120, 60, 255};
// The legend below the picture: three rows of 8 pixels and a margin of 2.
const int kLegendHeight = 26;

TEST_F(VornhostTest, RenderDrawsOverTheTableImage) {
    const std::string output = (fs::path(folder.Path()) / "render.png").string();
    ProgramResult rendered = RunOnExample({"render", "--out", output});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
    EXPECT_EQ(rendered.err, "");
    EXPECT_NE(rendered.out.find(output), std::string::npos) << rendered.out;
    Decoded picture(output);
    ASSERT_TRUE(picture.Valid()) << "the output is no image";
    EXPECT_EQ(picture.Width(), 320);
    // The legend is added below the image, 240 + 26 = 266 rows, so the coordinates of the image
    // itself do not shift.
    EXPECT_EQ(picture.Height(), 240 + kLegendHeight);
    EXPECT_EQ(picture.Pixel(150, 8), kRed);     // outline: top of the alpha-128 strip
    EXPECT_EQ(picture.Pixel(16, 120), kRed);    // outline: left edge of the table
    EXPECT_EQ(picture.Pixel(40, 100), kGreen);  // bounds, left side
    EXPECT_EQ(picture.Pixel(60, 60), kFelt);    // felt, untouched
    EXPECT_EQ(picture.Pixel(5, 5), kWhite);     // transparent in the image: the opaque background
    EXPECT_EQ(picture.Pixel(4, 244), kRed);     // the legend's first swatch
    EXPECT_EQ(picture.Pixel(4, 260), kGreen);   // and its third
}

TEST_F(VornhostTest, RenderKeepsTransparencyWhenAsked) {
    const std::string output = (fs::path(folder.Path()) / "render.png").string();
    ProgramResult rendered = RunOnExample({"render", "--out", output, "--transparent"});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
    Decoded picture(output);
    ASSERT_TRUE(picture.Valid());
    // The same pixel is opaque white in the test above. Here all four channels must be zero, so
    // the background is left out and not merely made transparent.
    EXPECT_EQ(picture.Pixel(5, 5), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(picture.Pixel(150, 8), kRed);
    EXPECT_EQ(picture.Pixel(4, 244), kRed);  // the legend stays opaque
}

TEST_F(VornhostTest, RenderScalesLinesWithThePicture) {
    const int scale = 3;
    const std::string output = (fs::path(folder.Path()) / "render.png").string();
    ProgramResult rendered = RunOnExample({"render", "--out", output, "--scale", std::to_string(scale)});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
    Decoded picture(output);
    ASSERT_TRUE(picture.Valid());
    EXPECT_EQ(picture.Width(), 320 * scale);
    // The legend grows with the image: (240 + 26) * 3 = 798.
    EXPECT_EQ(picture.Height(), (240 + kLegendHeight) * scale);
    // The one-pixel outline and bounds are scale pixels thick, every one of them drawn.
    for (int d = 0; d < scale; ++d) {
        // Column 16 of the image becomes columns 48, 49 and 50, and d visits each of them. A line
        // drawn one pixel thick after scaling would pass for only one value of d.
        EXPECT_EQ(picture.Pixel(16 * scale + d, 120 * scale + 1), kRed) << d;
        EXPECT_EQ(picture.Pixel(40 * scale + d, 100 * scale + 2), kGreen) << d;
    }
    EXPECT_EQ(picture.Pixel(60 * scale + 1, 60 * scale + 1), kFelt);
    // 15 * 3 + 2 = 47 is the last column before the outline starts at 48, so a line that is too
    // thick or shifted to the left is caught here.
    EXPECT_EQ(picture.Pixel(15 * scale + 2, 120 * scale), kWhite);  // just outside the table
}

TEST_F(VornhostTest, EveryCommandHasHelp) {
    for (const char* command : {"show", "edit", "report", "render"}) {
        ProgramResult help = Run({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_NE(help.out.find("Usage:"), std::string::npos) << command << ": " << help.out;
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    ProgramResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--config"), std::string::npos);
}

TEST_F(VornhostTest, AMissingConfigurationFileIsAnError) {
    ExpectFailure({"--config", Config("absent.ini"), "show"},
                  "cannot read configuration file '" + Config("absent.ini"));
}

TEST_F(VornhostTest, AnUnreadableConfigurationFileIsAnError) {
    // A folder cannot be read as a file, whatever the permissions and whoever runs the test.
    fs::create_directory(Config("folder.ini"));
    ExpectFailure({"--config", Config("folder.ini"), "show"},
                  "cannot read configuration file '" + Config("folder.ini"));
}

TEST_F(VornhostTest, AConfigurationThatIsNotIniIsAnError) {
    // Two kinds of wrong file are tried: a binary image, and below it plain text whose first line
    // is neither a section nor a setting, where the message also gives the line.
    ExpectFailure({"--config", Config("table.png"), "show"}, "'" + Config("table.png") + "' is not an INI file");
    WriteTextFile(Config("notes.txt"), "These are notes, not settings.\n");
    ExpectFailure({"--config", Config("notes.txt"), "report"}, "is not an INI file: line 1");
}

TEST_F(VornhostTest, AMissingTableImageIsAnError) {
    WriteTextFile(Config("other.ini"), "[monitor]\ntable = missing.png\n");
    ExpectFailure({"--config", Config("other.ini"), "show"}, "table image 'missing.png' not found");
}

TEST_F(VornhostTest, ATableThatIsNotAnImageIsAnError) {
    // The name leads to a file that exists, so the lookup succeeds and the failure has to come
    // from reading it as an image. The message then gives the path found, where a missing image is
    // reported by its configured name.
    WriteTextFile(Config("other.ini"), "[monitor]\ntable = monitor.ini\n");
    ExpectFailure({"--config", Config("other.ini"), "render", "--out", Config("out.png")},
                  "'" + Config("monitor.ini") + "' is not an image");
}

TEST_F(VornhostTest, UnknownScenesAndLayersOnTheCommandLineAreErrors) {
    struct Case {
        std::vector<std::string> edit;
        const char* message;
    };
    // Each pair has one unknown half at most: Noon=Track fails on the scene although the layer
    // exists, Day=Tunnels on the layer although the scene exists. The message must name the half
    // that is unknown.
    const Case cases[] = {
        {{"--remove-scene", "Noon"}, "no scene named 'Noon'"},
        {{"--clear-scene", "Noon"}, "no scene named 'Noon'"},
        {{"--rename-scene", "Noon=Midday"}, "no scene named 'Noon'"},
        {{"--add-scene-layer", "Noon=Track"}, "no scene named 'Noon'"},
        {{"--add-scene-layer", "Day=Tunnels"}, "no layer named 'Tunnels'"},
        {{"--rename-layer", "Tunnels=Bridges"}, "no layer named 'Tunnels'"},
        // The change before the bad one is not saved either.
        {{"--add-scene", "Late", "--remove-scene", "Noon"}, "no scene named 'Noon'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"edit"};
        arguments.insert(arguments.end(), c.edit.begin(), c.edit.end());
        // With --save every case could change the file if the error came too late or were ignored.
        arguments.push_back("--save");
        SCOPED_TRACE(c.message);
        ExpectFailure(WithConfigs(arguments), c.message);
    }
}

TEST_F(VornhostTest, ASaveIntoAFolderThatCannotBeWrittenIsAnError) {
    // Permission bits do not stop root, who runs these tests; a folder below a regular file
    // cannot be written by anyone.
    WriteTextFile(Config("blocker"), "a file where a folder should be");
    const std::string target = (fs::path(Config("blocker")) / "monitor.ini").string();
    // The edit itself is valid, so the save is the only step left to fail.
    ExpectFailure(WithConfigs({"edit", "--add-scene", "Late", "--save-as", target}), "cannot save '" + target + "'");
}

TEST_F(VornhostTest, EachEditOptionTakesOneValue) {
    // A second word would otherwise be dropped unseen; it is refused instead, and nothing saved.
    const auto before = ExampleFiles();
    ProgramResult edited = RunOnExample({"edit", "--add-scene", "Late", "Early", "--save"});
    // Only a failure is asked for, not a particular status; the message must name the surplus word
    // so that the user can find it.
    EXPECT_NE(edited.exitCode, 0);
    EXPECT_NE(edited.err.find("Early"), std::string::npos) << edited.err;
    EXPECT_EQ(ExampleFiles(), before);
}

TEST_F(VornhostTest, ATableImageInASubfolderIsFoundWithEitherSeparator) {
    fs::create_directory(Config("images"));
    CopyFileTo(Config("table.png"), (fs::path(Config("images")) / "table.png").string());
    // The second name is images\table.png once the C++ escape is read, and it must lead to the
    // same file on every platform the test runs on.
    for (const char* table : {"images/table.png", "images\\table.png"}) {
        WriteTextFile(Config("sub.ini"), std::string("[monitor]\ntable = ") + table + "\n");
        const std::string output = Config("sub.png");
        // Both passes write sub.png, so the second finds the first one's picture in place and
        // needs --force.
        ProgramResult rendered = Run({"--config", Config("sub.ini"), "render", "--out", output, "--force"});
        EXPECT_EQ(rendered.exitCode, 0) << table << ": " << rendered.err;
        int width = 0;
        int height = 0;
        int channels = 0;
        // stbi_info reads the size without decoding the pixels and returns 0 when it does not
        // recognise the file. The width is enough to tell that the table image was used, as the
        // legend adds height only.
        EXPECT_NE(stbi_info(output.c_str(), &width, &height, &channels), 0) << table;
        EXPECT_EQ(width, 320) << table;
    }
}

TEST_F(VornhostTest, TheShippedExampleIsNeverSaved) {
    // This looks at the shipped folder itself and not at the temporary copy, because a run without
    // --config works on the shipped files.
    const auto before = FolderSnapshot(ExampleFolder());
    ProgramResult saved = Run({"edit", "--add-scene", "Late", "--save"});
    EXPECT_NE(saved.exitCode, 0);
    EXPECT_NE(saved.err.find("the shipped example is never changed"), std::string::npos) << saved.err;
    EXPECT_EQ(FolderSnapshot(ExampleFolder()), before);
}

}  // namespace

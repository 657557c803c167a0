// vornview end to end: the viewer on a temporary copy of the shipped example, on a virtual
// display. What it painted and what it reports are checked against the plug-in itself, loaded
// here on the same files.
#include <gtest/gtest.h>
#include <math.h>
#include <stdint.h>
#include <windows.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hostkit/objects/module_paths.h"
#include "hostkit/session/monitor_session.h"
#include "hostkit/vornview/viewer_colours.h"
#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"
#include "tests/support/hostkit/text_lines.h"
#include "vorn/config.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace fs = std::filesystem;

namespace {

const char* const kExampleFiles[] = {"monitor.ini", "more_scenes.ini", "table.png"};
const char kBoundsKey[] = "bounds";
const int kChannels = 4;
// Pixels this close to the drawn path belong to its line, not to the table.
const double kPathLineReach = 1.5;

struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb& other) const { return red == other.red && green == other.green && blue == other.blue; }
};

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
    return out << "rgb(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

Rgb FromColorRef(COLORREF colour) { return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Rgb At(int x, int y) const {
        const uint8_t* pixel = rgba.data() + (static_cast<size_t>(y) * width + x) * kChannels;
        return Rgb{pixel[0], pixel[1], pixel[2]};
    }
};

bool ReadImage(const std::string& path, Image* image) {
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &image->width, &image->height, &channels, kChannels);
    if (pixels == nullptr) return false;
    image->rgba.assign(pixels, pixels + static_cast<size_t>(image->width) * image->height * kChannels);
    stbi_image_free(pixels);
    return true;
}

// The viewer's state file: for each keyword, the rest of each of its lines, in order.
using State = std::map<std::string, std::vector<std::string>>;

State ParseState(const std::string& text) {
    State state;
    for (const std::string& line : TextLines(text)) {
        const size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        state[line.substr(0, space)].push_back(line.substr(space + 1));
    }
    return state;
}

std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream in(text);
    int number = 0;
    while (in >> number) numbers.push_back(number);
    return numbers;
}

bool OnFrame(const RECT& rect, int x, int y) {
    const bool alongX = x >= rect.left && x < rect.right && (y == rect.top || y == rect.bottom - 1);
    const bool alongY = y >= rect.top && y < rect.bottom && (x == rect.left || x == rect.right - 1);
    return alongX || alongY;
}

double DistanceToSegment(const POINT& from, const POINT& to, int x, int y) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = dx * dx + dy * dy;
    double t = length == 0 ? 0 : ((x - from.x) * dx + (y - from.y) * dy) / length;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return hypot(from.x + t * dx - x, from.y + t * dy - y);
}

// True when the region covers every pixel of the rectangle.
bool Covers(HRGN region, const RECT& rect) {
    HRGN wanted = CreateRectRgnIndirect(&rect);
    HRGN left = CreateRectRgn(0, 0, 0, 0);
    const int kind = CombineRgn(left, wanted, region, RGN_DIFF);
    DeleteObject(wanted);
    DeleteObject(left);
    return kind == NULLREGION;
}

class VornviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(Example(""));
        for (const char* file : kExampleFiles)
            CopyFileTo((fs::path(hostkit::objects::ExampleFolder()) / file).string(), Example(file));
        // The plug-in as the viewer has it once its window is up: links and bounds loaded.
        hostkit::session::SessionOptions options;
        options.configs = {Example("monitor.ini"), Example("more_scenes.ini")};
        std::string error;
        ASSERT_TRUE(session.Open(options, &error)) << error;
        IMonitorObject& monitor = session.Monitor();
        monitor.LoadPathLinks();
        monitor.LoadPointLinks();
        monitor.LoadBounds(kBoundsKey);
    }

    std::string Example(const std::string& name) const { return (fs::path(folder.Path()) / "example" / name).string(); }

    // Runs vornview on the copied example with --snapshot and --state; the state it wrote, and
    // the snapshot in *snapshot when asked for.
    State View(const std::vector<std::string>& extra, Image* snapshot = nullptr) {
        const std::string png = folder.File("snapshot.png");
        const std::string stateFile = folder.File("state.txt");
        fs::remove(png);
        fs::remove(stateFile);
        std::vector<std::string> arguments = {
            "--config", Example("monitor.ini"), "--config", Example("more_scenes.ini"), "--snapshot", png, "--state",
            stateFile};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const ProgramResult run =
            RunProgram(hostkit::objects::ExecutableFolder() + VORNVIEW_FILE_NAME, arguments, folder.Path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (snapshot != nullptr) {
            EXPECT_TRUE(ReadImage(png, snapshot)) << "no snapshot at " << png;
        }
        return ParseState(ReadTextFile(stateFile));
    }

    RECT MonitorRect() {
        IMonitorObject& monitor = session.Monitor();
        return RECT{monitor.GetX(), monitor.GetY(), monitor.GetX() + monitor.GetWidth(),
                    monitor.GetY() + monitor.GetHeight()};
    }

    TempFolder folder;
    hostkit::session::MonitorSession session;
};

// The places the viewer draws its own lines over the table: the region's outline, the bounds, the
// monitor's rectangle and the current path.
class OverlayMap {
public:
    OverlayMap(const std::vector<RECT>& region, const std::vector<RECT>& frames, const std::vector<POINT>& path)
        : region_(region), frames_(frames), path_(path) {}

    bool InRegion(int x, int y) const {
        for (const RECT& rect : region_) {
            if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) return true;
        }
        return false;
    }

    bool Overlaid(int x, int y) const {
        const bool inside = InRegion(x, y);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (InRegion(x + dx, y + dy) != inside) return true;
            }
        }
        for (const RECT& frame : frames_) {
            if (OnFrame(frame, x, y)) return true;
        }
        for (size_t i = 1; i < path_.size(); ++i) {
            if (DistanceToSegment(path_[i - 1], path_[i], x, y) <= kPathLineReach) return true;
        }
        return false;
    }

private:
    std::vector<RECT> region_;
    std::vector<RECT> frames_;
    std::vector<POINT> path_;
};

std::vector<POINT> PathCorners(IPathObject* path) {
    std::vector<POINT> corners;
    if (path == nullptr) return corners;
    for (int32_t progress : {0, 250, 500, 750, -1}) {
        POINT position = {0, 0};
        int32_t value = 0;
        path->GetPositionAt(progress, &position, &value, 0, 0);
        corners.push_back(position);
    }
    return corners;
}

// --snapshot and --state write by the rule of every output: never an input (through any
// spelling or link), never an existing file without --force, never anything but a regular file;
// the refusal comes before the window, names the file and changes nothing.
TEST_F(VornviewTest, AnOutputThatIsAnInputExistsOrIsNoRegularFileIsRefused) {
    const std::string other = folder.File("other.png");
    WriteTextFile(other, "keep me");
    const std::string sameConfig = (fs::path(Example("")) / "." / "monitor.ini").string();
    struct Case {
        std::vector<std::string> outputs;
        std::string message;
    };
    std::vector<Case> cases = {
        {{"--snapshot", sameConfig, "--force"}, "': it is the input '"},
        {{"--snapshot", folder.File("fine.png"), "--state", Example("table.png"), "--force"}, "': it is the input '"},
        {{"--snapshot", other}, "cannot write '" + other + "': it exists; add --force to replace it"},
        {{"--snapshot", Example(""), "--force"}, "': it is a folder, not a regular file"},
    };
#ifndef _WIN32
    const std::string link = folder.File("link.png");
    fs::create_symlink(Example("more_scenes.ini"), link);
    cases.push_back({{"--snapshot", link, "--force"}, "cannot write '" + link + "': it is the input '"});
#endif
    const auto before = FolderSnapshot(folder.Path());
    for (const Case& test : cases) {
        std::vector<std::string> arguments = {"--config", Example("monitor.ini"), "--config",
                                              Example("more_scenes.ini")};
        arguments.insert(arguments.end(), test.outputs.begin(), test.outputs.end());
        const ProgramResult run =
            RunProgram(hostkit::objects::ExecutableFolder() + VORNVIEW_FILE_NAME, arguments, folder.Path());
        EXPECT_EQ(run.exitCode, 1) << test.message;
        EXPECT_EQ(run.err.rfind("vornview: error: cannot write '", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
        EXPECT_EQ(FolderSnapshot(folder.Path()), before) << test.message;
    }
}

// vornview judges the table name as vornhost does, before any window, with --confine-images
// too, and its errors print the control characters of configuration text escaped.
TEST_F(VornviewTest, RefusedTableNamesFailBeforeAnyWindowAndErrorsAreEscaped) {
    struct Case {
        std::string table;
        bool confine;
        std::string message;
    };
    const Case cases[] = {
        {"\\\\host\\share\\t.png", false, "the table image name '\\\\host\\share\\t.png' starts with two separators"},
        {"AUX", false, "the table image name 'AUX' names the device AUX"},
        {"../t.png", true, "the table image name '../t.png' climbs out with '..'"},
        {"t\x1b[2J.png", false, "table image 't\\x1b[2J.png' not found"},
    };
    const std::string snapshot = folder.File("refused.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        WriteTextFile(Example("names.ini"), "[monitor]\ntable = " + c.table + "\nlayers = 0\n");
        std::vector<std::string> arguments = {"--config", Example("names.ini"), "--snapshot", snapshot};
        if (c.confine) arguments.insert(arguments.begin(), "--confine-images");
        const ProgramResult run =
            RunProgram(hostkit::objects::ExecutableFolder() + VORNVIEW_FILE_NAME, arguments, folder.Path());
        EXPECT_EQ(run.exitCode, 1);
        const std::vector<std::string> lines = TextLines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind("vornview: error: " + c.message, 0), 0u) << lines[0];
        EXPECT_FALSE(fs::exists(snapshot));
    }
}

// vornview's command line keeps vornhost's rules: a usage error is one line and exit 2, with
// the near word meant; --version prints the project's version.
TEST_F(VornviewTest, UsageErrorsAreOneLineAndVersionIsTheProjectsOwn) {
    const std::string vornview = hostkit::objects::ExecutableFolder() + VORNVIEW_FILE_NAME;
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    const Case cases[] = {
        {{"--snapshto", "x.png"}, "vornview: error: unknown option '--snapshto'; did you mean '--snapshot'?"},
        {{"--keys", "Space"}, "vornview: error: --after-ms, --keys, --click, --state and --force need --snapshot"},
        {{"--snapshot", "x.png", "--after-ms", "soon"}, "vornview: error: --after-ms: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ProgramResult run = RunProgram(vornview, c.arguments, folder.Path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> lines = TextLines(run.err);
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
    }
    const ProgramResult version = RunProgram(vornview, {"--version"}, folder.Path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(TextLines(version.out), std::vector<std::string>{std::string("vornview ") + VORN_VERSION_STRING});
}

// What vornview prints must arrive: --help and --version fail on a full stdout with the one
// message, and a usage error on a full stderr fails with status 1 alone.
TEST_F(VornviewTest, OutputThatDoesNotArriveFailsTheProgram) {
    const std::string vornview = hostkit::objects::ExecutableFolder() + VORNVIEW_FILE_NAME;
    RunOptions fullStdout;
    fullStdout.stdoutTo = FullDevicePath();
    if (fullStdout.stdoutTo.empty())
        GTEST_SKIP() << "Windows itself has no device that refuses writes for lack of space";
    for (const char* request : {"--help", "--version"}) {
        SCOPED_TRACE(request);
        const ProgramResult lost = RunProgram(vornview, {request}, folder.Path(), fullStdout);
        EXPECT_EQ(lost.exitCode, 1);
        EXPECT_EQ(
            TextLines(lost.err),
            std::vector<std::string>{"vornview: error: could not write to standard output: No space left on device"});
    }
    RunOptions fullStderr;
    fullStderr.stderrTo = fullStdout.stdoutTo;
    const ProgramResult silent = RunProgram(vornview, {"--snapshto", "x.png"}, folder.Path(), fullStderr);
    EXPECT_EQ(silent.exitCode, 1);
    EXPECT_EQ(silent.out, "");
}

TEST_F(VornviewTest, SnapshotShowsTheImageInsideTheRegionAndTheBackgroundOutside) {
    Image table;
    ASSERT_TRUE(ReadImage(Example("table.png"), &table));
    hostkit::session::RegionSummary region;
    ASSERT_TRUE(session.Region(&region));
    RECT bounds;
    ASSERT_TRUE(session.Store().GetRect("monitor", kBoundsKey, &bounds));
    const RECT monitor = MonitorRect();

    Image snapshot;
    View({}, &snapshot);
    ASSERT_GE(snapshot.width, table.width);
    ASSERT_GE(snapshot.height, table.height);

    const OverlayMap overlays(region.rectangles, {bounds, monitor}, PathCorners(session.Monitor().GetCurrentPath()));
    const Rgb background = FromColorRef(kBackgroundColour);
    int inside = 0;
    int outside = 0;
    int wrong = 0;
    for (int y = 0; y < table.height; ++y) {
        for (int x = 0; x < table.width; ++x) {
            if (overlays.Overlaid(x, y)) continue;
            const bool in = overlays.InRegion(x, y);
            const Rgb expected = in ? table.At(x, y) : background;
            (in ? inside : outside)++;
            if (snapshot.At(x, y) == expected) continue;
            if (++wrong <= 5) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") " << (in ? "inside" : "outside") << " the region is "
                              << snapshot.At(x, y) << ", expected " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // The example's region leaves a good part of the table on either side.
    EXPECT_GT(inside, table.width * table.height / 2);
    EXPECT_GT(outside, table.width * 4);

    // The lines drawn over the table: the bounds' top edge and the monitor's, at their places.
    EXPECT_EQ(snapshot.At((bounds.left + bounds.right) / 2, bounds.top), FromColorRef(kBoundsColour));
    const int monitorRight = monitor.right < table.width ? monitor.right : table.width;
    EXPECT_EQ(snapshot.At((monitor.left + monitorRight) / 2, monitor.top), FromColorRef(kMonitorColour));
}

// A rectangle of the state file ("L T R B" first) and the text after it.
struct Placed {
    RECT rect;
    std::string text;
};

Placed ParsePlaced(const std::string& line) {
    std::istringstream in(line);
    Placed placed = {{0, 0, 0, 0}, ""};
    in >> placed.rect.left >> placed.rect.top >> placed.rect.right >> placed.rect.bottom;
    std::getline(in >> std::ws, placed.text);
    return placed;
}

bool Inside(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool Within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// How many pixels of the rectangle differ from the colour.
int PixelsOtherThan(const Image& image, const RECT& rect, const Rgb& colour) {
    int other = 0;
    for (int y = rect.top; y < rect.bottom && y < image.height; ++y) {
        for (int x = rect.left; x < rect.right && x < image.width; ++x) other += image.At(x, y) == colour ? 0 : 1;
    }
    return other;
}

// The window's layout: the monitor's rectangle (larger than what is left of the table at its
// place) is drawn cut to the table area, and no colour drawn over the table reaches the lists or
// the status line but in the legend's swatches; both lists have headings beside the table, and
// the legend names each colour.
TEST_F(VornviewTest, TheMonitorStaysInTheTableAreaAndTheListsHaveHeadingsAndALegend) {
    Image snapshot;
    const State state = View({}, &snapshot);
    ASSERT_EQ(state.count("table"), 1u);
    const std::vector<int> size = Numbers(state.at("table")[0]);
    ASSERT_EQ(size.size(), 2u);
    const RECT table = {0, 0, size[0], size[1]};
    const RECT monitor = MonitorRect();
    ASSERT_GT(monitor.right, table.right) << "the example's monitor reaches past the table's right edge";
    RECT expectedFrame;
    IntersectRect(&expectedFrame, &monitor, &table);
    ASSERT_EQ(state.count("monitor-frame"), 1u);
    const RECT frame = ParsePlaced(state.at("monitor-frame")[0]).rect;
    EXPECT_TRUE(EqualRect(&frame, &expectedFrame)) << state.at("monitor-frame")[0];
    EXPECT_EQ(snapshot.At((frame.left + frame.right) / 2, frame.top), FromColorRef(kMonitorColour));
    EXPECT_EQ(snapshot.At(frame.left, (frame.top + frame.bottom) / 2), FromColorRef(kMonitorColour));
    // Its right edge lies past the table: the frame is cut there, not closed.
    EXPECT_FALSE(snapshot.At(frame.right - 1, (frame.top + frame.bottom) / 2) == FromColorRef(kMonitorColour));

    const RECT client = {0, 0, snapshot.width, snapshot.height};
    const Rgb background = FromColorRef(kBackgroundColour);
    const std::vector<std::pair<std::string, COLORREF>> legend = {{"region outline", kRegionOutlineColour},
                                                                  {"bounds", kBoundsColour},
                                                                  {"monitor rectangle", kMonitorColour},
                                                                  {"current path", kPathColour}};
    ASSERT_EQ(state.count("legend") ? state.at("legend").size() : 0u, legend.size());
    std::vector<RECT> swatches;
    for (size_t row = 0; row < legend.size(); ++row) {
        const Placed entry = ParsePlaced(state.at("legend")[row]);
        SCOPED_TRACE(state.at("legend")[row]);
        EXPECT_EQ(entry.text, legend[row].first);
        EXPECT_TRUE(Within(entry.rect, client));
        EXPECT_GE(entry.rect.left, table.right);
        EXPECT_EQ(PixelsOtherThan(snapshot, entry.rect, FromColorRef(legend[row].second)), 0);
        // The name is written to the right of the swatch.
        const RECT name = {entry.rect.right, entry.rect.top - 3, client.right, entry.rect.bottom + 3};
        EXPECT_GT(PixelsOtherThan(snapshot, name, background), 0);
        swatches.push_back(entry.rect);
    }

    int strays = 0;
    for (int y = 0; y < snapshot.height; ++y) {
        for (int x = 0; x < snapshot.width; ++x) {
            if (Inside(table, x, y)) continue;
            bool inSwatch = false;
            for (const RECT& swatch : swatches) inSwatch = inSwatch || Inside(swatch, x, y);
            if (inSwatch) continue;
            for (const auto& entry : legend) {
                if (!(snapshot.At(x, y) == FromColorRef(entry.second))) continue;
                if (++strays <= 5)
                    ADD_FAILURE() << entry.first << " colour outside the table area at " << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(strays, 0);

    ASSERT_EQ(state.count("heading") ? state.at("heading").size() : 0u, 2u);
    const Placed scenes = ParsePlaced(state.at("heading")[0]);
    const Placed layers = ParsePlaced(state.at("heading")[1]);
    EXPECT_EQ(scenes.text, "Scenes");
    EXPECT_EQ(layers.text, "Layers");
    for (const Placed& heading : {scenes, layers}) {
        SCOPED_TRACE(heading.text);
        EXPECT_TRUE(Within(heading.rect, client));
        EXPECT_GE(heading.rect.left, table.right);
        EXPECT_GT(PixelsOtherThan(snapshot, heading.rect, background), 0) << "no heading text drawn";
    }
    EXPECT_LT(scenes.rect.bottom, layers.rect.top);
    EXPECT_LT(layers.rect.bottom, swatches.front().top);
}

TEST_F(VornviewTest, SpaceAndTicksPutTheMonitorAtThePathStartAndRedrawBothPlaces) {
    IMonitorObject& monitor = session.Monitor();
    ASSERT_NE(monitor.GetCurrentPath(), nullptr) << "the example links the monitor to a path";
    const RECT before = MonitorRect();
    // The monitor's own tick never advances its motion, so after StartMotion it stays at the
    // place the path gives for progress 0 however long the ticks run.
    POINT start = {0, 0};
    int32_t value = 0;
    monitor.GetCurrentPath()->GetPositionAt(0, &start, &value, 0, 0);
    ASSERT_FALSE(start.x == before.left && start.y == before.top) << "the path must start elsewhere";
    const RECT after = {start.x, start.y, start.x + monitor.GetWidth(), start.y + monitor.GetHeight()};

    Image snapshot;
    const State state = View({"--keys", "Space", "--after-ms", "1000"}, &snapshot);
    ASSERT_EQ(state.count("position"), 1u);
    EXPECT_EQ(Numbers(state.at("position")[0]), (std::vector<int>{start.x, start.y}));
    EXPECT_EQ(state.at("moving"), std::vector<std::string>{"1"});
    // 1000 ms of simulated ticks, whatever the wall clock did.
    ASSERT_EQ(state.count("ticks"), 1u);
    const std::vector<int> ticks = Numbers(state.at("ticks")[0]);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_GT(ticks[0], 1);
    EXPECT_EQ(ticks[1], 1000);

    ASSERT_GT(state.count("redraw"), 0u) << "the canvas recorded no redraw";
    HRGN redrawn = CreateRectRgn(0, 0, 0, 0);
    for (const std::string& line : state.at("redraw")) {
        const std::vector<int> r = Numbers(line);
        ASSERT_EQ(r.size(), 4u) << line;
        HRGN one = CreateRectRgn(r[0], r[1], r[2], r[3]);
        CombineRgn(redrawn, redrawn, one, RGN_OR);
        DeleteObject(one);
    }
    EXPECT_TRUE(Covers(redrawn, before)) << "the old place was not redrawn";
    EXPECT_TRUE(Covers(redrawn, after)) << "the new place was not redrawn";
    DeleteObject(redrawn);

    // The window painted the monitor's rectangle at its new place.
    EXPECT_EQ(snapshot.At((after.left + after.right) / 2, after.top), FromColorRef(kMonitorColour));
}

TEST_F(VornviewTest, WithoutKeysNothingIsRedrawnAndNoTimeHasPassed) {
    const State state = View({});
    EXPECT_EQ(state.count("redraw"), 0u);
    EXPECT_EQ(state.at("ticks"), std::vector<std::string>{"0 0"});
    const RECT monitor = MonitorRect();
    EXPECT_EQ(Numbers(state.at("position")[0]), (std::vector<int>{monitor.left, monitor.top}));
}

// Keys that move the monitor, and the linked place they leave it at.
enum class Place { kPathStart, kPathEnd, kPoint };

struct MoveCase {
    const char* name;
    const char* keys;
    Place place;
    int moving;
};

class VornviewKeysTest : public VornviewTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(VornviewKeysTest, KeysMoveTheMonitorToTheLinkedPlace) {
    IMonitorObject& monitor = session.Monitor();
    ASSERT_EQ(monitor.GetPathCount(), 1);
    ASSERT_EQ(monitor.GetPointCount(), 1);
    const MoveCase move = GetParam();
    POINT expected = {0, 0};
    if (move.place == Place::kPoint) {
        IDisplayObject* point = monitor.GetPoint(0);
        ASSERT_NE(point, nullptr);
        expected = {point->GetX(), point->GetY()};
    } else {
        int32_t value = 0;
        monitor.GetCurrentPath()->GetPositionAt(move.place == Place::kPathStart ? 0 : -1, &expected, &value, 0, 0);
    }
    const State state = View({"--keys", move.keys, "--after-ms", "200"});
    EXPECT_EQ(Numbers(state.at("position")[0]), (std::vector<int>{expected.x, expected.y}));
    EXPECT_EQ(state.at("moving"), std::vector<std::string>{std::to_string(move.moving)});
    // With one link of each, the next link is the same one again.
    EXPECT_EQ(state.at("path"), std::vector<std::string>{"0 1"});
    EXPECT_EQ(state.at("point"), std::vector<std::string>{"0 1"});
}

// After loading, the monitor stands on its point (the point link is selected after the path).
// P selects the path again, which puts it at the path's end; O jumps back to the point, moving
// or not. Key names are matched without regard to case.
INSTANTIATE_TEST_SUITE_P(Keys, VornviewKeysTest,
                         ::testing::Values(MoveCase{"Space", "Space", Place::kPathStart, 1},
                                           MoveCase{"P", "P", Place::kPathEnd, 0},
                                           MoveCase{"SpaceThenO", "Space,O", Place::kPoint, 1},
                                           MoveCase{"PThenO", "p,o", Place::kPoint, 0}),
                         [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// A choice of scene by keys, and the scene it leaves chosen.
struct SceneChoice {
    const char* keys;
    int chosen;
};

class VornviewSceneTest : public VornviewTest, public ::testing::WithParamInterface<SceneChoice> {};

TEST_P(VornviewSceneTest, SceneListHoldsEverySceneAndMarksExactlyTheChosenScenesLayers) {
    IMonitorObject& monitor = session.Monitor();
    const SceneChoice choice = GetParam();
    std::vector<std::string> arguments;
    if (choice.keys[0] != '\0') arguments = {"--keys", choice.keys};
    const State state = View(arguments);

    std::vector<std::string> scenes;
    for (int32_t scene = 0; scene < monitor.GetSceneCount(); ++scene) scenes.push_back(monitor.GetSceneName(scene));
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(state.count("scene") ? state.at("scene") : std::vector<std::string>(), scenes);
    EXPECT_EQ(state.at("chosen-scene"), std::vector<std::string>{std::to_string(choice.chosen)});

    std::vector<std::string> layers;
    int shown = 0;
    for (int32_t layer = 0; layer < monitor.GetLayerCount(); ++layer) {
        const bool marked = monitor.SceneHasLayer(choice.chosen, layer);
        shown += marked ? 1 : 0;
        layers.push_back(std::string(marked ? "1 " : "0 ") + monitor.GetLayerName(layer));
    }
    EXPECT_EQ(state.count("layer") ? state.at("layer") : std::vector<std::string>(), layers);
    // The first scene of the example shows every layer; the second some of them and not others.
    if (choice.chosen == 0) {
        EXPECT_EQ(shown, monitor.GetLayerCount());
    }
    if (choice.chosen == 1) {
        EXPECT_TRUE(shown > 0 && shown < monitor.GetLayerCount());
    }
}

// The first scene is chosen at the start; Up there stays on it.
INSTANTIATE_TEST_SUITE_P(Choices, VornviewSceneTest,
                         ::testing::Values(SceneChoice{"", 0}, SceneChoice{"Down", 1}, SceneChoice{"Down,Down", 2},
                                           SceneChoice{"Down,Down,Down,Up", 2}, SceneChoice{"Up", 0}));

// A click at a point of the table.
struct ClickCase {
    const char* name;
    int x;
    int y;
};

class VornviewClickTest : public VornviewTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(VornviewClickTest, StatusHitTestsTheCursorAndTheHandlerReceivesTheClick) {
    IMonitorObject& monitor = session.Monitor();
    const ClickCase click = GetParam();
    const State state = View({"--click", std::to_string(click.x) + "," + std::to_string(click.y)});

    // The cursor's rectangle reaches two pixels on every side of the hot spot.
    HRGN around = CreateRectRgn(click.x - 2, click.y - 2, click.x + 3, click.y + 3);
    const int intersects = monitor.IntersectsRegion(around);
    DeleteObject(around);
    const std::vector<int> expected = {click.x, click.y, monitor.ContainsPoint(click.x, click.y),
                                       monitor.PointInBounds(click.x, click.y), intersects};
    ASSERT_EQ(state.count("cursor"), 1u);
    EXPECT_EQ(Numbers(state.at("cursor")[0]), expected);
    // The click went through HandleEventA to the handler with the point and the left button.
    EXPECT_EQ(state.at("received"),
              std::vector<std::string>{"A " + std::to_string(click.x) + " " + std::to_string(click.y) + " " +
                                       std::to_string(MK_LBUTTON)});
}

// The monitor stands at (280, 210) with its table's size; the bounds are (40, 30) - (280, 210).
INSTANTIATE_TEST_SUITE_P(Points, VornviewClickTest,
                         ::testing::Values(ClickCase{"InBoundsOnly", 100, 100}, ClickCase{"OnTheMonitorOnly", 300, 220},
                                           ClickCase{"OnBoundsCorner", 279, 209}, ClickCase{"OutsideBoth", 5, 5}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

}  // namespace

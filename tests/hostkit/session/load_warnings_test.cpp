// The warnings about a loaded configuration: for each, a configuration that gives it and its
// exact text; a fault named once however often it occurs; and configurations that give none.
#include "hostkit/session/load_warnings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "hostkit/model/scene_model.h"
#include "hostkit/objects/module_paths.h"
#include "hostkit/session/monitor_session.h"
#include "tests/support/hostkit/image_fixtures.h"
#include "tests/support/hostkit/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using Warnings = std::vector<std::string>;

const char kMonitor[] = "[monitor]\ntable = table.png\n";
const std::string kLongTitle(300, 'T');

struct WarningCase {
    const char* name;
    std::string configuration;
    Warnings warnings;
};

const WarningCase kWarningCases[] = {
    {"no_warning", std::string(kMonitor) + "title = Yard\nlayers = 1\nlayer1 = Track\n[scenes]\nDay = Track\n", {}},
    {"layers_missing",
     kMonitor,
     {"[monitor] has no \"layers\" key: the monitor reads 8 layer keys, and each one missing gives a layer named "
      "after its number (the 8 default layers 0 to 7 without any)"}},
    {"layers_not_an_integer",
     std::string(kMonitor) + "layers = many\n",
     {"[monitor] layers = 'many' is not an integer; the monitor reads 8 layer keys"}},
    {"title_too_long",
     std::string(kMonitor) + "layers = 0\ntitle = " + kLongTitle + "\n",
     {"[monitor] title is 300 characters long; the monitor keeps the first 255"}},
    {"scene_lists_no_layer",
     std::string(kMonitor) + "layers = 1\nlayer1 = Track\n[scenes]\nDay = Track,Tunnels\n",
     {"scene 'Day' lists 'Tunnels', which no layer has"}},
    // A name listed twice, and the same scene key read twice, are one fault.
    {"each_fault_once",
     std::string(kMonitor) + "layers = 1\nlayer1 = Track\n[scenes]\nDay = Tunnels,Tunnels\nDay = Tunnels\n",
     {"scene 'Day' lists 'Tunnels', which no layer has"}},
    {"path_link_missing",
     std::string(kMonitor) + "layers = 0\n[monitor.monitor]\n_linktopath = Exit\n",
     {"the link to path 'Exit' is ignored: [path:Exit] is missing or has no valid points and duration"}},
    {"path_duration_not_an_integer",
     std::string(kMonitor) + "layers = 0\n[monitor.monitor]\n_linktopath = Exit\n[path:Exit]\nduration = long\n",
     {"[path:Exit] duration = 'long' is not an integer; the path is not defined",
      "the link to path 'Exit' is ignored: [path:Exit] is missing or has no valid points and duration"}},
    {"point_link_missing",
     std::string(kMonitor) + "layers = 0\n[monitor.monitor]\n_linktopoint = Spot\n",
     {"the link to point 'Spot' is ignored: [point:Spot] is missing or has no integer x and y"}},
    {"point_coordinates_not_integers",
     std::string(kMonitor) + "layers = 0\n[monitor.monitor]\n_linktopoint = Spot\n[point:Spot]\nx = left\ny = up\n",
     {"[point:Spot] x = 'left' is not an integer; the point is not defined",
      "[point:Spot] y = 'up' is not an integer; the point is not defined",
      "the link to point 'Spot' is ignored: [point:Spot] is missing or has no integer x and y"}},
    {"bounds_not_four_integers",
     std::string(kMonitor) + "layers = 0\nbounds = 1,2,3\n",
     {"[monitor] bounds = '1,2,3' is not four integers; vornhost loads no bounds"}},
    {"in_the_order_checked",
     std::string(kMonitor) + "bounds = 1\n[scenes]\nDay = 0,Tunnels\n",
     {"[monitor] has no \"layers\" key: the monitor reads 8 layer keys, and each one missing gives a layer named "
      "after its number (the 8 default layers 0 to 7 without any)",
      "scene 'Day' lists 'Tunnels', which no layer has",
      "[monitor] bounds = '1' is not four integers; vornhost loads no bounds"}},
};

// A case prints as its name: the bytes of the struct hold padding that no one wrote.
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class LoadWarningsTest : public ::testing::Test {
protected:
    // The warnings of `configuration`, opened with the table image beside it.
    Warnings WarningsOf(const std::string& configuration) {
        WriteTextFile(folder.File("monitor.ini"), configuration);
        return WarningsOfFiles({folder.File("monitor.ini")});
    }

    Warnings WarningsOfFiles(const std::vector<std::string>& configs) {
        hostkit::session::SessionOptions options;
        options.configs = configs;
        std::string error;
        EXPECT_TRUE(session.Open(options, &error)) << error;
        std::vector<hostkit::model::SceneEntry> scenes;
        EXPECT_TRUE(hostkit::model::ReadSceneModel(session.Store(), session.Monitor(),
                                                   hostkit::model::NameLists::kCheckOnly, &scenes, &error))
            << error;
        return hostkit::session::LoadWarnings(session, scenes);
    }

    void UseExampleImage() {
        CopyFileTo((fs::path(hostkit::objects::ExampleFolder()) / "table.png").string(), folder.File("table.png"));
    }

    TempFolder folder;
    hostkit::session::MonitorSession session;
};

class LoadWarningCaseTest : public LoadWarningsTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(LoadWarningCaseTest, GivesExactlyItsWarnings) {
    UseExampleImage();
    EXPECT_EQ(WarningsOf(GetParam().configuration), GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadWarningCaseTest, ::testing::ValuesIn(kWarningCases),
                         [](const ::testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

TEST_F(LoadWarningsTest, TheShippedExampleGivesNone) {
    for (const char* file : {"monitor.ini", "more_scenes.ini", "table.png"})
        CopyFileTo((fs::path(hostkit::objects::ExampleFolder()) / file).string(), folder.File(file));
    EXPECT_EQ(WarningsOfFiles({folder.File("monitor.ini"), folder.File("more_scenes.ini")}), Warnings{});
}

// A checkerboard: every row has 512 runs and differs from the next, 520 rows of them, more
// rectangles than the controller makes a region of.
TEST_F(LoadWarningsTest, ARegionOfTooManyRectanglesIsNamed) {
    Picture board(1024, 520);
    for (int32_t y = 0; y < board.height; ++y) {
        for (int32_t x = (y % 2); x < board.width; x += 2) board.Fill({x, y, x + 1, y + 1}, 255);
    }
    ASSERT_TRUE(WritePng(folder.File("table.png"), board, 4));
    EXPECT_EQ(WarningsOf(std::string(kMonitor) + "layers = 0\n"),
              Warnings{"the table image's opaque area needs more than 262144 rectangles: the monitor has no region"});
}

// An image without an opaque pixel has no region either, and that is no reason to warn.
TEST_F(LoadWarningsTest, AnImageWithoutOpaquePixelsGivesNone) {
    ASSERT_TRUE(WritePng(folder.File("table.png"), Picture(4, 4), 4));
    EXPECT_EQ(WarningsOf(std::string(kMonitor) + "layers = 0\n"), Warnings{});
}

}  // namespace

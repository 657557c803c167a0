// What show prints of a loaded monitor, laid out whole: each case is a configuration on a small
// opaque table image and the exact text, so that the columns, the counts, the marks of the scene
// table and the escapes are pinned; the JSON form of one of them too.
#include "hostkit/session/monitor_overview.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <ostream>
#include <string>

#include "hostkit/cli/terminal_sink.h"
#include "hostkit/session/monitor_session.h"
#include "tests/support/hostkit/image_fixtures.h"
#include "tests/support/hostkit/temp_folder.h"

namespace {

using hostkit::cli::TerminalEncoding;

// The first lines of every case: the 4 x 3 opaque image is the monitor's size and its region.
const char kImageLines[] =
    "Table:     table.png\n"
    "Size:      4 x 3\n"
    "Region:    (0, 0) - (4, 3), 1 rectangle\n";

struct OverviewCase {
    const char* name;
    std::string configuration;
    TerminalEncoding encoding;
    std::string text;
};

std::string TenLayers() {
    std::string text = "[monitor]\ntitle = Ten\ntable = table.png\nlayers = 10\n";
    for (int i = 1; i <= 10; ++i) text += "layer" + std::to_string(i) + " = L" + std::to_string(i) + "\n";
    return text + "[scenes]\nOdd = L1,L3,L5,L7,L9\nLast = L10\n";
}

const OverviewCase kOverviewCases[] = {
    {"layers_and_scenes",
     "[monitor]\ntitle = Yard\ntable = table.png\nlayers = 2\nlayer1 = Track,Signals\nlayer2 = Labels\n"
     "[scenes]\nDay = Track,Labels\nMaintenance = Signals\n",
     TerminalEncoding::kBytes,
     std::string("Title:     Yard\n") + kImageLines +
         "Bounds:    none\n"
         "Links:     0 paths, 0 points; position 0, 0\n"
         "\n"
         "Layers (3):\n"
         "  0  Track\n"
         "  1  Signals\n"
         "  2  Labels\n"
         "\n"
         "Scenes (2):\n"
         "               0  1  2\n"
         "  Day          x  .  x\n"
         "  Maintenance  .  x  .\n"},
    // Ten layers need two digits: every column, and the index of the layer list, widens by one.
    {"ten_layers_widen_the_columns", TenLayers(), TerminalEncoding::kBytes,
     std::string("Title:     Ten\n") + kImageLines +
         "Bounds:    none\n"
         "Links:     0 paths, 0 points; position 0, 0\n"
         "\n"
         "Layers (10):\n"
         "  0   L1\n  1   L2\n  2   L3\n  3   L4\n  4   L5\n  5   L6\n  6   L7\n  7   L8\n  8   L9\n  9   L10\n"
         "\n"
         "Scenes (2):\n"
         "        0   1   2   3   4   5   6   7   8   9\n"
         "  Odd   x   .   x   .   x   .   x   .   x   .\n"
         "  Last  .   .   .   .   .   .   .   .   .   x\n"},
    // The links place the monitor at the point; the bounds come from [monitor] bounds.
    {"links_and_bounds",
     "[monitor]\ntitle = Links\ntable = table.png\nlayers = 0\nbounds = 1,2,3,4\n"
     "[monitor.monitor]\n_linktopath = In\n_linktopoint = Spot,Nowhere\n"
     "[path:In]\nduration = 100\npoints = 0,0,5,5\n[point:Spot]\nx = 7\ny = 9\n",
     TerminalEncoding::kBytes,
     std::string("Title:     Links\n") + kImageLines +
         "Bounds:    (1, 2) - (3, 4)\n"
         "Links:     1 path, 1 point; position 7, 9\n"
         "\n"
         "Layers (0):\n"
         "\n"
         "Scenes (1):\n"
         "\n"
         "  All\n"},
    // The escaped names set the widths: the scene table's columns follow them, and a row ends at
    // its last mark.
    {"escaped_names_set_the_widths",
     "[monitor]\ntitle = T\x1b[2J\ntable = table.png\nlayers = 1\nlayer1 = A\x07\n[scenes]\nS\x1b = A\x07\n"
     "Long = A\x07\n",
     TerminalEncoding::kBytes,
     std::string("Title:     T\\x1b[2J\n") + kImageLines +
         "Bounds:    none\n"
         "Links:     0 paths, 0 points; position 0, 0\n"
         "\n"
         "Layers (1):\n"
         "  0  A\\x07\n"
         "\n"
         "Scenes (2):\n"
         "         0\n"
         "  S\\x1b  x\n"
         "  Long   x\n"},
    // For a UTF-8 terminal the Windows-1252 bytes it would read as C1 controls are escaped too.
    {"utf8_terminal_escapes_c1_controls",
     "[monitor]\ntitle = a\x9d\ntable = table.png\nlayers = 1\nlayer1 = \xc9t\xe9\n[scenes]\nDay = \xc9t\xe9\n",
     TerminalEncoding::kUtf8,
     std::string("Title:     a\\x9d\n") + kImageLines +
         "Bounds:    none\n"
         "Links:     0 paths, 0 points; position 0, 0\n"
         "\n"
         "Layers (1):\n"
         "  0  \xc9t\xe9\n"
         "\n"
         "Scenes (1):\n"
         "       0\n"
         "  Day  x\n"},
};

// A case prints as its name: the bytes of the struct hold padding that no one wrote.
void PrintTo(const OverviewCase& c, std::ostream* os) { *os << c.name; }

class MonitorOverviewTest : public ::testing::Test {
protected:
    // Opens `configuration` beside a 4 x 3 opaque table image.
    void Open(const std::string& configuration) {
        Picture opaque(4, 3);
        opaque.Fill({0, 0, 4, 3}, 255);
        ASSERT_TRUE(WritePng(folder.File("table.png"), opaque, 4));
        WriteTextFile(folder.File("monitor.ini"), configuration);
        hostkit::session::SessionOptions options;
        options.configs = {folder.File("monitor.ini")};
        std::string error;
        ASSERT_TRUE(session.Open(options, &error)) << error;
        ASSERT_TRUE(session.CheckTableImage(&error)) << error;
    }

    // The text form of the session's overview, through a sink of `encoding`.
    std::string Text(TerminalEncoding encoding) {
        const std::string path = folder.File("shown.txt");
        FILE* stream = fopen(path.c_str(), "wb");
        EXPECT_NE(stream, nullptr);
        if (stream == nullptr) return "";
        hostkit::cli::TerminalSink sink(stream, encoding);
        hostkit::session::WriteOverviewText(hostkit::session::TakeMonitorOverview(session), sink);
        EXPECT_TRUE(sink.Finish());
        fclose(stream);
        return ReadTextFile(path);
    }

    TempFolder folder;
    hostkit::session::MonitorSession session;
};

class MonitorOverviewCaseTest : public MonitorOverviewTest, public ::testing::WithParamInterface<OverviewCase> {};

TEST_P(MonitorOverviewCaseTest, PrintsTheOverviewLaidOut) {
    Open(GetParam().configuration);
    EXPECT_EQ(Text(GetParam().encoding), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonitorOverviewCaseTest, ::testing::ValuesIn(kOverviewCases),
                         [](const ::testing::TestParamInfo<OverviewCase>& info) { return info.param.name; });

// JSON keeps the text as it is (as UTF-8) and lists each scene with the layers it shows.
TEST_F(MonitorOverviewTest, JsonHoldsTheSameFacts) {
    Open(
        "[monitor]\ntitle = \xc9t\xe9\x1b\ntable = table.png\nlayers = 2\nlayer1 = Track\nlayer2 = Labels\n"
        "bounds = 1,2,3,4\n[scenes]\nDay = Labels\n");
    EXPECT_EQ(hostkit::session::OverviewJson(hostkit::session::TakeMonitorOverview(session)),
              "{\n"
              "  \"title\": \"\xc3\x89t\xc3\xa9\\u001b\",\n"
              "  \"table\": \"table.png\",\n"
              "  \"width\": 4,\n"
              "  \"height\": 3,\n"
              "  \"region\": {\n"
              "    \"box\": [\n      0,\n      0,\n      4,\n      3\n    ],\n"
              "    \"rectangles\": 1\n"
              "  },\n"
              "  \"bounds\": [\n    1,\n    2,\n    3,\n    4\n  ],\n"
              "  \"links\": {\n    \"paths\": 0,\n    \"points\": 0\n  },\n"
              "  \"position\": {\n    \"x\": 0,\n    \"y\": 0\n  },\n"
              "  \"layers\": [\n    \"Track\",\n    \"Labels\"\n  ],\n"
              "  \"scenes\": [\n"
              "    {\n      \"name\": \"Day\",\n      \"layers\": [\n        \"Labels\"\n      ]\n    }\n"
              "  ]\n"
              "}\n");
}

}  // namespace

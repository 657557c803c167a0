// The change report as lines: where the plug-in's text splits, and the lines and current values
// read from a monitor of the real plug-in after an edit.
#include "hostkit/model/change_report_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostkit/session/monitor_session.h"
#include "tests/support/hostkit/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string report;
    Lines lines;
};

const SplitCase kSplitCases[] = {
    {"empty_text_has_no_line", "", {}},
    {"one_line", "Scenes Altered\r\n", {"Scenes Altered"}},
    {"two_lines", "Title : a -> b\r\nScenes Altered\r\n", {"Title : a -> b", "Scenes Altered"}},
    {"last_line_without_line_end", "Title : a -> b\r\nLayer Name", {"Title : a -> b", "Layer Name"}},
    // Only CR LF ends a line: a bare LF or CR is part of the value.
    {"bare_lf_and_cr_stay", "a\nb\rc\r\n", {"a\nb\rc"}},
    {"empty_line_between", "a\r\n\r\nb\r\n", {"a", "", "b"}},
};

// A case prints as its name: the bytes of the struct hold padding that no one wrote.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitChangeReportTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitChangeReportTest, SplitsAtEachCrLf) {
    EXPECT_EQ(hostkit::model::SplitChangeReport(GetParam().report), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitChangeReportTest, ::testing::ValuesIn(kSplitCases),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

class ChangeReportLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string file = folder.File("monitor.ini");
        WriteTextFile(file, "[monitor]\ntitle = Yard\nlayers = 2\nlayer1 = Track\nlayer2 = Signals\n");
        hostkit::session::SessionOptions options;
        options.configs = {file};
        std::string error;
        ASSERT_TRUE(session.Open(options, &error)) << error;
    }

    TempFolder folder;
    hostkit::session::MonitorSession session;
};

TEST_F(ChangeReportLinesTest, ReadsTheMonitorsReportAndItsCurrentValues) {
    IMonitorObject& monitor = session.Monitor();
    monitor.SetTitle("Dusk");
    const Lines lines = hostkit::model::ChangeReportLines(monitor);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Title : Yard -> Dusk");
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    EXPECT_EQ(hostkit::model::ChangeReportCurrentValues(monitor), (Lines{"Dusk", "", "2", "Track", "Signals"}));
}

}  // namespace

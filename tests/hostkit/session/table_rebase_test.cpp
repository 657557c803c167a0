// The table name of a configuration saved elsewhere: each case saves the configuration, whose
// table image lies beside it, as a file in another place, and gets the name the copy must hold
// (none when the name it has still finds the image) or the refusal.
#include "hostkit/session/table_rebase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "hostkit/session/monitor_session.h"
#include "tests/support/hostkit/image_fixtures.h"
#include "tests/support/hostkit/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The saved file, relative to the configuration's folder, in the platform's separators.
std::string Native(const std::string& path) { return fs::path(path).make_preferred().string(); }

std::string DeepFolder(int depth) {
    std::string folder;
    for (int i = 0; i < depth; ++i) folder += "d/";
    return folder;
}

struct RebaseCase {
    const char* name;
    // The table name in the configuration, and where the copy is saved.
    std::string table;
    std::string saveAs;
    bool confine;
    // The name the copy must hold (empty: the one it has), or the end of the refusal.
    bool accepted;
    std::string result;
};

const RebaseCase kRebaseCases[] = {
    {"same_folder_keeps_the_name", "table.png", "copy.ini", false, true, ""},
    {"sub_folder_climbs_out", "table.png", "elsewhere/copy.ini", false, true, Native("../table.png")},
    {"deeper_folder_climbs_further", "table.png", "a/b/copy.ini", false, true, Native("../../table.png")},
    {"image_in_a_sub_folder", "images/table.png", "elsewhere/copy.ini", false, true, Native("../images/table.png")},
    // A name relative to the copy's folder that still finds the image is kept as it is.
    {"a_name_that_still_finds_it", "images/table.png", "images/../copy.ini", false, true, ""},
    {"no_table_named", "", "elsewhere/copy.ini", false, true, ""},
    {"name_too_long_for_the_monitor", "table.png", DeepFolder(90) + "copy.ini", false, false,
     "characters long; at most 255 are kept"},
    // Confined, a table image is never named outside the first configuration file's folder.
    {"confined_images_refuse_climbing_out", "table.png", "elsewhere/copy.ini", true, false,
     "climbs out with '..', and table images are confined to the configuration's folder"},
};

// A case prints as its name: the bytes of the struct hold padding that no one wrote.
void PrintTo(const RebaseCase& c, std::ostream* os) { *os << c.name; }

class TableRebaseTest : public ::testing::TestWithParam<RebaseCase> {
protected:
    TempFolder folder;
    hostkit::session::MonitorSession session;
};

TEST_P(TableRebaseTest, NamesTheImageSoThatTheCopyFindsIt) {
    const RebaseCase& c = GetParam();
    fs::create_directories(fs::path(folder.File("images")));
    Picture opaque(2, 2);
    opaque.Fill({0, 0, 2, 2}, 255);
    ASSERT_TRUE(WritePng(folder.File("table.png"), opaque, 4));
    ASSERT_TRUE(WritePng(folder.File("images/table.png"), opaque, 4));
    WriteTextFile(folder.File("monitor.ini"), "[monitor]\ntable = " + c.table + "\nlayers = 0\n");
    hostkit::session::SessionOptions options;
    options.configs = {folder.File("monitor.ini")};
    options.confineImages = c.confine;
    std::string error;
    ASSERT_TRUE(session.Open(options, &error)) << error;

    const std::string saveAs = Native(folder.File(c.saveAs));
    std::string rebased = "left over";
    const bool accepted = hostkit::session::TableNameForSaveAs(session, saveAs, &rebased, &error);
    ASSERT_EQ(accepted, c.accepted) << error;
    if (accepted) {
        EXPECT_EQ(rebased, c.result);
    } else {
        EXPECT_EQ(error.rfind("cannot save '" + saveAs + "': ", 0), 0u) << error;
        EXPECT_NE(error.find(c.result), std::string::npos) << error;
    }
    // The monitor keeps the name it has: renaming it is the caller's.
    EXPECT_EQ(std::string(session.Monitor().GetTable()), c.table);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableRebaseTest, ::testing::ValuesIn(kRebaseCases),
                         [](const ::testing::TestParamInfo<RebaseCase>& info) { return info.param.name; });

}  // namespace

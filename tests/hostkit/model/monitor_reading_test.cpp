// The table name the host's model reads as the monitor's Load reads it: the first file that holds
// the key supplies it, a later file only what earlier ones leave out, and a name past the
// monitor's text limit is cut to it. A model that read the first file only, or kept the whole
// value, would pass a monitor that loads the wrong table image.
#include "hostkit/model/monitor_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostkit/ini/ini_store.h"

namespace {

struct TableCase {
    const char* what;
    std::vector<std::string> files;
    std::string expected;
};

std::vector<TableCase> Cases() {
    const std::string longName(300, 't');
    return {
        {"no file names a table", {"[monitor]\ntitle=x\n"}, ""},
        {"the first file names it", {"[monitor]\ntable=Yard\n", "[monitor]\ntable=Other\n"}, "Yard"},
        {"a later file supplies what the first leaves out",
         {"[monitor]\ntitle=x\n", "[Monitor]\nTABLE=Depot\n"},
         "Depot"},
        {"a name past the text limit is cut",
         {"[monitor]\ntable=" + longName + "\n"},
         longName.substr(0, hostkit::model::kMonitorTextLimit)},
    };
}

TEST(MonitorReading, TableNameIsTheFirstFilesCutToTheTextLimit) {
    for (const TableCase& c : Cases()) {
        hostkit::ini::IniStore store;
        std::string error;
        for (size_t i = 0; i < c.files.size(); ++i)
            ASSERT_TRUE(store.AddText(c.files[i], "file" + std::to_string(i) + ".ini", &error)) << error;
        EXPECT_EQ(hostkit::model::TableName(store), c.expected) << c.what;
    }
}

}  // namespace

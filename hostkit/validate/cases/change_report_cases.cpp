// The change report as a host sees it: null when the monitor holds what the store holds, else
// one line per difference in a fixed order; whole however long; read from the store afresh; and
// released by the host with HeapFree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/config_mocks.h"
#include "hostkit/validate/cases/heap_growth.h"
#include "hostkit/validate/cases/monitor_case.h"

namespace {

using cases::MonitorCase;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrEq;
using ::testing::StrictMock;

class ChangeReport : public MonitorCase {
protected:
    std::string Report() { return ChangeReportText(*monitor); }
};

TEST_F(ChangeReport, NullWhenNothingDiffers) {
    Load();
    EXPECT_EQ(Report(), "<null>");
}

TEST_F(ChangeReport, OnlyASceneEdit) {
    Load();
    monitor->AddScene("Night");
    EXPECT_EQ(Report(), "Scenes Altered\r\n");
    // The flag stays: a second report says it again.
    EXPECT_EQ(Report(), "Scenes Altered\r\n");
}

TEST_F(ChangeReport, TitleDifferingInAsciiCaseOnlyIsNoChange) {
    SetMonitorKey("title", "Plant Room");
    SetMonitorKey("table", "plant.BMP");
    Load();
    monitor->SetTitle("PLANT room");
    monitor->SetTable("PLANT.bmp");
    EXPECT_EQ(Report(), "<null>");
}

// The title as stored and as set, and whether the report has a title line: only the ASCII
// letters, every one of them from A to Z, compare ignoring case; other bytes compare exactly,
// and a difference after them counts.
TEST_F(ChangeReport, TitlesCompareIgnoringTheCaseOfAsciiLettersOnly) {
    struct TitleCase {
        const char* stored;
        const char* set;
        bool changed;
    };
    const TitleCase titles[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", false},
        {"Zoo", "zOO", false},
        {"b", "a", true},
        {"a", "b", true},
        {"\xC4x", "\xC4y", true},
        {"\xC4x", "\xC4X", false},
        {"\xC4", "\xE4", true},
        {"Plant", "Plants", true},
    };
    for (const TitleCase& t : titles) {
        SetMonitorKey("title", t.stored);
        Load();
        monitor->SetTitle(t.set);
        const std::string expected =
            t.changed ? std::string("Title : ") + t.stored + " -> " + t.set + "\r\n" : std::string("<null>");
        EXPECT_EQ(Report(), expected) << "stored \"" << t.stored << "\", set \"" << t.set << "\"";
    }
}

TEST_F(ChangeReport, AStoredPlaceholderIsAChange) {
    SetMonitorKey("title", "Welcome to %casname%");
    config.File().Set("constants", "CompanyName", "Acme");
    Load();
    EXPECT_EQ(Report(), "Title : Welcome to %casname% -> Welcome to Acme\r\n");
}

TEST_F(ChangeReport, TableLine) {
    SetMonitorKey("table", "old.bmp");
    Load();
    monitor->SetTable("new.bmp");
    EXPECT_EQ(Report(), "Table : old.bmp -> new.bmp\r\n");
}

TEST_F(ChangeReport, AddedLayerAgainstDefaults) {
    Load();
    EXPECT_EQ(monitor->FindOrAddLayer("Sea"), 8);
    EXPECT_EQ(Report(), "Number of Layers : 8 -> 9\r\nLayer Name : 8 -> Sea\r\n");
}

TEST_F(ChangeReport, DroppedLayersAreNotCompared) {
    Load();
    monitor->RemoveLastLayer();
    EXPECT_EQ(Report(), "Number of Layers : 8 -> 7\r\n");
}

TEST_F(ChangeReport, ALayerListKeyComparesWhole) {
    SetMonitorKey("layers", "2");
    SetMonitorKey("layer1", "Red,Blue");
    SetMonitorKey("layer2", "Green");
    Load();
    EXPECT_EQ(Report(),
              "Number of Layers : 2 -> 3\r\n"
              "Layer Name : Red,Blue -> Red\r\n"
              "Layer Name : Green -> Blue\r\n"
              "Layer Name : 2 -> Green\r\n");
}

TEST_F(ChangeReport, LayerNamesCompareIgnoringCase) {
    SetMonitorKey("layers", "1");
    SetMonitorKey("layer1", "Sea");
    Load();
    monitor->SetLayerName(0, "SEA");
    EXPECT_EQ(Report(), "<null>");
}

TEST_F(ChangeReport, LinesComeInOrder) {
    SetMonitorKey("title", "Old title");
    SetMonitorKey("table", "old.bmp");
    SetMonitorKey("layers", "1");
    SetMonitorKey("layer1", "Sea");
    Load();
    monitor->AddScene("Night");
    monitor->FindOrAddLayer("Sky");
    monitor->SetLayerName(0, "Land");
    monitor->SetTable("new.bmp");
    monitor->SetTitle("New title");
    EXPECT_EQ(Report(),
              "Title : Old title -> New title\r\n"
              "Table : old.bmp -> new.bmp\r\n"
              "Number of Layers : 1 -> 2\r\n"
              "Layer Name : Sea -> Land\r\n"
              "Layer Name : 1 -> Sky\r\n"
              "Scenes Altered\r\n");
}

TEST_F(ChangeReport, MakingAReportChangesNothing) {
    Load();
    monitor->FindOrAddLayer("Sea");
    const MonitorSnapshot before = TakeSnapshot(*monitor);
    const std::string first = Report();
    EXPECT_EQ(Report(), first);
    EXPECT_EQ(TakeSnapshot(*monitor), before);
}

// Lines far longer than usual, and a report past 10240 bytes.
class ChangeReportLimits : public ChangeReport {};

TEST_F(ChangeReportLimits, LongLinesAreWhole) {
    const std::string stored(255, 's');
    const std::string current(2000, 'c');
    SetMonitorKey("layers", "2");
    SetMonitorKey("layer1", stored);
    SetMonitorKey("layer2", stored);
    Load();
    monitor->SetLayerName(0, std::string(255, 'n').c_str());
    monitor->SetLayerName(1, current.c_str());
    EXPECT_EQ(Report(), "Layer Name : " + stored + " -> " + std::string(255, 'n') + "\r\n" + "Layer Name : " + stored +
                            " -> " + current + "\r\n");
}

TEST_F(ChangeReportLimits, AReportPast10240BytesIsWhole) {
    Load();
    std::string expected = "Number of Layers : 8 -> 256\r\n";
    for (int i = 0; i < 256; ++i) {
        const std::string name = std::to_string(i) + std::string(60, 'x');
        if (i < 8) {
            monitor->SetLayerName(i, name.c_str());
        } else {
            monitor->FindOrAddLayer(name.c_str());
        }
        expected += "Layer Name : " + std::to_string(i) + " -> " + name + "\r\n";
    }
    monitor->AddScene("Night");
    expected += "Scenes Altered\r\n";
    ASSERT_GT(expected.size(), 10240u);
    EXPECT_EQ(Report(), expected);
}

// A single line longer than twice the first block: the block grows to the line, not only
// twice.
TEST_F(ChangeReportLimits, ALineLongerThanTwiceTheFirstBlockIsWhole) {
    const std::string current(30000, 'c');
    SetMonitorKey("layers", "1");
    SetMonitorKey("layer1", "Sea");
    Load();
    monitor->SetLayerName(0, current.c_str());
    EXPECT_EQ(Report(), "Layer Name : Sea -> " + current + "\r\n");
}

// Every block a report takes is freed or handed to the host, also when nothing differs (no
// report) and when the report grew past its first block (10240 bytes).
const int kReportRuns = 20;
const size_t kReportBlock = 10240;

TEST_F(ChangeReportLimits, ReportsThatFindNothingLeaveTheHeapAsItWas) {
    Load();
    ASSERT_EQ(Report(), "<null>");
    EXPECT_LT(cases::HeapGrowthOver(kReportRuns, [this] { Report(); }), kReportBlock);
}

TEST_F(ChangeReportLimits, ReportsThatGrowLeaveTheHeapAsItWas) {
    Load();
    for (int i = 0; i < 200; ++i) monitor->FindOrAddLayer((std::to_string(i) + std::string(60, 'x')).c_str());
    ASSERT_GT(Report().size(), kReportBlock);
    EXPECT_LT(cases::HeapGrowthOver(kReportRuns, [this] { Report(); }), kReportBlock);
}

// The stored values come from GetString and GetInt, the store fetched before each read, and
// an absent layer key counts as its index.
TEST(ChangeReportSequence, ReadsTheStoreWithGetStringAndGetInt) {
    StrictMock<MockObjectOwner> owner;
    StrictMock<MockConfigStore> store;
    const cases::OwnedMonitor owned(cases::NewMonitor());
    ASSERT_NE(owned, nullptr);
    IMonitorObject& monitor = *owned;
    monitor.SetOwner(&owner);
    monitor.FindOrAddLayer("0");
    monitor.FindOrAddLayer("Sky");
    {
        InSequence sequence;
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetString(StrEq("monitor"), StrEq("title"), StrEq(""), 256)).WillOnce(Return(0));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetString(StrEq("monitor"), StrEq("table"), StrEq(""), 256)).WillOnce(Return(0));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetInt(StrEq("monitor"), StrEq("layers"), 8)).WillOnce(Return(2));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetString(StrEq("monitor"), StrEq("layer1"), StrEq("0"), 256)).WillOnce(Return(0));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetString(StrEq("monitor"), StrEq("layer2"), StrEq("1"), 256)).WillOnce(WriteText("Sea"));
    }
    EXPECT_EQ(ChangeReportText(monitor), "Layer Name : Sea -> Sky\r\n");
}

// A host that loaded the plug-in releases the report with HeapFree, across the module boundary.
TEST_F(ChangeReport, TheHostReleasesTheReportWithHeapFree) {
    Load();
    EXPECT_EQ(monitor->GetChangeReport(), nullptr);
    monitor->AddScene("Night");
    char* report = monitor->GetChangeReport();
    ASSERT_NE(report, nullptr);
    ASSERT_NE(HeapValidate(GetProcessHeap(), 0, report), 0) << "not a block of the process heap";
    EXPECT_STREQ(report, "Scenes Altered\r\n");
    EXPECT_NE(HeapFree(GetProcessHeap(), 0, report), 0);
}

}  // namespace

VORN_CASE_GROUP(kReportText, "report-text", 2, "ChangeReport:ChangeReportSequence");
VORN_CASE_GROUP(kReportLimits, "report-long-lines", 3, "ChangeReportLimits");

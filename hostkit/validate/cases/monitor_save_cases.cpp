// Save as a host sees it: the monitor's keys, one name per layer key, the scenes section cleared
// and written again, then a flush; what it writes of quotes, empty names and long scenes, and
// that saving changes nothing of the monitor.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hostkit/fakes/recording_writer.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/config_mocks.h"
#include "hostkit/validate/cases/monitor_case.h"

using hostkit::fakes::RecordingWriter;

namespace {

using cases::MonitorCase;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrEq;
using ::testing::StrictMock;

using Written = std::vector<std::pair<std::string, std::string>>;
using Kind = RecordingWriter::Kind;

// Tests build the monitor's state, call Save once and compare what the recorder kept, section by
// section. Load is optional: a monitor that was never loaded has no layers and no scenes, so the
// first AddScene gives index 0, while a loaded one already has scenes and layers.
class SaveMonitor : public MonitorCase {
protected:
    // Saves and returns what was written, section by section.
    void Save() { ASSERT_EQ(monitor->Save(&writer), 1); }
    // Pairs in a vector, not a map, so a comparison also checks the order of the keys and keeps a
    // key written twice.
    Written MonitorKeys() const { return writer.Written("monitor"); }
    Written SceneKeys() const { return writer.Written("scenes"); }

    RecordingWriter writer;
};

TEST(SaveSequence, WritesMonitorKeysThenRewritesScenesThenFlushes) {
    // The strict mock fails on any call without an expectation, so an extra key or a second flush
    // shows as well as a missing one.
    StrictMock<MockConfigWriter> writer;
    const cases::OwnedMonitor owned(cases::NewMonitor());
    ASSERT_NE(owned, nullptr);
    IMonitorObject& monitor = *owned;
    monitor.SetTitle("Plant");
    monitor.SetTable("plant.bmp");
    monitor.FindOrAddLayer("Pumps");
    monitor.FindOrAddLayer("Valves");
    monitor.AddScene("Day");
    monitor.AddSceneLayer(0, "Pumps");
    monitor.AddSceneLayer(0, "Valves");
    monitor.AddScene("Night");
    {
        // The order counts: clearing "scenes" after its keys were written would erase them, and a
        // flush before the last key would leave that key out.
        InSequence sequence;
        EXPECT_CALL(writer, WriteString(StrEq("monitor"), StrEq("title"), StrEq("Plant"))).WillOnce(Return(0));
        EXPECT_CALL(writer, WriteString(StrEq("monitor"), StrEq("table"), StrEq("plant.bmp"))).WillOnce(Return(0));
        // The two names added above are the whole count. Keys number from 1, so layer index 0 goes
        // to "layer1".
        EXPECT_CALL(writer, WriteInt(StrEq("monitor"), StrEq("layers"), 2)).WillOnce(Return(0));
        EXPECT_CALL(writer, WriteString(StrEq("monitor"), StrEq("layer1"), StrEq("Pumps"))).WillOnce(Return(0));
        EXPECT_CALL(writer, WriteString(StrEq("monitor"), StrEq("layer2"), StrEq("Valves"))).WillOnce(Return(0));
        EXPECT_CALL(writer, ClearSection(StrEq("scenes"))).WillOnce(Return(0));
        EXPECT_CALL(writer, WriteString(StrEq("scenes"), StrEq("Day"), StrEq("Pumps,Valves"))).WillOnce(Return(0));
        // A scene without layers still gets its key, with an empty value; without it the scene
        // would be lost on the next load.
        EXPECT_CALL(writer, WriteString(StrEq("scenes"), StrEq("Night"), StrEq(""))).WillOnce(Return(0));
        EXPECT_CALL(writer, Flush()).WillOnce(Return(0));
    }
    // Failed writes go unnoticed.
    EXPECT_EQ(monitor.Save(&writer), 1);
}

TEST_F(SaveMonitor, LoadedFromNothing) {
    Load();
    Save();
    // With no keys at all, Load makes eight layers named after their index, so each key number is
    // one above its name. The empty title and table are written too, not skipped.
    EXPECT_EQ(MonitorKeys(), (Written{{"title", ""},
                                      {"table", ""},
                                      {"layers", "8"},
                                      {"layer1", "0"},
                                      {"layer2", "1"},
                                      {"layer3", "2"},
                                      {"layer4", "3"},
                                      {"layer5", "4"},
                                      {"layer6", "5"},
                                      {"layer7", "6"},
                                      {"layer8", "7"}}));
    EXPECT_EQ(SceneKeys(), (Written{{"All", "0,1,2,3,4,5,6,7"}}));
    ASSERT_FALSE(writer.Calls().empty());
    EXPECT_EQ(writer.Calls().back().kind, Kind::kFlush);
}

TEST_F(SaveMonitor, OneNamePerLayerKey) {
    SetMonitorKey("layers", "1");
    SetMonitorKey("layer1", "North,South");
    Load();
    Save();
    // The configured 1 counted keys, not names: "layer1" held two names. Saved with one name per
    // key, the count becomes 2.
    EXPECT_EQ(MonitorKeys(),
              (Written{{"title", ""}, {"table", ""}, {"layers", "2"}, {"layer1", "North"}, {"layer2", "South"}}));
}

TEST_F(SaveMonitor, ClearsOnlyTheScenesSection) {
    SetMonitorKey("layers", "1");
    SetMonitorKey("layer1", "Sea");
    SetMonitorKey("layer2", "Stale");
    config.File().Set("scenes", "Old", "Sea");
    Load();
    // The configured scene is the only one after this load, so index 0 is "Old".
    monitor->RemoveScene(0);
    monitor->AddScene("New");
    Save();
    // The recorded calls are replayed on the file that was loaded, so whatever Save neither
    // overwrites nor clears stays in it.
    writer.ApplyTo(config.File());
    EXPECT_EQ(config.File().Get("monitor", "layer2"), "Stale");
    EXPECT_EQ(config.File().Keys("scenes"), (std::vector<std::string>{"New"}));

    // The leftover "layer2" does no harm on the next load, because "layers" is 1 and ends the
    // reading after "layer1".
    const cases::OwnedMonitor reloaded(cases::NewMonitor());
    ASSERT_NE(reloaded, nullptr);
    reloaded->SetOwner(&owner);
    reloaded->Load(0);
    EXPECT_EQ(LayerNames(*reloaded), (std::vector<std::string>{"Sea"}));
}

TEST_F(SaveMonitor, ScenesWithOneNameAreWrittenInTurn) {
    monitor->AddScene("Day");
    monitor->AddSceneLayer(0, "a");
    monitor->AddScene("Day");
    monitor->AddSceneLayer(1, "b");
    Save();
    EXPECT_EQ(SceneKeys(), (Written{{"Day", "a"}, {"Day", "b"}}));
}

TEST_F(SaveMonitor, QuotedLayerNamesKeepTheirQuotes) {
    SetMonitorKey("layers", "1");
    // The quotes protect the comma inside them, so this splits into two names, not three. They
    // stay part of the name, so the saved value reads back as one name.
    SetMonitorKey("layer1", "\"Red,Blue\",Green");
    Load();
    Save();
    const Written keys = MonitorKeys();
    // Title, table, layers and two names make five keys, which puts the names at 3 and 4. The
    // assertion also stops the test before an index past the end.
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[3], (std::pair<std::string, std::string>{"layer1", "\"Red,Blue\""}));
    EXPECT_EQ(keys[4], (std::pair<std::string, std::string>{"layer2", "Green"}));
}

TEST_F(SaveMonitor, AnUnnamedSceneIsWrittenUnderTheEmptyKey) {
    monitor->AddScene("");
    Save();
    EXPECT_EQ(SceneKeys(), (Written{{"", ""}}));
}

TEST_F(SaveMonitor, TheTitleIsWrittenSubstituted) {
    // Load replaces the placeholder with the company name from "constants", and Save writes the
    // result, so the placeholder itself does not return to the file.
    SetMonitorKey("title", "Welcome to %casname%");
    config.File().Set("constants", "CompanyName", "Acme");
    Load();
    Save();
    EXPECT_EQ(MonitorKeys().front(), (std::pair<std::string, std::string>{"title", "Welcome to Acme"}));
}

TEST_F(SaveMonitor, ChangesNothingOfTheMonitor) {
    Load();
    monitor->AddScene("Extra");
    // Both records are taken after the edit and right before the save, so a difference can come
    // only from Save.
    const MonitorSnapshot before = TakeSnapshot(*monitor);
    const std::string report = ChangeReportText(*monitor);
    Save();
    EXPECT_EQ(TakeSnapshot(*monitor), before);
    EXPECT_EQ(ChangeReportText(*monitor), report);
}

// A scene of the most names, each far longer than usual.
class SaveLimits : public SaveMonitor {};

TEST_F(SaveLimits, ALongSceneIsWrittenWhole) {
    monitor->AddScene("Big");
    std::string expected;
    for (int i = 0; i < 256; ++i) {
        // The number in front keeps the names distinct. With 60 letters it makes 61 to 63
        // characters, and the resize fills each name up to 63.
        std::string name = std::to_string(i) + std::string(60, 'x');
        name.resize(63, 'x');
        monitor->AddSceneLayer(0, name.c_str());
        expected += (i ? "," : "") + name;
    }
    // 256 names of 63 characters and 255 commas make 16383, far past this bound; the check keeps
    // the case long if the names are ever changed.
    ASSERT_GT(expected.size(), 2047u);
    Save();
    EXPECT_EQ(SceneKeys(), (Written{{"Big", expected}}));
}

}  // namespace

VORN_CASE_GROUP(kSaveWrittenKeys, "save-written-keys", 2, "SaveSequence:SaveMonitor");
VORN_CASE_GROUP(kSaveLimits, "save-long-scene", 3, "SaveLimits");

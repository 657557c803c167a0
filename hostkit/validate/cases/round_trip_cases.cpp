// A host's round trip through the plug-in under test: configure, Load, edit, Save into a fresh
// configuration, Load that into a fresh monitor, and compare everything the interface shows.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "hostkit/fakes/recording_writer.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::MemoryConfig;
using hostkit::fakes::MemoryConfigFile;
using hostkit::fakes::RecordingWriter;

namespace {

// One round trip: what the first monitor's configuration holds, and the edits after its Load.
struct RoundTrip {
    // Also the last part of the test's name, so it must be unique and made of letters and digits.
    const char* label;
    // Gets the whole configuration, not one file, so that a case can add further files.
    std::function<void(MemoryConfig&)> configure;
    std::function<void(IMonitorObject&)> edit;
};

// Failure messages then show the label instead of the bytes of the structure.
void PrintTo(const RoundTrip& trip, std::ostream* out) { *out << trip.label; }

void ConfigurePlant(MemoryConfig& config) {
    MemoryConfigFile& first = config.File(0);
    first.Set("monitor", "title", "Plant of %casname%");
    first.Set("monitor", "table", "plant.bmp");
    first.Set("monitor", "layers", "3");
    // Two names under one key: the saved file numbers its layer keys differently from this one,
    // yet must load as the same layers.
    first.Set("monitor", "layer1", "Pumps,Valves");
    first.Set("monitor", "layer2", "\"Tanks\"");
    first.Set("constants", "CompanyName", "Acme");
    first.SetList("scenes", "All", {"Pumps"});
    first.SetList("scenes", "Night", {"Valves", "2"});
    // This scene comes from a second file. Save puts all scenes into one section, so the second
    // monitor reads from one file what the first gathered from two.
    config.AddFile().SetList("scenes", "Day", {"Pumps", "\"Tanks\""});
}

void EditPlant(IMonitorObject& monitor) {
    monitor.FindOrAddLayer("Sea");
    // A renamed layer is renamed in "All" as well, which lists every layer after a load.
    monitor.SetLayerName(1, "Valve");
    // Load adds to "All" each layer it does not list, so a list left short here would come back
    // longer in the second monitor.
    monitor.ClearSceneLayers(0);
    for (int32_t i = 0; i < monitor.GetLayerCount(); ++i) monitor.AddSceneLayer(0, monitor.GetLayerName(i));
    monitor.AddScene("Storm");
    // "All", "Night" and "Day" hold indexes 0 to 2, so "Storm" is 3.
    monitor.AddSceneLayer(3, "Sea");
    monitor.AddSceneLayer(3, "Valve");
    // Removing "Night" moves "Day" from 2 to 1, where the next line renames it. The index 3 used
    // above is no longer valid after this.
    monitor.RemoveScene(1);
    monitor.SetSceneName(1, "Daytime");
    monitor.SetTitle("Plant of Acme Ltd");
    monitor.SetTable("plant2.bmp");
}

const RoundTrip kRoundTrips[] = {
    {"NothingConfigured", [](MemoryConfig&) {}, [](IMonitorObject&) {}},
    {"DefaultsEdited", [](MemoryConfig&) {},
     [](IMonitorObject& monitor) {
         // Drops the last default layer, "7", so "Sea" takes index 7 and the count stays at eight.
         monitor.RemoveLastLayer();
         monitor.FindOrAddLayer("Sea");
         monitor.AddScene("Empty");
     }},
    {"PlantAsLoaded", ConfigurePlant, [](IMonitorObject&) {}},
    {"PlantEdited", ConfigurePlant, EditPlant},
    {"NoLayers",
     [](MemoryConfig& config) {
         // An explicit 0 means no layers, unlike a missing key, which gives eight. The scene then
         // lists a name that no layer has.
         config.File().Set("monitor", "layers", "0");
         config.File().SetList("scenes", "Main", {"Ghost"});
     },
     [](IMonitorObject& monitor) { monitor.ClearSceneLayers(0); }},
    {"EveryLayerAndLongScene", [](MemoryConfig& config) { config.File().Set("monitor", "layers", "256"); },
     [](IMonitorObject& monitor) {
         // Only "All" exists after this load, so "Big" is scene 1.
         monitor.AddScene("Big");
         for (int i = 0; i < 256; ++i) monitor.AddSceneLayer(1, monitor.GetLayerName(i));
     }},
};

class PluginRoundTrip : public ::testing::TestWithParam<RoundTrip> {
protected:
    void SetUp() override {
        first = cases::NewMonitor();
        second = cases::NewMonitor();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // Load reads the configuration through the owner, so owners are set before any test body
        // runs. Each monitor has its own, so nothing passes between them except what the test
        // copies.
        first->SetOwner(&firstOwner);
        second->SetOwner(&secondOwner);
    }
    void TearDown() override {
        cases::KillMonitor(first);
        cases::KillMonitor(second);
    }

    MemoryConfig firstConfig;
    MemoryConfig secondConfig;
    FakeOwner firstOwner{&firstConfig};
    FakeOwner secondOwner{&secondConfig};
    IMonitorObject* first = nullptr;
    IMonitorObject* second = nullptr;
};

TEST_P(PluginRoundTrip, AFreshMonitorLoadsWhatWasSaved) {
    GetParam().configure(firstConfig);
    first->Load(0);
    GetParam().edit(*first);

    RecordingWriter writer;
    ASSERT_EQ(first->Save(&writer), 1);
    // The target starts empty, so the second monitor can only learn what Save wrote.
    writer.ApplyTo(secondConfig.File());
    second->Load(0);

    EXPECT_EQ(TakeSnapshot(*second), TakeSnapshot(*first));
    // The second monitor was loaded and never edited, so it must report no changes, whatever was
    // edited in the first.
    EXPECT_EQ(ChangeReportText(*second), "<null>");

    // Saving what was loaded writes the same again.
    RecordingWriter again;
    second->Save(&again);
    // The pairs are compared in order, so keys that merely changed places would fail too.
    EXPECT_EQ(again.Written("monitor"), writer.Written("monitor"));
    EXPECT_EQ(again.Written("scenes"), writer.Written("scenes"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PluginRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) { return info.param.label; });

}  // namespace

VORN_CASE_GROUP(kPluginRoundTrip, "plugin-round-trip", 3, "PluginRoundTrip");

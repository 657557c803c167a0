// Every ordered pair of the monitor's state-changing operations (its own edits, FindOrAddLayer,
// Load, Save into the host's store, the change report, Dispose to a handler) on a new monitor
// (no layers, no scenes: every edit at its empty end) and on a loaded one.
// After each operation: the host calls it made (an edit makes none; Load reads the store; Save
// writes the monitor's data and flushes; Dispose reaches the handler once), the monitor's state
// against the host's expectation, and the change report against what the host's store holds.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/fakes/fake_canvas.h"
#include "hostkit/fakes/fake_handler.h"
#include "hostkit/fakes/recording_writer.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/slots/raw_call.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/cases/rule_support.h"

namespace {

using cases::rules::ExpectedMonitor;
using hostkit::fakes::RecordingWriter;
using hostkit::slots::MonitorSlot;
using Written = std::vector<std::pair<std::string, std::string>>;

// What the host calls of one operation must be.
enum class Calls {
    kNone,      // no call of the owner, the canvas or the handler
    kReads,     // the owner is asked for the store; the handler is not called
    kSaves,     // the writer's calls, then Flush; the handler is not called
    kDisposes,  // one DisposeObject of the handler; nothing else of the owner or the store
};

class RulePairs;

struct Step {
    MonitorSlot slot;
    Calls calls;
    // Calls the operation on the fixture's monitor and changes the host's expectation to match.
    std::function<void(RulePairs& f)> run;
};

struct StepPair {
    const Step* first;
    const Step* second;
    // Whether the monitor is loaded before the pair, or new (its store configured all the same).
    bool loaded;
};

void PrintTo(const StepPair& pair, std::ostream* out) {
    *out << (pair.loaded ? "Loaded_" : "New_") << hostkit::slots::NameOf(pair.first->slot) << "_Then_"
         << hostkit::slots::NameOf(pair.second->slot);
}

class RulePairs : public cases::MonitorCase, public ::testing::WithParamInterface<StepPair> {
public:
    // The steps reach the fixture's monitor and store.
    using MonitorCase::config;
    using MonitorCase::monitor;

    // Three layers; a first scene "All" that lists one of them (Load gives it the others) and
    // a second scene; loaded when `load`, else the monitor stays new, with nothing.
    void Configure(bool load) {
        SetMonitorKey(VORN_KEY_TITLE, "Harbour");
        SetMonitorKey(VORN_KEY_TABLE, "harbour.bmp");
        SetMonitorKey(VORN_KEY_LAYERS, "3");
        SetMonitorKey("layer1", "North");
        SetMonitorKey("layer2", "South");
        SetMonitorKey("layer3", "East");
        config.File().Set(VORN_SECTION_SCENES, VORN_SCENE_ALL, "North");
        config.File().Set(VORN_SECTION_SCENES, "Night", "South");
        monitor->SetCanvas(&canvas);
        monitor->SetHandler(&handler);
        if (!load) return;
        Load();
        expected = cases::rules::ExpectedLoad(config);
    }

    // Runs the step and checks everything after it.
    void RunAndCheck(const Step& step, const std::string& when) {
        const int storeRequests = owner.storeRequests;
        const size_t extents = owner.extents.size();
        const size_t lookups = owner.pathLookups.size() + owner.objectLookups.size();
        const int redraws = canvas.redraws;
        const int disposals = handler.disposals;
        handler.last.clear();
        writer.Clear();
        step.run(*this);
        const std::string after = "after " + when;
        EXPECT_EQ(handler.last, "") << "a handler call " << after;
        EXPECT_EQ(handler.disposals, disposals + (step.calls == Calls::kDisposes ? 1 : 0)) << after;
        EXPECT_EQ(owner.pathLookups.size() + owner.objectLookups.size(), lookups) << "link lookups " << after;
        if (step.calls == Calls::kReads) {
            EXPECT_GT(owner.storeRequests, storeRequests) << "Load did not ask for the store, " << after;
        } else {
            EXPECT_EQ(owner.storeRequests, storeRequests) << "store requests " << after;
            EXPECT_EQ(owner.extents.size(), extents) << "extents told " << after;
            EXPECT_EQ(canvas.redraws, redraws) << "redraw requests " << after;
        }
        if (step.calls == Calls::kSaves) {
            CheckWritten(after);
            // The host keeps what was saved in its store, as a host saving to its file does.
            writer.ApplyTo(config.File());
        } else {
            EXPECT_TRUE(writer.Calls().empty()) << "writer calls " << after;
        }
        EXPECT_EQ(monitor->GetLayerCount(), static_cast<int32_t>(expected.layers.size())) << after;
        EXPECT_EQ(monitor->GetSceneCount(), static_cast<int32_t>(expected.scenes.size())) << after;
        EXPECT_EQ(TakeSnapshot(*monitor), cases::rules::SnapshotOf(expected)) << after;
        if (step.slot != MonitorSlot::GetChangeReport) {
            EXPECT_EQ(ChangeReportText(*monitor), cases::rules::ExpectedReport(config, expected))
                << "the change report " << after;
        }
    }

    // Save wrote the title, the table, the layer count and one key per layer, then every scene
    // with its names joined by commas after clearing the section, and flushed last.
    void CheckWritten(const std::string& after) {
        Written monitorKeys = {{VORN_KEY_TITLE, expected.title},
                               {VORN_KEY_TABLE, expected.table},
                               {VORN_KEY_LAYERS, std::to_string(expected.layers.size())}};
        for (size_t i = 0; i < expected.layers.size(); ++i)
            monitorKeys.emplace_back(hostkit::model::LayerKey(i + 1), expected.layers[i]);
        EXPECT_EQ(writer.Written(VORN_SECTION_MONITOR), monitorKeys) << after;
        Written scenes;
        for (const cases::rules::ExpectedScene& scene : expected.scenes) {
            std::string names;
            for (size_t i = 0; i < scene.names.size(); ++i) names += (i ? "," : "") + scene.names[i];
            scenes.emplace_back(scene.name, names);
        }
        EXPECT_EQ(writer.Written(VORN_SECTION_SCENES), scenes) << after;
        ASSERT_FALSE(writer.Calls().empty()) << after;
        EXPECT_EQ(writer.Calls().back().kind, RecordingWriter::Kind::kFlush) << after;
    }

    hostkit::fakes::FakeCanvas canvas;
    hostkit::fakes::FakeHandler handler;
    RecordingWriter writer;
    ExpectedMonitor expected;
};

const Step kSteps[] = {
    {MonitorSlot::Load, Calls::kReads,
     [](RulePairs& f) {
         EXPECT_EQ(f.monitor->Load(0), 1);
         f.expected = cases::rules::ExpectedLoadAfter(f.expected, f.config);
     }},
    {MonitorSlot::Save, Calls::kSaves, [](RulePairs& f) { EXPECT_EQ(f.monitor->Save(&f.writer), 1); }},
    {MonitorSlot::GetChangeReport, Calls::kReads,
     [](RulePairs& f) { EXPECT_EQ(ChangeReportText(*f.monitor), cases::rules::ExpectedReport(f.config, f.expected)); }},
    {MonitorSlot::Dispose, Calls::kDisposes, [](RulePairs& f) { f.monitor->Dispose(); }},
    {MonitorSlot::SetTitle, Calls::kNone,
     [](RulePairs& f) {
         f.monitor->SetTitle("New title");
         cases::rules::ExpectSetTitle(f.expected, "New title");
     }},
    {MonitorSlot::SetTable, Calls::kNone,
     [](RulePairs& f) {
         f.monitor->SetTable("new.bmp");
         cases::rules::ExpectSetTable(f.expected, "new.bmp");
     }},
    {MonitorSlot::SetLayerName, Calls::kNone,
     [](RulePairs& f) {
         f.monitor->SetLayerName(0, "Land");
         cases::rules::ExpectSetLayerName(f.expected, 0, "Land");
     }},
    {MonitorSlot::FindOrAddLayer, Calls::kNone,
     [](RulePairs& f) {
         const int32_t index = cases::rules::ExpectFindOrAddLayer(f.expected, "Sea");
         EXPECT_EQ(f.monitor->FindOrAddLayer("Sea"), index);
     }},
    {MonitorSlot::RemoveLastLayer, Calls::kNone,
     [](RulePairs& f) {
         f.monitor->RemoveLastLayer();
         cases::rules::ExpectRemoveLastLayer(f.expected);
     }},
    {MonitorSlot::AddScene, Calls::kNone,
     [](RulePairs& f) {
         f.monitor->AddScene("Dusk");
         cases::rules::ExpectAddScene(f.expected, "Dusk");
     }},
    {MonitorSlot::RemoveScene, Calls::kNone,
     [](RulePairs& f) {
         f.monitor->RemoveScene(0);
         cases::rules::ExpectRemoveScene(f.expected, 0);
     }},
    {MonitorSlot::SetSceneName, Calls::kNone,
     [](RulePairs& f) {
         f.monitor->SetSceneName(0, "Dawn");
         cases::rules::ExpectSetSceneName(f.expected, 0, "Dawn");
     }},
    {MonitorSlot::ClearSceneLayers, Calls::kNone,
     [](RulePairs& f) {
         f.monitor->ClearSceneLayers(0);
         cases::rules::ExpectClearSceneLayers(f.expected, 0);
     }},
    {MonitorSlot::AddSceneLayer, Calls::kNone,
     [](RulePairs& f) {
         f.monitor->AddSceneLayer(1, "North");
         cases::rules::ExpectAddSceneLayer(f.expected, 1, "North");
     }},
};

std::vector<StepPair> AllPairs() {
    std::vector<StepPair> pairs;
    for (bool loaded : {false, true}) {
        for (const Step& first : kSteps) {
            for (const Step& second : kSteps) pairs.push_back(StepPair{&first, &second, loaded});
        }
    }
    return pairs;
}

TEST_P(RulePairs, EachLeavesTheStateAndMakesTheCallsExpected) {
    ASSERT_NO_FATAL_FAILURE(Configure(GetParam().loaded));
    ASSERT_EQ(TakeSnapshot(*monitor), cases::rules::SnapshotOf(expected)) << "before the pair";
    const Step& first = *GetParam().first;
    const Step& second = *GetParam().second;
    RunAndCheck(first, hostkit::slots::NameOf(first.slot));
    RunAndCheck(second,
                std::string(hostkit::slots::NameOf(first.slot)) + " then " + hostkit::slots::NameOf(second.slot));
}

INSTANTIATE_TEST_SUITE_P(Cases, RulePairs, ::testing::ValuesIn(AllPairs()),
                         [](const ::testing::TestParamInfo<StepPair>& info) {
                             return ::testing::PrintToString(info.param);
                         });

// Every operation of the monitor's own (slot 68 on) that changes it, a result-less one, is a step.
TEST(RulePairTable, CoversEveryEditOfTheSlotTable) {
    for (const hostkit::slots::Operation& op : hostkit::slots::Interface<MonitorSlot>::kOperations) {
        if (op.slot < hostkit::slots::Index(MonitorSlot::GetTitle) || op.result != hostkit::slots::kNone) continue;
        bool listed = false;
        for (const Step& step : kSteps) listed = listed || hostkit::slots::Index(step.slot) == op.slot;
        EXPECT_TRUE(listed) << op.name << " changes the monitor and is no step of the pairs";
    }
}

}  // namespace

VORN_CASE_GROUP(kRulePairs, "rule-pairs", 2, "RulePairs:RulePairTable");

// Which scenes show a layer, for scenes whose names have every shape of key numbers: the names of
// a monitor are numbered in the order it first meets them, so a host that meets many names first
// (here as layer names) and then lists some of them decides how far apart a scene's numbers lie:
// side by side or far apart, added upwards or downwards, repeated, past a word's end, in a scene
// edited, cleared, removed and loaded. Every answer comes from the names each scene was given.
// A level-4 case edits the scenes of one monitor in cycles and counts the heap.
#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/layers_scenes_case.h"
#include "hostkit/validate/host_resources.h"
#include "vorn/vocabulary.h"

namespace {

using cases::LayersScenesCase;
using cases::Names;

// The layer every question names, and the one that meets the names first.
const int32_t kAskedLayer = VORN_MAX_LAYERS - 1;
// How many names the monitor meets first, in order: "K0" takes the smallest number of them.
const int kMetNames = 10000;

std::string Met(int index) { return "K" + std::to_string(index); }

// A scene of the case: its name and the indices of the met names it lists, in the order given.
struct ShapedScene {
    std::string name;
    std::vector<int> listed;
};

std::vector<int> Stepped(int first, int count, int step) {
    std::vector<int> run;
    for (int i = 0; i < count; ++i) run.push_back(first + i * step);
    return run;
}

std::vector<int> Concat(std::vector<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// 200 met names in an order that jumps about the whole range (a fixed linear congruence).
std::vector<int> Scattered() {
    std::vector<int> scattered;
    uint32_t state = 12345;
    for (int i = 0; i < 200; ++i) {
        state = state * 1103515245u + 12345u;
        scattered.push_back(static_cast<int>((state >> 8) % kMetNames));
    }
    return scattered;
}

// Shapes of a scene's numbers, each at most a full scene of names.
const std::vector<ShapedScene>& Shapes() {
    static const std::vector<ShapedScene> shapes = {
        {"Up", Stepped(0, VORN_MAX_SCENE_LAYERS, 1)},
        {"Down", Stepped(767, VORN_MAX_SCENE_LAYERS, -1)},
        {"Far apart upwards", Stepped(1000, 90, 97)},
        {"Far apart downwards", Stepped(9990, 90, -89)},
        {"Close, then far", Concat({Stepped(2000, 20, 1), {9999, 3000, 5000}, Stepped(2020, 21, 1)})},
        {"Far, then close", Concat({{6000, 600}, Stepped(3100, 40, 1)})},
        {"Repeats", {7, 7, 8, 40, 8, 7}},
        {"Word ends", Stepped(4000, 40, 31)},
        {"One", {9000}},
        {"Empty", {}},
        {"Below a low first", {100, 3, 50, 1}},
        // Six names from an even and from an odd number, then down to the first word.
        {"Down to the first word", Concat({Stepped(100, 6, 1), {3, 1}})},
        {"Down to the first word, odd", Concat({Stepped(101, 6, 1), {4, 2}})},
        // Exactly as many far-apart names as fill a table to its half twice over.
        {"Eight far apart", Stepped(200, 8, 1100)},
        {"Thirty-two far apart", Stepped(150, 32, 301)},
        {"Many close, then one far", Concat({Stepped(5000, 200, 1), {20}})},
        {"Many close downwards, then one far", Concat({Stepped(7999, 200, -1), {20}})},
        // Upwards to a span of 512 numbers that ends past 1024, then down to one below 544.
        {"Up twice, then down", Concat({Stepped(550, 6, 1), {900}, Stepped(1030, 3, 1), {300}})},
        {"Scattered", Scattered()},
    };
    return shapes;
}

class SceneKeyShapes : public LayersScenesCase {
protected:
    // Meets every name in order, so that each takes the next number.
    void MeetNames() {
        for (int i = 0; i < kMetNames; ++i) monitor->SetLayerName(kAskedLayer, Met(i).c_str());
    }
    void AppendScene(const ShapedScene& scene) {
        monitor->AddScene(scene.name.c_str());
        const int32_t index = monitor->GetSceneCount() - 1;
        for (int listed : scene.listed) monitor->AddSceneLayer(index, Met(listed).c_str());
    }
    // Asks every scene about each listed name, its neighbours, every 13th met name, and a name
    // the monitor never met; `listed[s]` are the names scene s lists.
    void ExpectListings(const std::vector<std::set<int>>& listed) {
        ASSERT_EQ(monitor->GetSceneCount(), static_cast<int32_t>(listed.size()));
        std::set<int> asked;
        for (const auto& scene : listed) {
            for (int index : scene) asked.insert({index - 1, index, index + 1});
        }
        for (int i = 0; i < kMetNames; i += 13) asked.insert(i);
        for (int index : asked) {
            if (index < 0 || index >= kMetNames) continue;
            monitor->SetLayerName(kAskedLayer, Met(index).c_str());
            for (size_t s = 0; s < listed.size(); ++s) {
                const bool expected = listed[s].count(index) > 0;
                ASSERT_EQ(monitor->SceneHasLayer(static_cast<int32_t>(s), kAskedLayer) != 0, expected)
                    << "scene " << s << " (" << monitor->GetSceneName(static_cast<int32_t>(s)) << ") asked about "
                    << Met(index);
            }
        }
        monitor->SetLayerName(kAskedLayer, "never met");
        for (size_t s = 0; s < listed.size(); ++s) {
            EXPECT_FALSE(monitor->SceneHasLayer(static_cast<int32_t>(s), kAskedLayer)) << "scene " << s;
        }
    }
};

std::set<int> SetOf(const std::vector<int>& listed) { return std::set<int>(listed.begin(), listed.end()); }

TEST_F(SceneKeyShapes, EditedScenesShowTheirNamesAlone) {
    MeetNames();
    std::vector<std::set<int>> listed;
    for (const ShapedScene& scene : Shapes()) {
        AppendScene(scene);
        listed.push_back(SetOf(scene.listed));
    }
    ExpectListings(listed);
}

// A scene takes new names after being asked, and a cleared or removed scene's tables go to the
// scenes that come after it.
TEST_F(SceneKeyShapes, ScenesClearedRemovedAndGrownAgain) {
    MeetNames();
    std::vector<std::set<int>> listed;
    for (const ShapedScene& scene : Shapes()) {
        AppendScene(scene);
        listed.push_back(SetOf(scene.listed));
    }
    ExpectListings(listed);
    // Scene 2 (far apart) is cleared and takes close names; scene 0 (close) takes far ones.
    monitor->ClearSceneLayers(2);
    listed[2].clear();
    for (int index : Stepped(5000, 30, 1)) {
        monitor->AddSceneLayer(2, Met(index).c_str());
        listed[2].insert(index);
    }
    monitor->ClearSceneLayers(0);
    listed[0].clear();
    for (int index : Stepped(100, 60, 150)) {
        monitor->AddSceneLayer(0, Met(index).c_str());
        listed[0].insert(index);
    }
    // Scene 1 goes; two scenes come after the last, one far apart and one close.
    monitor->RemoveScene(1);
    listed.erase(listed.begin() + 1);
    for (const ShapedScene& scene : {Shapes()[2], Shapes()[1]}) {
        AppendScene(scene);
        listed.push_back(SetOf(scene.listed));
    }
    // The scene now at 1 (cleared to close names above) takes far-apart ones as well.
    for (int index : Stepped(1050, 100, 61)) {
        if (listed[1].size() >= static_cast<size_t>(VORN_MAX_SCENE_LAYERS)) break;
        monitor->AddSceneLayer(1, Met(index).c_str());
        listed[1].insert(index);
    }
    ExpectListings(listed);
}

// Loaded scenes (whose lists the monitor expects whole), then names added to them.
TEST_F(SceneKeyShapes, LoadedScenesThenMoreNames) {
    MeetNames();
    SetMonitorKey("layers", "0");
    std::vector<std::set<int>> listed;
    for (const ShapedScene& scene : Shapes()) {
        Names names;
        for (int index : scene.listed) names.push_back(Met(index));
        config.File().SetList("scenes", scene.name, names);
        listed.push_back(SetOf(scene.listed));
    }
    ASSERT_TRUE(Load());
    ExpectListings(listed);
    for (size_t s = 0; s < listed.size(); ++s) {
        for (int index : Stepped(static_cast<int>(300 + 977 * s), 12, 113)) {
            if (listed[s].size() >= static_cast<size_t>(VORN_MAX_SCENE_LAYERS)) break;
            monitor->AddSceneLayer(static_cast<int32_t>(s), Met(index % kMetNames).c_str());
            listed[s].insert(index % kMetNames);
        }
    }
    ExpectListings(listed);
    // A second Load gives the scenes back as the configuration lists them.
    for (size_t s = 0; s < listed.size(); ++s) listed[s] = SetOf(Shapes()[s].listed);
    ASSERT_TRUE(Load());
    ExpectListings(listed);
}

// One monitor's scenes edited in cycles, each cycle clearing them and giving them names of every
// shape again: a cycle leaves the heap as it found it, whatever the tables the scenes took.
class SceneKeyHeap : public SceneKeyShapes {};

// A heap that holds freed blocks back for a while (Wine's, with its debugging on) grows until its
// queue is full, and a size of table that a scene first needs late takes its chunk once: the
// warm-up goes on, up to kMostWarmUpCycles, until a run of kSettledCycles leaves the heap as it
// found it. A leak never settles, and the measured cycles show it.
const int kSettledCycles = 20;
const int kMostWarmUpCycles = 600;
const int kMeasuredCycles = 100;

TEST_F(SceneKeyHeap, EditCyclesLeaveTheHeapAsItWas) {
    MeetNames();
    const std::vector<ShapedScene>& shapes = Shapes();
    for (const ShapedScene& scene : shapes) monitor->AddScene(scene.name.c_str());
    // Each cycle also removes the last scene and appends it again.
    const std::function<void()> cycle = [&] {
        monitor->RemoveScene(static_cast<int32_t>(shapes.size()) - 1);
        monitor->AddScene(shapes.back().name.c_str());
        for (size_t s = 0; s < shapes.size(); ++s) {
            monitor->ClearSceneLayers(static_cast<int32_t>(s));
            for (int index : shapes[s].listed) monitor->AddSceneLayer(static_cast<int32_t>(s), Met(index).c_str());
        }
    };
    for (int warmed = 0; warmed < kMostWarmUpCycles; warmed += kSettledCycles) {
        const size_t before = validate::HeapBytesInUse();
        for (int i = 0; i < kSettledCycles; ++i) cycle();
        if (validate::HeapBytesInUse() == before) break;
    }
    const size_t before = validate::HeapBytesInUse();
    for (int i = 0; i < kMeasuredCycles; ++i) cycle();
    const size_t after = validate::HeapBytesInUse();
    EXPECT_EQ(after, before) << "heap bytes in use over " << kMeasuredCycles << " cycles of scene edits";
    // The scenes still answer as their last cycle left them.
    monitor->SetLayerName(kAskedLayer, Met(shapes[2].listed.back()).c_str());
    EXPECT_TRUE(monitor->SceneHasLayer(2, kAskedLayer));
    EXPECT_FALSE(monitor->SceneHasLayer(0, kAskedLayer));
}

}  // namespace

VORN_CASE_GROUP(kScenesKeyShapes, "scenes-key-shapes", 3, "SceneKeyShapes");
VORN_CASE_GROUP(kScenesKeyHeap, "scenes-key-heap", 4, "SceneKeyHeap");

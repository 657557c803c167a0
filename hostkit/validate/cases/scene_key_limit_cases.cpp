// Scenes asked about names after the monitor has met more distinct names than its key numbers
// cover (2^20, NameKeyCache's count): a scene given a name past them answers by comparing its
// names, and a scene that took only earlier names still answers by their numbers.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"

namespace {

// Distinct names the monitor numbers, and a few more.
const int32_t kNamesMet = (1 << 20) + 16;
// The layer that the names pass through, and the one the scenes are asked about.
const int32_t kPassingLayer = 0;
const int32_t kAskedLayer = 1;

class ScenesPastTheNumberedKeys : public cases::MonitorCase {
protected:
    bool Shows(int32_t scene, const char* name) {
        monitor->SetLayerName(kAskedLayer, name);
        return monitor->SceneHasLayer(scene, kAskedLayer) != 0;
    }
};

TEST_F(ScenesPastTheNumberedKeys, AnswerByComparingOrByTheirNumbers) {
    monitor->AddScene("Day");
    monitor->AddSceneLayer(0, "Sun");
    monitor->AddSceneLayer(0, "Sky");
    monitor->AddScene("Night");
    monitor->AddSceneLayer(1, "Stars");
    // Each stored layer name is keyed, and each distinct one numbered.
    for (int32_t i = 0; i < kNamesMet; ++i) {
        monitor->SetLayerName(kPassingLayer, ("name " + std::to_string(i)).c_str());
    }
    // A name numbered last, far from the first: "Night" keeps its numbers in a hash table.
    monitor->AddSceneLayer(1, ("name " + std::to_string(kNamesMet - 100)).c_str());
    // New names: past the numbers, so "Day" compares from now on.
    monitor->AddSceneLayer(0, "Moon");
    monitor->AddSceneLayer(0, "Comet");

    struct Asked {
        const char* name;
        int32_t scene;
        bool shown;
    };
    const Asked asked[] = {
        {"SUN", 0, true},  {"sky", 0, true},    {"MOON", 0, true},    {"Comet", 0, true}, {"Aaa", 0, false},
        {"Zzz", 0, false}, {"Stars", 0, false}, {"name 7", 0, false}, {"STARS", 1, true}, {"Moon", 1, false},
        {"Sun", 1, false}, {"Aaa", 1, false},   {"Zzz", 1, false},    {"Sun", 2, false},
    };
    for (const Asked& a : asked) {
        EXPECT_EQ(Shows(a.scene, a.name), a.shown) << "scene " << a.scene << " asked about \"" << a.name << "\"";
    }
    EXPECT_TRUE(Shows(1, ("NAME " + std::to_string(kNamesMet - 100)).c_str()));
    // What Save writes is the same either way.
    EXPECT_EQ(SavedScenes(*monitor),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Day", "Sun,Sky,Moon,Comet"}, {"Night", "Stars,name " + std::to_string(kNamesMet - 100)}}));
}

}  // namespace

VORN_CASE_GROUP(kScenesPastTheNumberedKeys, "scenes-past-numbered-keys", 3, "ScenesPastTheNumberedKeys");

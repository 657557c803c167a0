// The scene edits as a table: each edit on loaded scenes, with whether it sets the scenes-altered
// flag and the scenes it leaves, read back as Save writes them (along the scene list) and through
// the index-taking lookups (names and SceneHasLayer); and which scenes show a layer, by a table
// of layers and scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/layers_scenes_case.h"
#include "vorn/vocabulary.h"

namespace {

using cases::Joined;
using cases::LayersScenesCase;
using cases::Names;

// A scene's name and its layer names.
using SceneList = std::vector<std::pair<std::string, Names>>;

// Three scenes of different lengths that all list "Sky", so an edit that reaches the wrong scene
// changes the result visibly. It must stay defined above kEditCases, whose rows copy it while the
// file's globals are initialized in order.
const SceneList kDayDuskNight = {{"Day", {"Sun", "Sky"}}, {"Dusk", {"Sky"}}, {"Night", {"Moon", "Stars", "Sky"}}};

// The layer that the listing checks name: one no case stores a name at.
const int32_t kAskedLayer = VORN_MAX_LAYERS - 1;

// `count` names "Layer 0", "Layer 1", ...
Names NumberedNames(int32_t count) {
    Names names;
    for (int32_t i = 0; i < count; ++i) names.push_back(cases::NumberedName("Layer ", i));
    return names;
}

// The list comes by value, so the shared kDayDuskNight stays as it is. `scene` must be an index
// into it: With(kDayDuskNight, 2, {}) leaves "Night" without layers and "Day" and "Dusk"
// untouched.
SceneList With(SceneList scenes, size_t scene, const Names& layers) {
    scenes[scene].second = layers;
    return scenes;
}

// Works on its own copy, too: one name fewer than VORN_MAX_SCENE_LAYERS, plus "Last", gives
// exactly a full scene.
Names Plus(Names layers, const std::string& name) {
    layers.push_back(name);
    return layers;
}

// Changes only the letters a to z, whatever the locale: 'k' (107) becomes 107 - 97 + 65 = 75, 'K'.
// Bytes beyond ASCII pass through unchanged.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

struct EditCase {
    // Also the test's name in gtest, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Loaded from the configuration, without layers; none for a new monitor, not loaded.
    SceneList before;
    std::function<void(IMonitorObject&)> edit;
    // Whether the edit sets the scenes-altered flag.
    bool changed;
    // The whole list in order, also for a refused edit, where it repeats `before`.
    SceneList after;
};

// gtest finds this by the argument's type and prints the case's name in its messages instead of
// the bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class SceneEditTable : public LayersScenesCase, public ::testing::WithParamInterface<EditCase> {
protected:
    void LoadBefore() {
        if (GetParam().before.empty()) return;
        // The keys have to be in the store before Load reads them.
        SetMonitorKey("layers", "0");
        for (const auto& scene : GetParam().before) config.File().SetList("scenes", scene.first, scene.second);
        Load();
    }
    // Every name of the case in upper case, asked of every scene through a layer of that name:
    // a scene shows the layer exactly when it lists the name in some case.
    void ExpectListings(const SceneList& scenes) {
        // Names from both lists are asked, so one that the edit took away is asked as well. After
        // "Day" is cleared and given "Rain", "SUN" is still asked of scene 0 and must not show.
        // Repeated names are merely asked again.
        Names asked;
        for (const SceneList* list : {&GetParam().before, &scenes}) {
            for (const auto& scene : *list) asked.insert(asked.end(), scene.second.begin(), scene.second.end());
        }
        for (const std::string& name : asked) {
            const std::string upper = Upper(name);
            monitor->SetLayerName(kAskedLayer, upper.c_str());
            for (size_t s = 0; s < scenes.size(); ++s) {
                const Names& listed = scenes[s].second;
                // The expected answer is worked out here from the case's own list, not from the
                // plug-in. lstrcmpiA ignores case, so an entry "Sky" matches "SKY".
                const bool expected = std::any_of(listed.begin(), listed.end(), [&upper](const std::string& entry) {
                    return lstrcmpiA(entry.c_str(), upper.c_str()) == 0;
                });
                EXPECT_EQ(monitor->SceneHasLayer(static_cast<int32_t>(s), kAskedLayer) != 0, expected)
                    << "scene " << s << " shows " << upper;
            }
        }
    }
};

TEST_P(SceneEditTable, SetsTheFlagAndLeavesTheScenes) {
    const EditCase& c = GetParam();
    LoadBefore();
    // Loading must leave the flag clear, or a case that expects it set would pass without its edit
    // doing anything.
    ASSERT_FALSE(ScenesAltered());
    c.edit(*monitor);
    EXPECT_EQ(ScenesAltered(), c.changed);
    cases::Scenes saved;
    for (const auto& scene : c.after) saved.emplace_back(scene.first, Joined(scene.second));
    EXPECT_EQ(SavedScenes(), saved);
    // Stops the test on a wrong count, since the index loops below rely on every index of `after`
    // naming a scene.
    ASSERT_EQ(monitor->GetSceneCount(), static_cast<int32_t>(c.after.size()));
    for (size_t s = 0; s < c.after.size(); ++s) {
        EXPECT_EQ(monitor->GetSceneName(static_cast<int32_t>(s)), c.after[s].first) << s;
    }
    // Comes last because it stores names at kAskedLayer, while the checks above should see the
    // edit's effect alone. It also tells a scene listing one empty name from a scene listing none,
    // which read alike once saved.
    ExpectListings(c.after);
}

// The edits' lambdas can use it without a capture because it has static storage. Like
// kDayDuskNight, it has to be defined before the table that copies it.
const std::string kLongName(200, 'x');

// With three scenes loaded, 0 to 2 are valid indexes, and 3 and -1 lie just outside: edits there
// must change nothing and leave the flag clear. Repeated names are accepted for scenes and for
// layers. A scene takes names up to VORN_MAX_SCENE_LAYERS, and the next one is refused without
// setting the flag.
const EditCase kEditCases[] = {
    {"AppendToNoScenes", {}, [](IMonitorObject& m) { m.AddScene("Night"); }, true, {{"Night", {}}}},
    {"AppendAfterTheLast",
     kDayDuskNight,
     [](IMonitorObject& m) { m.AddScene("Dawn"); },
     true,
     {kDayDuskNight[0], kDayDuskNight[1], kDayDuskNight[2], {"Dawn", {}}}},
    {"AppendARepeatedName",
     {{"Day", {}}},
     [](IMonitorObject& m) { m.AddScene("DAY"); },
     true,
     {{"Day", {}}, {"DAY", {}}}},
    {"AppendTheEmptyName", {}, [](IMonitorObject& m) { m.AddScene(""); }, true, {{"", {}}}},
    {"RemoveTheFirst",
     kDayDuskNight,
     [](IMonitorObject& m) { m.RemoveScene(0); },
     true,
     {kDayDuskNight[1], kDayDuskNight[2]}},
    {"RemoveAMiddleOne",
     kDayDuskNight,
     [](IMonitorObject& m) { m.RemoveScene(1); },
     true,
     {kDayDuskNight[0], kDayDuskNight[2]}},
    {"RemoveTheLast",
     kDayDuskNight,
     [](IMonitorObject& m) { m.RemoveScene(2); },
     true,
     {kDayDuskNight[0], kDayDuskNight[1]}},
    {"RemoveTheLastThenAppend",
     kDayDuskNight,
     [](IMonitorObject& m) {
         m.RemoveScene(2);
         // "Dawn" has to follow "Dusk", which became the last scene when "Night" went.
         m.AddScene("Dawn");
     },
     true,
     {kDayDuskNight[0], kDayDuskNight[1], {"Dawn", {}}}},
    {"RemoveTheOnlyOne", {{"Day", {"Sun"}}}, [](IMonitorObject& m) { m.RemoveScene(0); }, true, {}},
    {"RemovePastTheEnd", kDayDuskNight, [](IMonitorObject& m) { m.RemoveScene(3); }, false, kDayDuskNight},
    {"RemoveNegative", kDayDuskNight, [](IMonitorObject& m) { m.RemoveScene(-1); }, false, kDayDuskNight},
    {"RemoveEveryOneThenAppend",
     kDayDuskNight,
     [](IMonitorObject& m) {
         while (m.GetSceneCount() > 0) m.RemoveScene(0);
         // Three removals of scene 0 have emptied the list, so "All" must become both its first
         // and its last scene.
         m.AddScene("All");
     },
     true,
     {{"All", {}}}},
    {"RenameTheFirst",
     kDayDuskNight,
     [](IMonitorObject& m) { m.SetSceneName(0, "Morning"); },
     true,
     {{"Morning", kDayDuskNight[0].second}, kDayDuskNight[1], kDayDuskNight[2]}},
    {"RenameTheLastToAnotherOnesName",
     kDayDuskNight,
     [](IMonitorObject& m) { m.SetSceneName(2, "Day"); },
     true,
     {kDayDuskNight[0], kDayDuskNight[1], {"Day", kDayDuskNight[2].second}}},
    {"RenamePastTheEnd", kDayDuskNight, [](IMonitorObject& m) { m.SetSceneName(3, "Dawn"); }, false, kDayDuskNight},
    {"RenameNegative", kDayDuskNight, [](IMonitorObject& m) { m.SetSceneName(-1, "Dawn"); }, false, kDayDuskNight},
    {"ClearTheLastScenesLayers", kDayDuskNight, [](IMonitorObject& m) { m.ClearSceneLayers(2); }, true,
     With(kDayDuskNight, 2, {})},
    {"ClearThenAddStartsAtTheFirstEntry", kDayDuskNight,
     [](IMonitorObject& m) {
         m.ClearSceneLayers(0);
         m.AddSceneLayer(0, "Rain");
     },
     true, With(kDayDuskNight, 0, {"Rain"})},
    {"ClearPastTheEnd", kDayDuskNight, [](IMonitorObject& m) { m.ClearSceneLayers(3); }, false, kDayDuskNight},
    {"AddToTheFirst", kDayDuskNight, [](IMonitorObject& m) { m.AddSceneLayer(0, "Cloud"); }, true,
     With(kDayDuskNight, 0, {"Sun", "Sky", "Cloud"})},
    {"AddANameTheSceneListsInAnotherCase", kDayDuskNight, [](IMonitorObject& m) { m.AddSceneLayer(1, "SKY"); }, true,
     With(kDayDuskNight, 1, {"Sky", "SKY"})},
    {"AddTheEmptyName", {{"Day", {}}}, [](IMonitorObject& m) { m.AddSceneLayer(0, ""); }, true, {{"Day", {""}}}},
    {"AddANameLongerThanABlock",
     {{"Day", {}}},
     [](IMonitorObject& m) { m.AddSceneLayer(0, kLongName.c_str()); },
     true,
     {{"Day", {kLongName}}}},
    {"AddTheLastOfAFullScene",
     {{"Day", NumberedNames(VORN_MAX_SCENE_LAYERS - 1)}},
     [](IMonitorObject& m) { m.AddSceneLayer(0, "Last"); },
     true,
     {{"Day", Plus(NumberedNames(VORN_MAX_SCENE_LAYERS - 1), "Last")}}},
    {"AddPastAFullScene",
     {{"Day", NumberedNames(VORN_MAX_SCENE_LAYERS)}},
     [](IMonitorObject& m) { m.AddSceneLayer(0, "One too many"); },
     false,
     {{"Day", NumberedNames(VORN_MAX_SCENE_LAYERS)}}},
    {"AddPastTheEnd", kDayDuskNight, [](IMonitorObject& m) { m.AddSceneLayer(3, "Cloud"); }, false, kDayDuskNight},
    {"AddNegative", kDayDuskNight, [](IMonitorObject& m) { m.AddSceneLayer(-1, "Cloud"); }, false, kDayDuskNight},
};

INSTANTIATE_TEST_SUITE_P(Edits, SceneEditTable, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Which scenes show a layer, asked by the layer and by a second layer given its name.
struct ListingCase {
    const char* name;
    // Stored at layers 0, 1, ...
    Names layers;
    SceneList scenes;
    // This index and the layer's may lie outside their ranges: such a scene shows nothing, and
    // such a layer counts as the empty text.
    int32_t scene;
    int32_t layer;
    bool expected;
};

void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

class SceneListingTable : public LayersScenesCase, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(SceneListingTable, AnswersByLayerAndByName) {
    const ListingCase& c = GetParam();
    for (size_t i = 0; i < c.layers.size(); ++i) monitor->SetLayerName(static_cast<int32_t>(i), c.layers[i].c_str());
    for (const auto& scene : c.scenes) {
        // A scene is appended at the end, so the count less one is its index when its layers are
        // added.
        monitor->AddScene(scene.first.c_str());
        for (const std::string& layer : scene.second)
            monitor->AddSceneLayer(monitor->GetSceneCount() - 1, layer.c_str());
    }
    EXPECT_EQ(monitor->SceneHasLayer(c.scene, c.layer) != 0, c.expected);
    // Kept as a copy of its own, so that it doesn't depend on the monitor's text while
    // SetLayerName stores a name. For layer -1 or VORN_MAX_LAYERS it is expected to be empty, and
    // asking by kAskedLayer must then give the same answer.
    const std::string name = monitor->GetLayerName(c.layer);
    monitor->SetLayerName(kAskedLayer, name.c_str());
    EXPECT_EQ(monitor->SceneHasLayer(c.scene, kAskedLayer) != 0, c.expected) << "asked by the name \"" << name << "\"";
}

// The escape ends after C4 because 'r' is no hex digit. The scene "All" spells that letter with
// E4, its lower-case form in the Western Windows code page, so a match needs more than ASCII case
// folding.
const Names kColours = {"Red", "Blue", "Amber", "\xC4rger"};
const SceneList kColourScenes = {
    {"All", {"RED", "blue", "AMBER", "\xE4RGER"}}, {"Warm", {"red", "Amber"}}, {"Empty", {}}};

// Layers 0 to 3 hold the colours, so layer 10 has no name. Scene 1, "Warm", lacks "Blue" (layer 1)
// but lists "Amber" (layer 2).
const ListingCase kListingCases[] = {
    {"TheFirstSceneInAnotherCase", kColours, kColourScenes, 0, 0, true},
    {"ALetterBeyondAscii", kColours, kColourScenes, 0, 3, true},
    {"TheLastSceneListsNothing", kColours, kColourScenes, 2, 0, false},
    {"ANameTheSceneLacks", kColours, kColourScenes, 1, 1, false},
    {"ASceneLaterInTheList", kColours, kColourScenes, 1, 2, true},
    {"ASceneIndexPastTheEnd", kColours, kColourScenes, 3, 0, false},
    {"ANegativeSceneIndex", kColours, kColourScenes, -1, 0, false},
    {"ALayerWithoutANameIsTheEmptyText", kColours, {{"Blank", {""}}}, 0, 10, true},
    {"ALayerPastTheTableIsTheEmptyText", kColours, {{"Blank", {""}}}, 0, VORN_MAX_LAYERS, true},
    {"TheEmptyTextWhereNoSceneListsIt", kColours, kColourScenes, 0, -1, false},
    {"ANegativeLayerIsTheEmptyText", kColours, {{"Blank", {""}}}, 0, -1, true},
};

INSTANTIATE_TEST_SUITE_P(Lists, SceneListingTable, ::testing::ValuesIn(kListingCases),
                         [](const ::testing::TestParamInfo<ListingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

// The last string repeats the fixture's name, so renaming the class means changing it here as
// well.
VORN_CASE_GROUP(kScenesEditTable, "scenes-edit-table", 2, "SceneEditTable");
VORN_CASE_GROUP(kScenesListingTable, "scenes-listing-table", 2, "SceneListingTable");

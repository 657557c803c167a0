// The monitor's layers and scenes as a host edits and reads them: the layer names and their
// lookup, the first scene "All" that takes each new layer, the scene edits and the flag they
// set, which layers a scene shows, and the limits of the layer table and of a scene.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/layers_scenes_case.h"
#include "vorn/vocabulary.h"

namespace {

using cases::Joined;
using cases::LayersScenesCase;
using cases::Names;
using cases::NumberedName;
using cases::Scenes;

// The layer names: what each index stores and answers, and FindOrAddLayer's lookup.
class LayerLookup : public LayersScenesCase {};

// A bare monitor, before any Load, starts with both tables empty. Tests that skip LoadLayers and
// LoadScenes rely on this: their first added layer or scene gets index 0.
TEST_F(LayerLookup, NewObjectHasNoLayersAndNoScenes) {
    EXPECT_EQ(monitor->GetLayerCount(), 0);
    EXPECT_EQ(monitor->GetSceneCount(), 0);
    EXPECT_STREQ(monitor->GetSceneName(0), "");
    EXPECT_STREQ(monitor->GetLayerName(0), "");

    // With no first scene there is nothing to take the new name, and adding a layer must not
    // create "All" by itself, so the scene count stays 0.
    EXPECT_EQ(monitor->FindOrAddLayer("Sea"), 0);
    EXPECT_EQ(monitor->GetLayerCount(), 1);
    EXPECT_STREQ(monitor->GetLayerName(0), "Sea");
    EXPECT_EQ(monitor->GetSceneCount(), 0);
    EXPECT_TRUE(SavedScenes().empty());
}

// The empty text is a name like any other: found where it is stored, not added again.
TEST_F(LayerLookup, FindOrAddLayerFindsTheEmptyName) {
    EXPECT_EQ(monitor->FindOrAddLayer(""), 0);
    EXPECT_EQ(monitor->FindOrAddLayer("Sea"), 1);
    // "Sea" is stored in between so that the outcomes differ: finding the empty name gives 0,
    // while adding it again would give 2 and raise the count to 3.
    EXPECT_EQ(monitor->FindOrAddLayer(""), 0);
    EXPECT_EQ(monitor->GetLayerCount(), 2);
}

TEST_F(LayerLookup, TextGettersNeverReturnNull) {
    monitor->AddScene("Day");
    // With one scene and no layers, 1 is the first index past the scene list. 255 is the last
    // layer entry, still unset, and 256 the first index outside that table. Unset and outside
    // entries must both answer with empty text, not null.
    for (int32_t index : {-1, 1, 255, 256, 100000}) {
        ASSERT_NE(monitor->GetLayerName(index), nullptr) << index;
        EXPECT_STREQ(monitor->GetLayerName(index), "") << index;
        ASSERT_NE(monitor->GetSceneName(index), nullptr) << index;
        EXPECT_STREQ(monitor->GetSceneName(index), "") << index;
    }
}

TEST_F(LayerLookup, FindOrAddLayerFindsIgnoringCaseAndAddsToAll) {
    LoadLayers({"Red", "Blue"});
    ASSERT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue"}}));

    // A hit leaves the stored spelling alone: entry 0 still reads "Red", not "RED", and the scene
    // gains nothing.
    EXPECT_EQ(monitor->FindOrAddLayer("RED"), 0);
    EXPECT_EQ(monitor->GetLayerCount(), 2);
    EXPECT_STREQ(monitor->GetLayerName(0), "Red");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue"}}));

    EXPECT_EQ(monitor->FindOrAddLayer("Green"), 2);
    EXPECT_EQ(monitor->GetLayerCount(), 3);
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue,Green"}}));
    // The growth of "All" through a new layer does not count as a scene edit, so the flag stays
    // clear although the saved scene changed.
    EXPECT_FALSE(ScenesAltered());
}

TEST_F(LayerLookup, FirstMatchWins) {
    // Loading does not merge names that differ only in case, so the count is 3. Both entry 0 and
    // entry 2 match "SKY", and the lower index has to win.
    LoadLayers({"Sky", "Red", "sky"});
    EXPECT_EQ(monitor->FindOrAddLayer("SKY"), 0);
    EXPECT_EQ(monitor->GetLayerCount(), 3);
}

// The lookup reads the layers below the count only: a name left above it is added again.
TEST_F(LayerLookup, FindOrAddLayerLooksOnlyBelowTheCount) {
    LoadLayers({"Red", "Blue"});
    monitor->RemoveLastLayer();
    // The index alone proves nothing here, since entry 1 still holds "Blue" and would be 1 either
    // way. The spelling decides: a wrongly found entry would still read "Blue", a newly added one
    // reads "BLUE".
    EXPECT_EQ(monitor->FindOrAddLayer("BLUE"), 1);
    EXPECT_EQ(monitor->GetLayerCount(), 2);
    EXPECT_STREQ(monitor->GetLayerName(1), "BLUE");
}

TEST_F(LayerLookup, StoredNamesAreCopiesAndUnsetIndexesAreEmpty) {
    // One string supplies each name and is then overwritten, so a monitor that kept the caller's
    // pointer instead of the text would not answer "Red" and "Blue" below. Entry 1 is skipped on
    // purpose, to show that a gap reads as empty.
    std::string name = "Red";
    monitor->SetLayerName(0, name.c_str());
    name = "Blue";
    monitor->SetLayerName(2, name.c_str());
    name = "Changed";
    EXPECT_STREQ(monitor->GetLayerName(0), "Red");
    EXPECT_STREQ(monitor->GetLayerName(1), "");
    EXPECT_STREQ(monitor->GetLayerName(2), "Blue");
    EXPECT_STREQ(monitor->GetLayerName(-1), "");
    EXPECT_EQ(monitor->GetLayerCount(), 0);
}

TEST_F(LayerLookup, ANewNameReplacesTheOldOneInTheLookup) {
    ASSERT_EQ(monitor->FindOrAddLayer("Red"), 0);
    monitor->SetLayerName(0, "Land");
    EXPECT_EQ(monitor->FindOrAddLayer("LAND"), 0);
    // The old name must leave the lookup with the rename. "red" no longer matches entry 0, so it
    // is added at 1; a stale lookup would answer 0.
    EXPECT_EQ(monitor->FindOrAddLayer("red"), 1);
    EXPECT_EQ(monitor->GetLayerCount(), 2);
}

TEST_F(LayerLookup, RemoveLastLayerKeepsTheDroppedName) {
    LoadLayers({"Red", "Blue", "Green"});
    // Removing lowers the count from 3 to 2 and touches nothing else: the text stays in entry 2,
    // and "All" goes on listing the name.
    monitor->RemoveLastLayer();
    EXPECT_EQ(monitor->GetLayerCount(), 2);
    EXPECT_STREQ(monitor->GetLayerName(2), "Green");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue,Green"}}));

    EXPECT_EQ(monitor->FindOrAddLayer("Green"), 2);
    EXPECT_EQ(monitor->GetLayerCount(), 3);
    // "Green" is above the count, so it is added as new and appended to "All" a second time. A
    // scene's list does not drop duplicates.
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue,Green,Green"}}));
}

// A host may hand back the text that GetLayerName gave it: the name left behind at the count,
// added again, is the text that the new entry replaces.
TEST_F(LayerLookup, FindOrAddLayerOfTheNameLeftBehindByRemoveLastLayer) {
    LoadLayers({"Red", "Blue", "Green"});
    monitor->RemoveLastLayer();
    // The argument may be the very text held in entry 2, which this call overwrites. The new text
    // therefore has to be taken before the old one is released or changed.
    EXPECT_EQ(monitor->FindOrAddLayer(monitor->GetLayerName(2)), 2);
    EXPECT_EQ(monitor->GetLayerCount(), 3);
    EXPECT_STREQ(monitor->GetLayerName(2), "Green");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue,Green,Green"}}));
}

TEST_F(LayerLookup, RemoveLastLayerStopsAtZero) {
    monitor->RemoveLastLayer();
    EXPECT_EQ(monitor->GetLayerCount(), 0);
    // The next add shows that the count stopped at 0: had it gone to -1, the new name would not
    // land at index 0.
    EXPECT_EQ(monitor->FindOrAddLayer("Sea"), 0);
}

TEST_F(LayerLookup, SetLayerNameBeyondTheCountIsKeptThere) {
    // Setting a name writes to the table without raising the count, so entry 5 is readable while
    // the count stays 0.
    monitor->SetLayerName(5, "Later");
    EXPECT_EQ(monitor->GetLayerCount(), 0);
    EXPECT_STREQ(monitor->GetLayerName(5), "Later");
    monitor->SetLayerName(5, "Replaced");
    EXPECT_STREQ(monitor->GetLayerName(5), "Replaced");
}

// Which scenes take a new layer: only a first scene named "All", the case of its ASCII letters
// ignored.
struct FirstSceneCase {
    // Used as the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores, and no two cases of a suite may share one.
    const char* label;
    Names scenes;
    // Whether scene 0 takes the layer. Later scenes are expected to stay empty in each case, so
    // there is no field for them.
    bool firstReceives;
};

// GoogleTest finds this through the type's own namespace and prints the label when a case fails;
// without it the struct would be shown as raw bytes.
void PrintTo(const FirstSceneCase& sceneCase, std::ostream* out) { *out << sceneCase.label; }

class LayerToFirstScene : public LayersScenesCase, public ::testing::WithParamInterface<FirstSceneCase> {};

// Adds the scenes in order, then one layer, and builds the expected list scene by scene. For
// {"ALL", "Day"} that is ("ALL", "Sea") and ("Day", ""); for no scenes both lists are empty.
TEST_P(LayerToFirstScene, OnlyAFirstSceneNamedAllReceivesNewLayers) {
    for (const std::string& name : GetParam().scenes) monitor->AddScene(name.c_str());
    monitor->FindOrAddLayer("Sea");
    Scenes expected;
    for (size_t i = 0; i < GetParam().scenes.size(); ++i) {
        expected.emplace_back(GetParam().scenes[i], i == 0 && GetParam().firstReceives ? "Sea" : "");
    }
    EXPECT_EQ(SavedScenes(), expected);
}

// The false cases fix the edges of the rule: an "All" in second place does not count, and "Alls"
// and "All " rule out a prefix match and trimming.
const FirstSceneCase kFirstSceneCases[] = {
    {"NoScenes", {}, false},
    {"All", {"All"}, true},
    {"LowerCase", {"all"}, true},
    {"UpperCase", {"ALL", "Day"}, true},
    {"MainThenAll", {"Main", "All"}, false},
    {"Unnamed", {""}, false},
    {"Longer", {"Alls"}, false},
    {"WithASpace", {"All "}, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayerToFirstScene, ::testing::ValuesIn(kFirstSceneCases),
                         [](const ::testing::TestParamInfo<FirstSceneCase>& info) { return info.param.label; });

// The layer table's end: 256 names, and a full "All" scene.
class LayerLimits : public LayersScenesCase {};

TEST_F(LayerLimits, SetLayerNameOutsideTheTableStoresNothing) {
    // Loading scenes brings the default layers along, which is where the count of 8 below comes
    // from. None of the SetLayerName calls may move it.
    LoadScenes({"Day"});
    monitor->SetLayerName(255, "Last");
    // 255 is the last valid index, so 256 and -1 are the nearest ones outside. The counts, the
    // scene name and entry 255 are read back afterwards to show that a rejected write did not land
    // on a neighbour.
    for (int32_t index : {-1, 256, 257, -100000}) monitor->SetLayerName(index, "Outside");
    EXPECT_EQ(monitor->GetLayerCount(), 8);
    EXPECT_EQ(monitor->GetSceneCount(), 1);
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
    EXPECT_STREQ(monitor->GetLayerName(255), "Last");
    EXPECT_STREQ(monitor->GetLayerName(256), "");
    EXPECT_STREQ(monitor->GetLayerName(-1), "");
}

TEST_F(LayerLimits, FindOrAddLayerWithAFullTableReturnsMinusOne) {
    monitor->AddScene("All");
    // ASSERT stops at the first wrong index, since the checks below mean nothing unless the table
    // is exactly full.
    for (int i = 0; i < VORN_MAX_LAYERS; ++i) ASSERT_EQ(monitor->FindOrAddLayer(NumberedName("L", i).c_str()), i);
    const Scenes before = SavedScenes();

    EXPECT_EQ(monitor->FindOrAddLayer("Extra"), -1);
    EXPECT_EQ(monitor->GetLayerCount(), VORN_MAX_LAYERS);
    EXPECT_STREQ(monitor->GetLayerName(VORN_MAX_LAYERS), "");
    EXPECT_EQ(SavedScenes(), before);
    // A full table still has to be searched: "l7" matches "L7" at entry 7. The lookup must come
    // before the test for room, or known names would also answer -1.
    EXPECT_EQ(monitor->FindOrAddLayer("l7"), 7);
}

// A name set past the table is not there to be found either.
TEST_F(LayerLimits, ANameSetPastTheTableIsNotFound) {
    // No scene is added here, so the table fills on its own. "Past" is then neither found nor
    // addable, which gives -1.
    for (int i = 0; i < VORN_MAX_LAYERS; ++i) ASSERT_EQ(monitor->FindOrAddLayer(NumberedName("L", i).c_str()), i);
    monitor->SetLayerName(VORN_MAX_LAYERS, "Past");
    EXPECT_STREQ(monitor->GetLayerName(VORN_MAX_LAYERS), "");
    EXPECT_EQ(monitor->FindOrAddLayer("Past"), -1);
}

TEST_F(LayerLimits, AFullAllSceneTakesNoMoreLayers) {
    monitor->AddScene("All");
    Names names;
    for (int i = 0; i < VORN_MAX_LAYERS; ++i) {
        names.push_back(NumberedName("L", i));
        monitor->FindOrAddLayer(names.back().c_str());
    }
    // Frees a place in the table but none in "All", which still lists all 256 names. The two
    // limits are separate: "New" takes entry 255, while the scene keeps "L255" and does not list
    // "New".
    monitor->RemoveLastLayer();
    EXPECT_EQ(monitor->FindOrAddLayer("New"), 255);
    EXPECT_STREQ(monitor->GetLayerName(255), "New");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", Joined(names)}}));
}

// The scene edits: what each leaves, and the scenes-altered flag that the change report shows.
class SceneEdits : public LayersScenesCase {};

TEST_F(SceneEdits, RemoveSceneOutsideTheListChangesNothing) {
    LoadScenes({"Day", "Dusk", "Night"});
    // With three scenes, 3 is the first index past the end. An index outside the list must leave
    // the flag clear as well as the scenes.
    for (int32_t index : {3, -1, 100}) {
        monitor->RemoveScene(index);
        EXPECT_EQ(monitor->GetSceneCount(), 3) << index;
    }
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", ""}, {"Dusk", ""}, {"Night", ""}}));
    EXPECT_FALSE(ScenesAltered());
}

TEST_F(SceneEdits, RemoveSceneUnlinksMiddleThenFirst) {
    LoadScenes({"Day", "Dusk", "Night"});
    // Later scenes move down by one: "Night" goes from index 2 to 1. A scene index held by a
    // caller is therefore good only until the next removal.
    monitor->RemoveScene(1);
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
    EXPECT_STREQ(monitor->GetSceneName(1), "Night");
    EXPECT_TRUE(ScenesAltered());

    // Removing index 0 twice covers the change of the first scene and then the step to an empty
    // list.
    monitor->RemoveScene(0);
    EXPECT_EQ(monitor->GetSceneCount(), 1);
    EXPECT_STREQ(monitor->GetSceneName(0), "Night");
    monitor->RemoveScene(0);
    EXPECT_EQ(monitor->GetSceneCount(), 0);
    EXPECT_TRUE(SavedScenes().empty());
}

TEST_F(SceneEdits, RemoveLastSceneFreesItsLayers) {
    monitor->AddScene("Day");
    monitor->AddSceneLayer(0, "Red");
    monitor->AddScene("Night");
    monitor->AddSceneLayer(1, "Blue");
    monitor->RemoveScene(1);
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", "Red"}}));
    // "Dawn" takes the index that "Night" had and must start with no layers; "Blue" may not carry
    // over from the removed scene.
    monitor->AddScene("Dawn");
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", "Red"}, {"Dawn", ""}}));
}

TEST_F(SceneEdits, AddSceneLayerTwiceListsTheNameTwice) {
    LoadScenes({"Day"});
    monitor->AddSceneLayer(0, "Sky");
    // Names are appended without a search, so a repeat takes up a second entry of the scene's
    // limit.
    monitor->AddSceneLayer(0, "Sky");
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", "Sky,Sky"}}));
    EXPECT_TRUE(ScenesAltered());
}

TEST_F(SceneEdits, ClearSceneLayersKeepsTheSceneAndRestartsAtEntryZero) {
    LoadLayers({"Red", "Blue"});
    monitor->ClearSceneLayers(0);
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", ""}}));
    EXPECT_TRUE(ScenesAltered());
    // "Sky" must come out as the only name, so a clear also resets where the next name goes, not
    // just the texts.
    monitor->AddSceneLayer(0, "Sky");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Sky"}}));
    EXPECT_EQ(monitor->GetSceneCount(), 1);
}

TEST_F(SceneEdits, AddSceneOnAnEmptyListBecomesSceneZero) {
    monitor->AddScene("Night");
    EXPECT_EQ(monitor->GetSceneCount(), 1);
    EXPECT_STREQ(monitor->GetSceneName(0), "Night");
    EXPECT_TRUE(ScenesAltered());
}

TEST_F(SceneEdits, SceneNamesMayRepeatAndAreCopied) {
    std::string name = "Day";
    monitor->AddScene(name.c_str());
    // AddScene does not look for an existing name. Two scenes called "Day" are told apart by index
    // alone.
    monitor->AddScene(name.c_str());
    name = "Changed";
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
    EXPECT_STREQ(monitor->GetSceneName(1), "Day");
}

TEST_F(SceneEdits, SetSceneNameRenames) {
    LoadScenes({"Day", "Night"});
    monitor->SetSceneName(1, "Dawn");
    EXPECT_STREQ(monitor->GetSceneName(1), "Dawn");
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
    EXPECT_TRUE(ScenesAltered());
}

// A scene named by the empty text, as AddScene("") makes one, takes a name like any other.
TEST_F(SceneEdits, SetSceneNameNamesASceneOfTheEmptyName) {
    monitor->AddScene("");
    monitor->AddSceneLayer(0, "Sun");
    ASSERT_EQ(SavedScenes(), (Scenes{{"", "Sun"}}));
    monitor->SetSceneName(0, "Day");
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", "Sun"}}));
}

// A long run of edits over hundreds of scenes answers as a plain list of scenes does.
TEST_F(SceneEdits, ScenesAnswerAsAPlainListAfterManyEdits) {
    LoadLayers({"Red", "Blue", "Green", "\xC4rger"});
    // The plain counterpart of a monitor scene; its position in the vector is the scene index that
    // the monitor should use.
    struct Scene {
        std::string name;
        Names layers;
    };
    std::vector<Scene> model{{"All", {"Red", "Blue", "Green", "\xC4rger"}}};
    // Four of the spellings match a loaded layer only when case is ignored, and "Sea" matches
    // none, so both answers of SceneHasLayer occur.
    const char* const spellings[] = {"RED", "blue", "Sea", "\xE4RGER", "green"};
    // A fixed seed makes each run take the same edits, so a failure can be repeated.
    uint32_t seed = 7;
    // A linear congruential generator. The unsigned product wraps modulo 2^32, which is well
    // defined, and the upper 16 bits are used because the low bits of such a generator repeat
    // quickly. From seed 7 the first state is 3429651764, whose upper half is 52332, so next(10)
    // gives 2. The range must not be 0.
    auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int step = 0; step < 3000; ++step) {
        const uint32_t action = next(10);
        // Draws from -1 up to the scene count, so both ends lie just outside the list. With one
        // scene the values are -1, 0 and 1. Adding 2 also keeps the range above 0 when the model
        // is empty.
        const int32_t index = static_cast<int32_t>(next(static_cast<uint32_t>(model.size()) + 2)) - 1;
        const bool found = index >= 0 && static_cast<size_t>(index) < model.size();
        // Of the ten action values three add a scene and one removes a scene, so the list grows
        // over the run. The rest clear one scene's names (1), rename a scene (1) or add a layer
        // name (4). The monitor gets the call even for a missing index, while the model changes
        // only when the index was found.
        if (action < 3) {
            const std::string name = "Scene " + std::to_string(step);
            monitor->AddScene(name.c_str());
            model.push_back({name, {}});
        } else if (action < 4) {
            monitor->RemoveScene(index);
            if (found) model.erase(model.begin() + index);
        } else if (action < 5) {
            monitor->ClearSceneLayers(index);
            if (found) model[static_cast<size_t>(index)].layers.clear();
        } else if (action < 6) {
            const std::string name = "Renamed " + std::to_string(step);
            monitor->SetSceneName(index, name.c_str());
            if (found) model[static_cast<size_t>(index)].name = name;
        } else {
            const char* name = spellings[next(5)];
            monitor->AddSceneLayer(index, name);
            // Mirrors the monitor's limit: a full scene drops the name, and the model must do the
            // same.
            if (found && model[static_cast<size_t>(index)].layers.size() < VORN_MAX_SCENE_LAYERS) {
                model[static_cast<size_t>(index)].layers.push_back(name);
            }
        }
    }
    // ASSERT rather than EXPECT, because the loop below uses the model's positions as scene
    // indexes.
    ASSERT_EQ(monitor->GetSceneCount(), static_cast<int32_t>(model.size()));
    // Guards the test itself: if the edits left only a few scenes, the comparison would show
    // little.
    ASSERT_GT(model.size(), 100u);
    for (size_t s = 0; s < model.size(); ++s) {
        const int32_t scene = static_cast<int32_t>(s);
        EXPECT_EQ(monitor->GetSceneName(scene), model[s].name) << s;
        for (int32_t layer = 0; layer < monitor->GetLayerCount(); ++layer) {
            // The expected answer is worked out the slow way, by comparing the layer's name with
            // each name of the scene.
            bool listed = false;
            for (const std::string& name : model[s].layers)
                listed = listed || lstrcmpiA(name.c_str(), monitor->GetLayerName(layer)) == 0;
            EXPECT_EQ(monitor->SceneHasLayer(scene, layer) != 0, listed) << s << " " << layer;
        }
    }
    // Save must give each name in the spelling passed to AddSceneLayer, such as "RED", not in the
    // layer's own "Red".
    Scenes expected;
    for (const Scene& scene : model) expected.emplace_back(scene.name, Joined(scene.layers));
    EXPECT_EQ(SavedScenes(), expected);
}

// One edit to run on a loaded monitor. The scene indexes inside refer to the two scenes that the
// tests load, "Day" at 0 and "Night" at 1.
struct SceneEdit {
    const char* label;
    std::function<void(IMonitorObject&)> apply;
};

void PrintTo(const SceneEdit& edit, std::ostream* out) { *out << edit.label; }

class SceneEditSetsTheFlag : public LayersScenesCase, public ::testing::WithParamInterface<SceneEdit> {};

// Each edit of an existing scene sets the flag, and it stays set.
TEST_P(SceneEditSetsTheFlag, EditOfAnExistingSceneSetsTheFlag) {
    LoadScenes({"Day", "Night"});
    // Loading scenes must not set the flag by itself; otherwise the check after the edit would
    // prove nothing.
    ASSERT_FALSE(ScenesAltered());
    GetParam().apply(*monitor);
    EXPECT_TRUE(ScenesAltered());
    // A second Load reads the configuration again but must not clear the flag.
    Load();
    EXPECT_TRUE(ScenesAltered());
}

const SceneEdit kSceneEdits[] = {
    {"AddScene", [](IMonitorObject& m) { m.AddScene("Dusk"); }},
    {"RemoveScene", [](IMonitorObject& m) { m.RemoveScene(1); }},
    {"SetSceneName", [](IMonitorObject& m) { m.SetSceneName(0, "Dawn"); }},
    {"ClearSceneLayers", [](IMonitorObject& m) { m.ClearSceneLayers(0); }},
    {"AddSceneLayer", [](IMonitorObject& m) { m.AddSceneLayer(1, "Sky"); }},
};

INSTANTIATE_TEST_SUITE_P(Edits, SceneEditSetsTheFlag, ::testing::ValuesIn(kSceneEdits),
                         [](const ::testing::TestParamInfo<SceneEdit>& info) { return info.param.label; });

// A class of its own, because every TEST_P of a fixture runs with every list instantiated for it.
// Sharing one would run the edits that change nothing against the test that expects the flag.
class SceneEditOfAMissingScene : public LayersScenesCase, public ::testing::WithParamInterface<SceneEdit> {};

TEST_P(SceneEditOfAMissingScene, EditOfAMissingSceneChangesNothing) {
    LoadScenes({"Day", "Night"});
    const Scenes before = SavedScenes();
    GetParam().apply(*monitor);
    EXPECT_EQ(SavedScenes(), before);
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    // The flag may be set only once the index is known to exist, not on entry to the edit.
    EXPECT_FALSE(ScenesAltered());
}

// Index 2 is the first past the two loaded scenes. The last two entries edit layers instead: "Sea"
// joins no scene because the first one is "Day", not "All", and a renamed layer changes no scene's
// list.
const SceneEdit kMissingSceneEdits[] = {
    {"RemoveScene", [](IMonitorObject& m) { m.RemoveScene(2); }},
    {"RemoveSceneNegative", [](IMonitorObject& m) { m.RemoveScene(-1); }},
    {"SetSceneName", [](IMonitorObject& m) { m.SetSceneName(2, "Dawn"); }},
    {"ClearSceneLayers", [](IMonitorObject& m) { m.ClearSceneLayers(-1); }},
    {"AddSceneLayer", [](IMonitorObject& m) { m.AddSceneLayer(5, "Sky"); }},
    {"FindOrAddLayer", [](IMonitorObject& m) { m.FindOrAddLayer("Sea"); }},
    {"SetLayerName", [](IMonitorObject& m) { m.SetLayerName(0, "Land"); }},
};

INSTANTIATE_TEST_SUITE_P(Edits, SceneEditOfAMissingScene, ::testing::ValuesIn(kMissingSceneEdits),
                         [](const ::testing::TestParamInfo<SceneEdit>& info) { return info.param.label; });

// Which layers a scene shows: those whose name it lists, compared as lstrcmpiA compares.
class SceneListing : public LayersScenesCase {};

TEST_F(SceneListing, SetLayerNameLeavesScenesListingTheOldName) {
    LoadLayers({"Sea", "Sky"});
    EXPECT_TRUE(monitor->SceneHasLayer(0, 0));
    monitor->SetLayerName(0, "Land");
    EXPECT_STREQ(monitor->GetLayerName(0), "Land");
    EXPECT_EQ(monitor->GetLayerCount(), 2);
    // A scene keeps names, not layer indexes. Once entry 0 is "Land", nothing in "Sea,Sky" matches
    // it, though the saved scene is unchanged.
    EXPECT_FALSE(monitor->SceneHasLayer(0, 0));
    EXPECT_TRUE(monitor->SceneHasLayer(0, 1));
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Sea,Sky"}}));
    EXPECT_FALSE(ScenesAltered());
}

// The scene still lists the old name: a layer that takes it again is shown again.
TEST_F(SceneListing, ARenamedLayerIsNoLongerShownButItsOldNameIsStillListed) {
    // The layer count is 0 throughout this test: SceneHasLayer goes by the name stored at the
    // index, whether or not the index is below the count.
    monitor->SetLayerName(0, "Red");
    monitor->AddScene("All");
    monitor->AddSceneLayer(0, "Red");
    ASSERT_TRUE(monitor->SceneHasLayer(0, 0));
    monitor->SetLayerName(0, "Land");
    EXPECT_FALSE(monitor->SceneHasLayer(0, 0));
    monitor->SetLayerName(1, "RED");
    EXPECT_TRUE(monitor->SceneHasLayer(0, 1));
}

TEST_F(SceneListing, SceneHasLayerOutsideTheListIsFalse) {
    LoadLayers({"Red"});
    EXPECT_TRUE(monitor->SceneHasLayer(0, 0));
    EXPECT_FALSE(monitor->SceneHasLayer(1, 0));
    EXPECT_FALSE(monitor->SceneHasLayer(-1, 0));
    // Layer 1 is unset and reads as the empty name, which "All" does not list; hence false.
    EXPECT_FALSE(monitor->SceneHasLayer(0, 1));
}

TEST_F(SceneListing, SceneHasLayerComparesIgnoringCase) {
    LoadLayers({"Red"});
    monitor->AddScene("Day");
    // "Day" is scene 1, since LoadLayers has already made "All" scene 0.
    monitor->AddSceneLayer(1, "RED");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 0));
}

TEST_F(SceneListing, LayerOutsideTheTableIsTheEmptyName) {
    monitor->AddScene("Day");
    monitor->AddSceneLayer(0, "");
    // Indexes outside the table are compared as empty text, as GetLayerName answers for them, so
    // they match here instead of being refused.
    EXPECT_TRUE(monitor->SceneHasLayer(0, 300));
    EXPECT_TRUE(monitor->SceneHasLayer(0, -1));
}

// Windows-1252 letters fold on both builds, as lstrcmpiA folds them.
TEST_F(SceneListing, SceneHasLayerFoldsWindows1252Letters) {
    LoadLayers({"\xE4rger", "\xC9t\xE9"});
    monitor->AddScene("Day");
    monitor->AddSceneLayer(1, "\xC4RGER");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 0));
    // Asked before the name is listed and again after. An answer remembered from the first call
    // must not outlive the AddSceneLayer between them.
    EXPECT_FALSE(monitor->SceneHasLayer(1, 1));
    monitor->AddSceneLayer(1, "\xE9T\xC9");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 1));
}

// Renaming a layer to a name a scene lists in another case makes the scene show it.
TEST_F(SceneListing, SetLayerNameToANameTheSceneListsTurnsSceneHasLayerTrue) {
    LoadLayers({"Red"});
    monitor->AddScene("Day");
    monitor->AddSceneLayer(1, "LAND");
    EXPECT_FALSE(monitor->SceneHasLayer(1, 0));
    // Only the layer changes here, not the scene, so the answer has to follow the layer's present
    // name as well as the scene's list.
    monitor->SetLayerName(0, "land");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 0));
    EXPECT_EQ(monitor->FindOrAddLayer("Land"), 0);
}

// An unset layer is the empty name, which a scene may list.
TEST_F(SceneListing, ASceneListingTheEmptyNameShowsUnsetLayers) {
    LoadLayers({"Red"});
    monitor->AddScene("Day");
    EXPECT_FALSE(monitor->SceneHasLayer(1, 7));
    monitor->AddSceneLayer(1, "");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 7));
    EXPECT_TRUE(monitor->SceneHasLayer(1, -1));
    // Layer 0 has a name, so the empty entry does not match it: an empty name in a scene is no
    // wildcard.
    EXPECT_FALSE(monitor->SceneHasLayer(1, 0));
}

// For names that lstrcmpiA finds equal or not in ways a byte comparison would not (case beyond
// ASCII, ß, a soft hyphen, digits), the scene shows a layer exactly when lstrcmpiA finds the
// layer's name equal to one of the scene's names.
TEST_F(SceneListing, AnswersAsComparingEveryEntryDoes) {
    // Some literals are split because a hex escape takes in every hex digit that follows: in one
    // piece, the "e" after \xDF or the "b" after \xAD would become part of the escape. Adjacent
    // literals are joined only after the escapes are read.
    const char* const stored[] = {"",
                                  "Red",
                                  "red",
                                  "\xC4rger",
                                  "Stra\xDF"
                                  "e",
                                  "a\xAD"
                                  "b",
                                  "\x01",
                                  "10"};
    const char* const asked[] = {"",
                                 "RED",
                                 "Blue",
                                 "\xE4RGER",
                                 "STRASSE",
                                 "Strasse",
                                 "ab",
                                 "AB",
                                 "a\xAD"
                                 "b",
                                 "\x01",
                                 "1",
                                 "010",
                                 "Rot"};
    monitor->AddScene("Day");
    for (const char* name : stored) monitor->AddSceneLayer(0, name);
    for (size_t layer = 0; layer < sizeof asked / sizeof asked[0]; ++layer) {
        // Stored by index rather than through FindOrAddLayer, whose lookup would treat "STRASSE"
        // and "Strasse" as one name and shift the later indexes.
        monitor->SetLayerName(static_cast<int32_t>(layer), asked[layer]);
    }
    for (size_t layer = 0; layer < sizeof asked / sizeof asked[0]; ++layer) {
        bool listed = false;
        // lstrcmpiA itself supplies the expected answer, so the list needs no fixed results for
        // the unusual pairs.
        for (const char* name : stored) listed = listed || lstrcmpiA(name, asked[layer]) == 0;
        EXPECT_EQ(monitor->SceneHasLayer(0, static_cast<int32_t>(layer)) != 0, listed) << asked[layer];
    }
}

// A scene's end: 256 names, each kept whole however long.
class SceneLimits : public LayersScenesCase {};

TEST_F(SceneLimits, AFullSceneTakesNoMoreNames) {
    monitor->AddScene("Day");
    Names names;
    for (int i = 0; i < VORN_MAX_SCENE_LAYERS; ++i) {
        names.push_back(NumberedName("S", i));
        monitor->AddSceneLayer(0, names.back().c_str());
    }
    // The surplus name is dropped without replacing an entry: the saved list is still S0 to S255
    // in order.
    monitor->AddSceneLayer(0, "Overflow");
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", Joined(names)}}));
}

// Every name of a full scene is shown in any case; a name past the full scene is not taken.
TEST_F(SceneLimits, AFullSceneShowsEveryNameItListsInAnyCase) {
    monitor->AddScene("Day");
    for (int i = 0; i < VORN_MAX_SCENE_LAYERS; ++i) monitor->AddSceneLayer(0, NumberedName("Layer ", i).c_str());
    monitor->AddSceneLayer(0, "One too many");
    for (int i = 0; i < VORN_MAX_SCENE_LAYERS; ++i) {
        // One layer entry is renamed over and over to ask for each name. At i = 0 it is "LAYER 0",
        // which is listed, then "Layer 256", which is not; at i = 255 it is "LAYER 255" and then
        // "Layer 511".
        monitor->SetLayerName(0, NumberedName("LAYER ", i).c_str());
        EXPECT_TRUE(monitor->SceneHasLayer(0, 0)) << i;
        monitor->SetLayerName(0, NumberedName("Layer ", i + VORN_MAX_SCENE_LAYERS).c_str());
        EXPECT_FALSE(monitor->SceneHasLayer(0, 0)) << i;
    }
    monitor->SetLayerName(0, "One too many");
    EXPECT_FALSE(monitor->SceneHasLayer(0, 0));
}

TEST_F(SceneLimits, LongSceneLayerNamesAreKeptWhole) {
    const std::string longName(200, 'x');
    // 64 characters without the terminating null, so a buffer of 64 bytes would be one short.
    const std::string exactBlock(64, 'y');
    monitor->AddScene("All");
    // Sends the long name through both stores, the layer table and the "All" scene; SceneHasLayer
    // then compares the two copies.
    monitor->FindOrAddLayer(longName.c_str());
    monitor->AddSceneLayer(0, exactBlock.c_str());
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", longName + "," + exactBlock}}));
    EXPECT_TRUE(monitor->SceneHasLayer(0, 0));
    monitor->SetLayerName(1, exactBlock.c_str());
    EXPECT_TRUE(monitor->SceneHasLayer(0, 1));
}

}  // namespace

// The last argument names the fixtures of a group, joined by ":"; the parameterised ones stand
// without their instantiation prefix. Each fixture above belongs to one group. The names are plain
// text that the compiler does not check, so renaming or adding a fixture means changing them here
// too.
VORN_CASE_GROUP(kLayersNames, "layers-names", 2, "LayerLookup:LayerToFirstScene");
VORN_CASE_GROUP(kLayersLimits, "layers-limits", 3, "LayerLimits");
VORN_CASE_GROUP(kScenesEdits, "scenes-edits", 2, "SceneEdits:SceneEditSetsTheFlag:SceneEditOfAMissingScene");
VORN_CASE_GROUP(kScenesListing, "scenes-listing", 2, "SceneListing");
VORN_CASE_GROUP(kScenesLimits, "scenes-limits", 3, "SceneLimits");

/*
 * Checks the monitor's table of layer names and its list of scenes, which hold layer names of
 * their own. Tests fill a monitor through Load or direct edits, then read it back through its
 * getters, the saved form of the scenes and the last line of the change report. Because scenes
 * refer to layers by name and not by index, many tests show what an edit on one side leaves
 * untouched on the other. The parameterised tests run lists of edits against existing and missing
 * scenes, and the last test compares thousands of edits with a simple model.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/monitor_fixture.h"

namespace {

using Scenes = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

// Has to match the report's line to the byte, line end included, or ScenesAltered would answer
// false throughout.
const char kScenesAlteredLine[] = "Scenes Altered\r\n";

// Adds the views and loading helpers that the tests below share, including the parameterised ones
// derived from it.
class LayersScenesTest : public MonitorTest {
protected:
    // Whether the change report ends with its scenes line, the one view of the flag.
    bool ScenesAltered() {
        const std::string report = ChangeReportText(*monitor);
        const std::string line = kScenesAlteredLine;
        // The scenes line comes last in a report, so looking at the end is enough. The length is
        // tested first because the subtraction is unsigned: the 6 characters of "<null>" minus the
        // 16 of the line would wrap to a huge offset, and compare would throw.
        return report.size() >= line.size() && report.compare(report.size() - line.size(), line.size(), line) == 0;
    }
    // The leading `::` is needed: this member hides the free function of the same name.
    Scenes SavedScenes() { return ::SavedScenes(*monitor); }
    // Loads the given layers, one per numbered key, and the default scene "All".
    void LoadLayers(const Names& names) {
        // Keys count from 1 and indexes from 0, so names[0] goes to "layer1".
        SetMonitorKey("layers", std::to_string(names.size()));
        for (size_t i = 0; i < names.size(); ++i) SetMonitorKey("layer" + std::to_string(i + 1), names[i]);
        Load();
    }
    // Gives scenes with empty layer lists. Once the section names scenes, the default "All" is not
    // made; the layers still take their 8 defaults.
    void LoadScenes(const Names& names) {
        for (const std::string& name : names) config.File().Set("scenes", name, "");
        Load();
    }
};

// Without Load there is no "All" scene either, and adding a layer does not create one.
TEST_F(LayersScenesTest, NewObjectHasNoLayersAndNoScenes) {
    EXPECT_EQ(monitor->GetLayerCount(), 0);
    EXPECT_EQ(monitor->GetSceneCount(), 0);
    EXPECT_STREQ(monitor->GetSceneName(0), "");
    EXPECT_STREQ(monitor->GetLayerName(0), "");

    EXPECT_EQ(monitor->FindOrAddLayer("Sea"), 0);
    EXPECT_EQ(monitor->GetLayerCount(), 1);
    EXPECT_STREQ(monitor->GetLayerName(0), "Sea");
    EXPECT_EQ(monitor->GetSceneCount(), 0);
    EXPECT_TRUE(SavedScenes().empty());
}

TEST_F(LayersScenesTest, TextGettersNeverReturnNull) {
    monitor->AddScene("Day");
    // With one scene present, 1 is just past the end of the scenes, 255 is the last slot of the
    // layer table and 256 the first index outside it.
    for (int32_t index : {-1, 1, 255, 256, 100000}) {
        ASSERT_NE(monitor->GetLayerName(index), nullptr) << index;
        EXPECT_STREQ(monitor->GetLayerName(index), "") << index;
        ASSERT_NE(monitor->GetSceneName(index), nullptr) << index;
        EXPECT_STREQ(monitor->GetSceneName(index), "") << index;
    }
}

TEST_F(LayersScenesTest, FindOrAddLayerFindsIgnoringCaseAndAddsToAll) {
    LoadLayers({"Red", "Blue"});
    ASSERT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue"}}));

    // A match keeps the stored spelling and leaves the scene alone; only a name that is really
    // added goes into "All".
    EXPECT_EQ(monitor->FindOrAddLayer("RED"), 0);
    EXPECT_EQ(monitor->GetLayerCount(), 2);
    EXPECT_STREQ(monitor->GetLayerName(0), "Red");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue"}}));

    EXPECT_EQ(monitor->FindOrAddLayer("Green"), 2);
    EXPECT_EQ(monitor->GetLayerCount(), 3);
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue,Green"}}));
    // The list of "All" grew, but growth through FindOrAddLayer does not count as a scene edit.
    EXPECT_FALSE(ScenesAltered());
}

// The layers differ in case only, so both match "SKY"; the lower index is answered.
TEST_F(LayersScenesTest, FirstMatchWins) {
    LoadLayers({"Sky", "sky"});
    EXPECT_EQ(monitor->FindOrAddLayer("SKY"), 0);
    EXPECT_EQ(monitor->GetLayerCount(), 2);
}

// The scenes to create, in order, and whether the first of them should then list a newly added
// layer.
struct FirstSceneCase {
    const char* label;
    Names scenes;
    bool firstReceives;
};

// GoogleTest finds this overload through the type's namespace and prints the label in failure
// messages in place of the raw bytes.
void PrintTo(const FirstSceneCase& sceneCase, std::ostream* out) { *out << sceneCase.label; }

class FirstSceneTest : public LayersScenesTest, public ::testing::WithParamInterface<FirstSceneCase> {};

// The rule needs both position and name: scene 0, called "All" in any case. An "All" further down
// gets nothing.
TEST_P(FirstSceneTest, OnlyAFirstSceneNamedAllReceivesNewLayers) {
    for (const std::string& name : GetParam().scenes) monitor->AddScene(name.c_str());
    monitor->FindOrAddLayer("Sea");
    Scenes expected;
    for (size_t i = 0; i < GetParam().scenes.size(); ++i) {
        // A scene without layers is saved with an empty list, so scenes that receive nothing still
        // appear.
        expected.emplace_back(GetParam().scenes[i], i == 0 && GetParam().firstReceives ? "Sea" : "");
    }
    EXPECT_EQ(SavedScenes(), expected);
}

// "Longer" shows that the whole name is compared and not its first three letters; "MainThenAll"
// shows that the position counts.
const FirstSceneCase kFirstSceneCases[] = {
    {"All", {"All"}, true},
    {"LowerCase", {"all"}, true},
    {"UpperCase", {"ALL", "Day"}, true},
    {"MainThenAll", {"Main", "All"}, false},
    {"Unnamed", {""}, false},
    {"Longer", {"Alls"}, false},
};

// The label becomes part of the test's name, so labels must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FirstSceneTest, ::testing::ValuesIn(kFirstSceneCases),
                         [](const ::testing::TestParamInfo<FirstSceneCase>& info) { return info.param.label; });

TEST_F(LayersScenesTest, RemoveSceneOutsideTheListChangesNothing) {
    LoadScenes({"Day", "Dusk", "Night"});
    // 3 is the first index past the three scenes.
    for (int32_t index : {3, -1, 100}) {
        monitor->RemoveScene(index);
        EXPECT_EQ(monitor->GetSceneCount(), 3) << index;
    }
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", ""}, {"Dusk", ""}, {"Night", ""}}));
    EXPECT_FALSE(ScenesAltered());
}

// Later scenes move down: with scene 1 gone, "Night" answers at index 1, and at index 0 once "Day"
// has gone too.
TEST_F(LayersScenesTest, RemoveSceneUnlinksMiddleThenFirst) {
    LoadScenes({"Day", "Dusk", "Night"});
    monitor->RemoveScene(1);
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
    EXPECT_STREQ(monitor->GetSceneName(1), "Night");
    EXPECT_TRUE(ScenesAltered());

    monitor->RemoveScene(0);
    EXPECT_EQ(monitor->GetSceneCount(), 1);
    EXPECT_STREQ(monitor->GetSceneName(0), "Night");
    monitor->RemoveScene(0);
    EXPECT_EQ(monitor->GetSceneCount(), 0);
    EXPECT_TRUE(SavedScenes().empty());
}

// "Dawn" takes the index that "Night" had. It has to start empty and not inherit "Blue".
TEST_F(LayersScenesTest, RemoveLastSceneFreesItsLayers) {
    monitor->AddScene("Day");
    monitor->AddSceneLayer(0, "Red");
    monitor->AddScene("Night");
    monitor->AddSceneLayer(1, "Blue");
    monitor->RemoveScene(1);
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", "Red"}}));
    monitor->AddScene("Dawn");
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", "Red"}, {"Dawn", ""}}));
}

// Removal lowers the count from 3 to 2 but clears neither slot 2 nor the scene's list. The search
// covers the counted layers, so "Green" is not found, goes into slot 2 again and is appended to
// "All" a second time.
TEST_F(LayersScenesTest, RemoveLastLayerKeepsTheDroppedName) {
    LoadLayers({"Red", "Blue", "Green"});
    monitor->RemoveLastLayer();
    EXPECT_EQ(monitor->GetLayerCount(), 2);
    EXPECT_STREQ(monitor->GetLayerName(2), "Green");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue,Green"}}));

    EXPECT_EQ(monitor->FindOrAddLayer("Green"), 2);
    EXPECT_EQ(monitor->GetLayerCount(), 3);
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue,Green,Green"}}));
}

// A host may hand back the text that GetLayerName gave it: the name left behind at the count,
// added again, is the text that the new entry replaces.
TEST_F(LayersScenesTest, FindOrAddLayerOfTheNameLeftBehindByRemoveLastLayer) {
    LoadLayers({"Red", "Blue", "Green"});
    monitor->RemoveLastLayer();
    // The argument may point into the very slot that is about to be replaced, so the new copy has
    // to be made before the old text is freed.
    EXPECT_EQ(monitor->FindOrAddLayer(monitor->GetLayerName(2)), 2);
    EXPECT_EQ(monitor->GetLayerCount(), 3);
    EXPECT_STREQ(monitor->GetLayerName(2), "Green");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Red,Blue,Green,Green"}}));
}

// The next layer still gets index 0, which a count below zero would not allow.
TEST_F(LayersScenesTest, RemoveLastLayerStopsAtZero) {
    monitor->RemoveLastLayer();
    EXPECT_EQ(monitor->GetLayerCount(), 0);
    EXPECT_EQ(monitor->FindOrAddLayer("Sea"), 0);
}

// The scene goes on listing "Sea", a name no layer has any more. Layer 0, now "Land", is therefore
// not in it, while "Sky" still matches.
TEST_F(LayersScenesTest, SetLayerNameLeavesScenesListingTheOldName) {
    LoadLayers({"Sea", "Sky"});
    EXPECT_TRUE(monitor->SceneHasLayer(0, 0));
    monitor->SetLayerName(0, "Land");
    EXPECT_STREQ(monitor->GetLayerName(0), "Land");
    EXPECT_EQ(monitor->GetLayerCount(), 2);
    EXPECT_FALSE(monitor->SceneHasLayer(0, 0));
    EXPECT_TRUE(monitor->SceneHasLayer(0, 1));
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Sea,Sky"}}));
    EXPECT_FALSE(ScenesAltered());
}

// Writing to a slot past the count does not raise the count, but the name can be read and replaced
// there.
TEST_F(LayersScenesTest, SetLayerNameBeyondTheCountIsKeptThere) {
    monitor->SetLayerName(5, "Later");
    EXPECT_EQ(monitor->GetLayerCount(), 0);
    EXPECT_STREQ(monitor->GetLayerName(5), "Later");
    monitor->SetLayerName(5, "Replaced");
    EXPECT_STREQ(monitor->GetLayerName(5), "Replaced");
}

TEST_F(LayersScenesTest, SetLayerNameOutsideTheTableStoresNothing) {
    LoadScenes({"Day"});
    monitor->SetLayerName(255, "Last");
    // Indexes on both sides of the table's 0 to 255 are ignored; the checks below look for damage
    // to the count, the scenes and the last slot.
    for (int32_t index : {-1, 256, 257, -100000}) monitor->SetLayerName(index, "Outside");
    EXPECT_EQ(monitor->GetLayerCount(), 8);
    EXPECT_EQ(monitor->GetSceneCount(), 1);
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
    EXPECT_STREQ(monitor->GetLayerName(255), "Last");
    EXPECT_STREQ(monitor->GetLayerName(256), "");
    EXPECT_STREQ(monitor->GetLayerName(-1), "");
}

TEST_F(LayersScenesTest, SceneHasLayerOutsideTheListIsFalse) {
    LoadLayers({"Red"});
    EXPECT_TRUE(monitor->SceneHasLayer(0, 0));
    EXPECT_FALSE(monitor->SceneHasLayer(1, 0));
    EXPECT_FALSE(monitor->SceneHasLayer(-1, 0));
    // Layer 1 is past the count and unset, so it reads as the empty name, which "All" does not
    // list.
    EXPECT_FALSE(monitor->SceneHasLayer(0, 1));
}

TEST_F(LayersScenesTest, SceneHasLayerComparesIgnoringCase) {
    LoadLayers({"Red"});
    monitor->AddScene("Day");
    monitor->AddSceneLayer(1, "RED");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 0));
}

// An index outside the table gives the empty name and not an error, so a scene that lists ""
// matches it.
TEST_F(LayersScenesTest, LayerOutsideTheTableIsTheEmptyName) {
    monitor->AddScene("Day");
    monitor->AddSceneLayer(0, "");
    EXPECT_TRUE(monitor->SceneHasLayer(0, 300));
    EXPECT_TRUE(monitor->SceneHasLayer(0, -1));
}

// Unlike FindOrAddLayer, adding to a scene does not look for the name first, so duplicates stay
// and are saved.
TEST_F(LayersScenesTest, AddSceneLayerTwiceListsTheNameTwice) {
    LoadScenes({"Day"});
    monitor->AddSceneLayer(0, "Sky");
    monitor->AddSceneLayer(0, "Sky");
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", "Sky,Sky"}}));
    EXPECT_TRUE(ScenesAltered());
}

TEST_F(LayersScenesTest, ClearSceneLayersKeepsTheSceneAndRestartsAtEntryZero) {
    LoadLayers({"Red", "Blue"});
    monitor->ClearSceneLayers(0);
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", ""}}));
    EXPECT_TRUE(ScenesAltered());
    // "Sky" is no layer of this monitor; a scene accepts names that the layer table does not hold.
    monitor->AddSceneLayer(0, "Sky");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", "Sky"}}));
    EXPECT_EQ(monitor->GetSceneCount(), 1);
}

TEST_F(LayersScenesTest, AddSceneOnAnEmptyListBecomesSceneZero) {
    monitor->AddScene("Night");
    EXPECT_EQ(monitor->GetSceneCount(), 1);
    EXPECT_STREQ(monitor->GetSceneName(0), "Night");
    EXPECT_TRUE(ScenesAltered());
}

// The caller's string changes after the calls, so a monitor that kept the pointer would no longer
// answer "Day".
TEST_F(LayersScenesTest, SceneNamesMayRepeatAndAreCopied) {
    std::string name = "Day";
    monitor->AddScene(name.c_str());
    monitor->AddScene(name.c_str());
    name = "Changed";
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
    EXPECT_STREQ(monitor->GetSceneName(1), "Day");
}

TEST_F(LayersScenesTest, SetSceneNameRenames) {
    LoadScenes({"Day", "Night"});
    monitor->SetSceneName(1, "Dawn");
    EXPECT_STREQ(monitor->GetSceneName(1), "Dawn");
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
    EXPECT_TRUE(ScenesAltered());
}

// One edit as data. The function is given the monitor when the test runs, after the scenes have
// been loaded.
struct SceneEdit {
    const char* label;
    std::function<void(IMonitorObject&)> apply;
};

void PrintTo(const SceneEdit& edit, std::ostream* out) { *out << edit.label; }

class SceneEditTest : public LayersScenesTest, public ::testing::WithParamInterface<SceneEdit> {};

// Each edit of an existing scene sets the flag, and it stays set.
TEST_P(SceneEditTest, EditOfAnExistingSceneSetsTheFlag) {
    LoadScenes({"Day", "Night"});
    ASSERT_FALSE(ScenesAltered());
    GetParam().apply(*monitor);
    EXPECT_TRUE(ScenesAltered());
    // Loading again does not clear the flag.
    Load();
    EXPECT_TRUE(ScenesAltered());
}

// The indexes are valid for the two scenes that the test loads.
const SceneEdit kSceneEdits[] = {
    {"AddScene", [](IMonitorObject& m) { m.AddScene("Dusk"); }},
    {"RemoveScene", [](IMonitorObject& m) { m.RemoveScene(1); }},
    {"SetSceneName", [](IMonitorObject& m) { m.SetSceneName(0, "Dawn"); }},
    {"ClearSceneLayers", [](IMonitorObject& m) { m.ClearSceneLayers(0); }},
    {"AddSceneLayer", [](IMonitorObject& m) { m.AddSceneLayer(1, "Sky"); }},
};

INSTANTIATE_TEST_SUITE_P(Edits, SceneEditTest, ::testing::ValuesIn(kSceneEdits),
                         [](const ::testing::TestParamInfo<SceneEdit>& info) { return info.param.label; });

// A separate suite, so that the same kind of case can carry the opposite expectation about the
// flag.
class MissingSceneEditTest : public LayersScenesTest, public ::testing::WithParamInterface<SceneEdit> {};

TEST_P(MissingSceneEditTest, EditOfAMissingSceneChangesNothing) {
    LoadScenes({"Day", "Night"});
    // The whole saved list is compared, so a change that keeps the count of 2 is noticed as well.
    const Scenes before = SavedScenes();
    GetParam().apply(*monitor);
    EXPECT_EQ(SavedScenes(), before);
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    EXPECT_FALSE(ScenesAltered());
}

// 2 is the first index past the two loaded scenes. The last two entries edit layers: "Sea" reaches
// no scene because the first is "Day" and not "All", and SetLayerName does not touch scenes.
const SceneEdit kMissingSceneEdits[] = {
    {"RemoveScene", [](IMonitorObject& m) { m.RemoveScene(2); }},
    {"RemoveSceneNegative", [](IMonitorObject& m) { m.RemoveScene(-1); }},
    {"SetSceneName", [](IMonitorObject& m) { m.SetSceneName(2, "Dawn"); }},
    {"ClearSceneLayers", [](IMonitorObject& m) { m.ClearSceneLayers(-1); }},
    {"AddSceneLayer", [](IMonitorObject& m) { m.AddSceneLayer(5, "Sky"); }},
    {"FindOrAddLayer", [](IMonitorObject& m) { m.FindOrAddLayer("Sea"); }},
    {"SetLayerName", [](IMonitorObject& m) { m.SetLayerName(0, "Land"); }},
};

INSTANTIATE_TEST_SUITE_P(Edits, MissingSceneEditTest, ::testing::ValuesIn(kMissingSceneEdits),
                         [](const ::testing::TestParamInfo<SceneEdit>& info) { return info.param.label; });

std::string NumberedName(const char* prefix, int i) { return prefix + std::to_string(i); }

TEST_F(LayersScenesTest, FindOrAddLayerWithAFullTableReturnsMinusOne) {
    monitor->AddScene("All");
    // The names differ, so each call adds a layer and must answer the next index, up to 255.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(monitor->FindOrAddLayer(NumberedName("L", i).c_str()), i);
    const Scenes before = SavedScenes();

    // The refused name must not reach "All" either, which the comparison with `before` shows.
    EXPECT_EQ(monitor->FindOrAddLayer("Extra"), -1);
    EXPECT_EQ(monitor->GetLayerCount(), 256);
    EXPECT_STREQ(monitor->GetLayerName(256), "");
    EXPECT_EQ(SavedScenes(), before);
    // A full table still finds what it holds: "l7" matches "L7" at index 7.
    EXPECT_EQ(monitor->FindOrAddLayer("l7"), 7);
}

// The table and the scene fill up separately. Removing the last layer frees slot 255 of the table
// but no entry of "All", so "New" becomes layer 255 while the scene goes on listing "L255".
TEST_F(LayersScenesTest, AFullAllSceneTakesNoMoreLayers) {
    monitor->AddScene("All");
    std::string expected;
    for (int i = 0; i < 256; ++i) {
        monitor->FindOrAddLayer(NumberedName("L", i).c_str());
        // Builds the saved form, with a comma before each name but the first.
        expected += (i ? "," : "") + NumberedName("L", i);
    }
    monitor->RemoveLastLayer();
    EXPECT_EQ(monitor->FindOrAddLayer("New"), 255);
    EXPECT_STREQ(monitor->GetLayerName(255), "New");
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", expected}}));
}

TEST_F(LayersScenesTest, AFullSceneTakesNoMoreNames) {
    monitor->AddScene("Day");
    std::string expected;
    for (int i = 0; i < 256; ++i) {
        monitor->AddSceneLayer(0, NumberedName("S", i).c_str());
        expected += (i ? "," : "") + NumberedName("S", i);
    }
    // The 257th name is dropped without an error, and the 256 before it stay as they were.
    monitor->AddSceneLayer(0, "Overflow");
    EXPECT_EQ(SavedScenes(), (Scenes{{"Day", expected}}));
}

// Neither the list of "All" nor the comparison in SceneHasLayer may cut a name: a shortened copy
// would fail the saved form or the match.
TEST_F(LayersScenesTest, LongSceneLayerNamesAreKeptWhole) {
    const std::string longName(200, 'x');
    const std::string exactBlock(64, 'y');
    monitor->AddScene("All");
    monitor->FindOrAddLayer(longName.c_str());
    monitor->AddSceneLayer(0, exactBlock.c_str());
    EXPECT_EQ(SavedScenes(), (Scenes{{"All", longName + "," + exactBlock}}));
    EXPECT_TRUE(monitor->SceneHasLayer(0, 0));
    // Index 1 is past the count of 1, yet its name takes part in the comparison.
    monitor->SetLayerName(1, exactBlock.c_str());
    EXPECT_TRUE(monitor->SceneHasLayer(0, 1));
}

}  // namespace

namespace {

// Windows-1252 letters fold on both builds, as lstrcmpiA folds them.
TEST_F(LayersScenesTest, SceneHasLayerFoldsWindows1252Letters) {
    // A hex escape runs on for as long as hex digits follow; here 'r' and 't' end it. Before a
    // letter from a to f the literal would have to be split.
    LoadLayers({"\xE4rger", "\xC9t\xE9"});
    monitor->AddScene("Day");
    monitor->AddSceneLayer(1, "\xC4RGER");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 0));
    // The scene lists just the first name so far; the second is added below in the opposite case.
    EXPECT_FALSE(monitor->SceneHasLayer(1, 1));
    monitor->AddSceneLayer(1, "\xE9T\xC9");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 1));
}

// Renaming a layer to a name a scene lists in another case makes the scene show it.
TEST_F(LayersScenesTest, SetLayerNameToANameTheSceneListsTurnsSceneHasLayerTrue) {
    LoadLayers({"Red"});
    monitor->AddScene("Day");
    monitor->AddSceneLayer(1, "LAND");
    EXPECT_FALSE(monitor->SceneHasLayer(1, 0));
    // The scene itself is not edited, so an answer remembered from the check above would be wrong
    // now.
    monitor->SetLayerName(0, "land");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 0));
    EXPECT_EQ(monitor->FindOrAddLayer("Land"), 0);
}

// An unset layer is the empty name, which a scene may list.
TEST_F(LayersScenesTest, ASceneListingTheEmptyNameShowsUnsetLayers) {
    LoadLayers({"Red"});
    monitor->AddScene("Day");
    // Index 7 is past the one loaded layer. It does not match until the scene lists the empty
    // name.
    EXPECT_FALSE(monitor->SceneHasLayer(1, 7));
    monitor->AddSceneLayer(1, "");
    EXPECT_TRUE(monitor->SceneHasLayer(1, 7));
    EXPECT_TRUE(monitor->SceneHasLayer(1, -1));
    EXPECT_FALSE(monitor->SceneHasLayer(1, 0));
}

// A long run of edits over hundreds of scenes answers as a plain list of scenes does.
TEST_F(LayersScenesTest, ScenesAnswerAsAPlainListAfterManyEdits) {
    LoadLayers({"Red", "Blue", "Green", "\xC4rger"});
    struct Scene {
        std::string name;
        Names layers;
    };
    // Starts as the monitor does after loading: the default scene "All" with the four layers.
    std::vector<Scene> model{{"All", {"Red", "Blue", "Green", "\xC4rger"}}};
    // Four spellings match a loaded layer in another case; "Sea" matches none. The model keeps the
    // spelling it was given, as the saved scenes must.
    const char* const spellings[] = {"RED", "blue", "Sea", "\xE4RGER", "green"};
    uint32_t seed = 7;
    // A small generator with a fixed seed, so a failure repeats exactly. Unsigned overflow wraps
    // by definition, and the upper bits are used for the result.
    auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int step = 0; step < 3000; ++step) {
        // Of ten values, 0 to 2 add a scene, 3 removes one, 4 clears one, 5 renames one and 6 to 9
        // add a layer name.
        const uint32_t action = next(10);
        // Gives -1 up to the number of scenes, so both neighbours of the valid range occur. With
        // one scene, next(3) answers 0 to 2 and the index is -1, 0 or 1.
        const int32_t index = static_cast<int32_t>(next(static_cast<uint32_t>(model.size()) + 2)) - 1;
        const bool found = index >= 0 && static_cast<size_t>(index) < model.size();
        if (action < 3) {
            const std::string name = "Scene " + std::to_string(step);
            monitor->AddScene(name.c_str());
            model.push_back({name, {}});
        } else if (action < 4) {
            monitor->RemoveScene(index);
            // The monitor gets the call even when the index is invalid, while the model changes
            // only when it was found; both must stay in step.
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
            // Mirrors the limit of 256 names in a scene, beyond which the monitor drops the name.
            if (found && model[static_cast<size_t>(index)].layers.size() < 256) {
                model[static_cast<size_t>(index)].layers.push_back(name);
            }
        }
    }
    // An ASSERT, since the loops below index both lists by the same number.
    ASSERT_EQ(monitor->GetSceneCount(), static_cast<int32_t>(model.size()));
    // Makes sure the run really built a long list; additions are drawn three times as often as
    // removals.
    ASSERT_GT(model.size(), 100u);
    for (size_t s = 0; s < model.size(); ++s) {
        const int32_t scene = static_cast<int32_t>(s);
        EXPECT_EQ(monitor->GetSceneName(scene), model[s].name) << s;
        for (int32_t layer = 0; layer < monitor->GetLayerCount(); ++layer) {
            bool listed = false;
            for (const std::string& name : model[s].layers)
                listed = listed || lstrcmpiA(name.c_str(), monitor->GetLayerName(layer)) == 0;
            // Works out the answer anew from the model's names. The result is compared with 0
            // first because SceneHasLayer need not answer exactly 1.
            EXPECT_EQ(monitor->SceneHasLayer(scene, layer) != 0, listed) << s << " " << layer;
        }
    }
    Scenes expected;
    for (const Scene& scene : model) {
        std::string joined;
        for (size_t i = 0; i < scene.layers.size(); ++i) joined += (i ? "," : "") + scene.layers[i];
        expected.emplace_back(scene.name, joined);
    }
    // Covers what the loop above cannot see: the order, spelling and repetition of names within a
    // scene.
    EXPECT_EQ(SavedScenes(), expected);
}

}  // namespace

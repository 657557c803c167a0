// The scene table's internals, which no host reaches through the monitor: the key sets of a
// scene's names, the table's answers and states that no monitor operation leads to, and a key
// cache that numbers only two names. What the monitor shows of the table is checked by the
// behaviour cases (hostkit/validate/cases/layers_scenes_cases.cpp, scene_table_cases.cpp).
#include "monitor/scene_table.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The scene-level parts of the table: a scene record with its key set, filled as the table fills
// them; the key set owns the name blocks.
class SceneNamesTest : public ::testing::Test {
protected:
    void Append(const char* name) { ASSERT_TRUE(AppendSceneLayer(scene, name, keys)); }
    // Asked as the monitor asks: with the key, and its number, from the cache the names were keyed with.
    bool Lists(const char* name) { return SceneListsName(scene, name, keys.KeyOf(name)); }
    // What comparing every entry with lstrcmpiA answers.
    bool ListsByComparing(const char* name) const {
        for (int32_t i = 0; i < record.layerCount; ++i) {
            if (lstrcmpiA(record.layerNames[i], name) == 0) return true;
        }
        return false;
    }

    NameKeyCache keys;
    SceneRecord record = {};
    KeySlotPool pool;
    SceneNames names{pool};
    IndexedScene scene{&record, &names, nullptr, {}};
};

TEST_F(SceneNamesTest, AnEmptySceneListsNothing) {
    EXPECT_FALSE(Lists(""));
    EXPECT_FALSE(Lists("Red"));
}

TEST_F(SceneNamesTest, ListsEveryNameInAnyCaseUpToAFullScene) {
    for (int32_t i = 0; i < kMaxSceneLayers; ++i) Append(("Layer " + std::to_string(i)).c_str());
    for (int32_t i = 0; i < kMaxSceneLayers; ++i) {
        EXPECT_TRUE(Lists(("LAYER " + std::to_string(i)).c_str())) << i;
        EXPECT_FALSE(Lists(("Layer " + std::to_string(i + kMaxSceneLayers)).c_str())) << i;
    }
    EXPECT_FALSE(AppendSceneLayer(scene, "One too many", keys));
    EXPECT_FALSE(Lists("One too many"));
}

TEST_F(SceneNamesTest, AnswersAsComparingEveryEntryDoes) {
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
    for (const char* name : stored) Append(name);
    for (const char* name : asked) EXPECT_EQ(Lists(name), ListsByComparing(name)) << name;
}

TEST_F(SceneNamesTest, ClearForgetsEveryName) {
    Append("Red");
    Append("Blue");
    EmptySceneLayers(scene);
    EXPECT_EQ(record.layerCount, 0);
    EXPECT_FALSE(Lists("Red"));
    Append("Green");
    EXPECT_TRUE(Lists("GREEN"));
    EXPECT_FALSE(Lists("Blue"));
}

// A name put into the record without its key (as no caller of the monitor does) is still found:
// the table sees that it no longer covers the scene and compares every entry.
TEST_F(SceneNamesTest, ASceneTheTableDoesNotCoverIsCompared) {
    Append("Red");
    char blue[kSceneLayerBlock] = "Blue";
    record.layerNames[record.layerCount++] = blue;
    EXPECT_TRUE(Lists("BLUE"));
    EXPECT_TRUE(Lists("red"));
    EXPECT_FALSE(Lists("Green"));
}

// A name whose key has no number (its cache numbered all it could) leaves the table, and every
// name of the scene is still found, by comparing.
TEST(SceneNamesWithoutNumbers, AnUnnumberedNameIsFoundByComparing) {
    NameKeyCache keys(2);
    SceneRecord record = {};
    KeySlotPool pool;
    SceneNames names{pool};
    IndexedScene scene{&record, &names, nullptr, {}};
    for (const char* name : {"Red", "Blue", "Amber", "\xC4rger"}) ASSERT_TRUE(AppendSceneLayer(scene, name, keys));
    for (const char* name : {"RED", "blue", "AMBER", "\xE4RGER"}) {
        EXPECT_TRUE(SceneListsName(scene, name, keys.KeyOf(name))) << name;
    }
    EXPECT_FALSE(SceneListsName(scene, "Green", keys.KeyOf("Green")));
    EXPECT_TRUE(SceneListsName(scene, "red", MakeNameKey("red"))) << "a key made outside the cache";
}

// The scene table's own parts that no monitor operation reaches: a scene without a name (the
// monitor's callers always pass one), the answer of SetLayerName, a layer below the count that
// has no name, and a key cache that numbers only two names.

using Layers = std::vector<std::string>;
// A scene's name ("" for none) and its layer names.
using Scenes = std::vector<std::pair<std::string, Layers>>;

void Fill(SceneTable& table, const Scenes& scenes) {
    for (const auto& scene : scenes) {
        ASSERT_TRUE(table.AppendScene(scene.first.c_str()));
        const int32_t index = table.SceneCount() - 1;
        for (const std::string& layer : scene.second) ASSERT_TRUE(table.AddSceneLayer(index, layer.c_str()));
    }
}

TEST(SceneTableEdits, ASceneWithoutANameHasTheEmptyNameUntilRenamed) {
    SceneTable table;
    ASSERT_TRUE(table.AppendScene(nullptr));
    ASSERT_NE(table.FirstScene(), nullptr);
    EXPECT_EQ(table.FirstScene()->name, nullptr);
    EXPECT_EQ(table.SceneCount(), 1);
    EXPECT_STREQ(table.SceneName(0), "");
    EXPECT_FALSE(table.FirstSceneIsAll());
    ASSERT_TRUE(table.AddSceneLayer(0, "Sun"));
    EXPECT_TRUE(table.RenameScene(0, "Day"));
    EXPECT_STREQ(table.FirstScene()->name, "Day");
    EXPECT_STREQ(table.SceneName(0), "Day");
    EXPECT_EQ(table.SceneLayerCount(0), 1);
}

// SetLayerName's answer, and a layer below the count without a name (the monitor stores a name
// at every index it counts).
TEST(SceneTableLayers, SetLayerNameAnswersTrueInsideAndPastTheTable) {
    SceneTable table;
    EXPECT_TRUE(table.SetLayerName(kMaxLayers - 1, "Last"));
    EXPECT_TRUE(table.SetLayerName(kMaxLayers, "Past"));
    EXPECT_STREQ(table.LayerName(kMaxLayers), "");
    EXPECT_EQ(table.FindLayer("Past", kMaxLayers), -1);
}

TEST(SceneTableLayers, FindTheEmptyNameAtAnIndexWithoutOne) {
    SceneTable table;
    ASSERT_TRUE(table.SetLayerName(0, "Red"));
    ASSERT_TRUE(table.SetLayerName(2, "Blue"));
    EXPECT_EQ(table.FindLayer("", 3), 1);
}

// Which scenes list a name, asked by the name and by the layer that holds it, with a key cache
// that numbers only two names, whose other names are compared (the monitor's cache numbers a
// million).
struct ListsCase {
    const char* name;
    std::vector<const char*> layers;
    Scenes scenes;
    int32_t scene;
    // The layer asked about; its name is asked by name as well.
    int32_t layer;
    bool expected;
};

void PrintTo(const ListsCase& c, std::ostream* out) { *out << c.name; }

const uint32_t kTwoNumbered = 2;

class SceneTableListsTest : public ::testing::TestWithParam<ListsCase> {};

TEST_P(SceneTableListsTest, AnswersByLayerAndByNameWithTwoNumberedKeys) {
    const ListsCase& c = GetParam();
    SceneTable table(kTwoNumbered);
    for (size_t i = 0; i < c.layers.size(); ++i) ASSERT_TRUE(table.SetLayerName(static_cast<int32_t>(i), c.layers[i]));
    Fill(table, c.scenes);
    EXPECT_EQ(table.ListsLayer(c.scene, c.layer), c.expected);
    const std::string name = table.LayerName(c.layer);
    EXPECT_EQ(table.Lists(c.scene, name.c_str()), c.expected);
}

const std::vector<const char*> kColours = {"Red", "Blue", "Amber", "\xC4rger"};
const Scenes kColourScenes = {{"All", {"RED", "blue", "AMBER", "\xE4RGER"}}, {"Warm", {"red", "Amber"}}, {"Empty", {}}};

INSTANTIATE_TEST_SUITE_P(
    Lists, SceneTableListsTest,
    ::testing::Values(ListsCase{"TheFirstSceneInAnotherCase", kColours, kColourScenes, 0, 0, true},
                      ListsCase{"ALetterBeyondAscii", kColours, kColourScenes, 0, 3, true},
                      ListsCase{"TheLastSceneListsNothing", kColours, kColourScenes, 2, 0, false},
                      ListsCase{"ANameTheSceneLacks", kColours, kColourScenes, 1, 1, false},
                      ListsCase{"ASceneLaterInTheList", kColours, kColourScenes, 1, 2, true},
                      ListsCase{"ASceneIndexPastTheEnd", kColours, kColourScenes, 3, 0, false},
                      ListsCase{"ANegativeSceneIndex", kColours, kColourScenes, -1, 0, false},
                      ListsCase{"ALayerWithoutANameIsTheEmptyText", kColours, {{"Blank", {""}}}, 0, 10, true},
                      ListsCase{"ALayerPastTheTableIsTheEmptyText", kColours, {{"Blank", {""}}}, 0, kMaxLayers, true},
                      ListsCase{"TheEmptyTextWhereNoSceneListsIt", kColours, kColourScenes, 0, -1, false}),
    [](const ::testing::TestParamInfo<ListsCase>& info) { return std::string(info.param.name); });

}  // namespace

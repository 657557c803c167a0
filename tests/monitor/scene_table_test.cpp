#include "monitor/scene_table.h"

#include <ctype.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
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

// The scene table as a whole: each edit on a table of scenes, with its answer and the scenes it
// leaves, read back along the list's links and through the index alike.

using Layers = std::vector<std::string>;
// A scene's name ("" for none) and its layer names.
using Scenes = std::vector<std::pair<std::string, Layers>>;

const Scenes kDayDuskNight = {{"Day", {"Sun", "Sky"}}, {"Dusk", {"Sky"}}, {"Night", {"Moon", "Stars", "Sky"}}};

// `count` names "Layer 0", "Layer 1", ...
Layers NumberedNames(int32_t count) {
    Layers names;
    for (int32_t i = 0; i < count; ++i) names.push_back("Layer " + std::to_string(i));
    return names;
}

void Fill(SceneTable& table, const Scenes& scenes) {
    for (const auto& scene : scenes) {
        ASSERT_TRUE(table.AppendScene(scene.first.c_str()));
        const int32_t index = table.SceneCount() - 1;
        for (const std::string& layer : scene.second) ASSERT_TRUE(table.AddSceneLayer(index, layer.c_str()));
    }
}

// The scenes along the list's links, a scene without a name as "".
Scenes Linked(const SceneTable& table) {
    Scenes scenes;
    for (const SceneRecord* scene = table.FirstScene(); scene != nullptr; scene = scene->next) {
        Layers layers(scene->layerNames, scene->layerNames + scene->layerCount);
        scenes.emplace_back(scene->name ? scene->name : "", layers);
    }
    return scenes;
}

// The scenes through the index: the count, each name and each scene's list, which lists every
// one of its names with its ASCII letters in upper case.
Scenes Indexed(SceneTable& table) {
    Scenes scenes;
    for (int32_t s = 0; s < table.SceneCount(); ++s) {
        Layers layers;
        const SceneRecord* record = table.FirstScene();
        for (int32_t i = 0; i < s && record != nullptr; ++i) record = record->next;
        if (record == nullptr) break;
        for (int32_t j = 0; j < table.SceneLayerCount(s); ++j) {
            layers.push_back(record->layerNames[j]);
            std::string upper = layers.back();
            for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
            EXPECT_TRUE(table.Lists(s, upper.c_str())) << "scene " << s << " lists " << upper;
        }
        scenes.emplace_back(table.SceneName(s), layers);
    }
    return scenes;
}

struct EditCase {
    const char* name;
    Scenes before;
    std::function<bool(SceneTable&)> edit;
    bool changed;
    Scenes after;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class SceneTableEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(SceneTableEditTest, AnswersAndLeavesTheScenes) {
    const EditCase& c = GetParam();
    SceneTable table;
    Fill(table, c.before);
    EXPECT_EQ(c.edit(table), c.changed);
    EXPECT_EQ(Linked(table), c.after);
    EXPECT_EQ(Indexed(table), c.after);
    EXPECT_EQ(table.SceneCount(), static_cast<int32_t>(c.after.size()));
}

Scenes With(Scenes scenes, size_t scene, const Layers& layers) {
    scenes[scene].second = layers;
    return scenes;
}

Layers Plus(Layers layers, const std::string& name) {
    layers.push_back(name);
    return layers;
}

const std::string kLongName(200, 'x');

INSTANTIATE_TEST_SUITE_P(
    Edits, SceneTableEditTest,
    ::
        testing::
            Values(EditCase{"AppendToNoScenes",
                            {},
                            [](SceneTable& t) { return t.AppendScene("Night"); },
                            true,
                            {{"Night", {}}}},
                   EditCase{"AppendAfterTheLast",
                            kDayDuskNight,
                            [](SceneTable& t) { return t.AppendScene("Dawn"); },
                            true,
                            {kDayDuskNight[0], kDayDuskNight[1], kDayDuskNight[2], {"Dawn", {}}}},
                   EditCase{"AppendARepeatedName",
                            {{"Day", {}}},
                            [](SceneTable& t) { return t.AppendScene("DAY"); },
                            true,
                            {{"Day", {}}, {"DAY", {}}}},
                   EditCase{"AppendWithoutAName",
                            {},
                            [](SceneTable& t) { return t.AppendScene(nullptr); },
                            true,
                            {{"", {}}}},
                   EditCase{"RemoveTheFirst",
                            kDayDuskNight,
                            [](SceneTable& t) { return t.RemoveScene(0); },
                            true,
                            {kDayDuskNight[1], kDayDuskNight[2]}},
                   EditCase{"RemoveAMiddleOne",
                            kDayDuskNight,
                            [](SceneTable& t) { return t.RemoveScene(1); },
                            true,
                            {kDayDuskNight[0], kDayDuskNight[2]}},
                   EditCase{"RemoveTheLast",
                            kDayDuskNight,
                            [](SceneTable& t) { return t.RemoveScene(2); },
                            true,
                            {kDayDuskNight[0], kDayDuskNight[1]}},
                   EditCase{"RemoveTheLastThenAppend",
                            kDayDuskNight,
                            [](SceneTable& t) { return t.RemoveScene(2) && t.AppendScene("Dawn"); },
                            true,
                            {kDayDuskNight[0], kDayDuskNight[1], {"Dawn", {}}}},
                   EditCase{"RemoveTheOnlyOne",
                            {{"Day", {"Sun"}}},
                            [](SceneTable& t) { return t.RemoveScene(0); },
                            true,
                            {}},
                   EditCase{"RemovePastTheEnd", kDayDuskNight, [](SceneTable& t) { return t.RemoveScene(3); }, false,
                            kDayDuskNight},
                   EditCase{"RemoveNegative", kDayDuskNight, [](SceneTable& t) { return t.RemoveScene(-1); }, false,
                            kDayDuskNight},
                   EditCase{"RenameTheFirst",
                            kDayDuskNight,
                            [](SceneTable& t) { return t.RenameScene(0, "Morning"); },
                            true,
                            {{"Morning", kDayDuskNight[0].second}, kDayDuskNight[1], kDayDuskNight[2]}},
                   EditCase{"RenameTheLastToAnotherOnesName",
                            kDayDuskNight,
                            [](SceneTable& t) { return t.RenameScene(2, "Day"); },
                            true,
                            {kDayDuskNight[0], kDayDuskNight[1], {"Day", kDayDuskNight[2].second}}},
                   EditCase{"RenameAnUnnamedScene",
                            {{"", {"Sun"}}},
                            [](SceneTable& t) { return t.RenameScene(0, "Day"); },
                            true,
                            {{"Day", {"Sun"}}}},
                   EditCase{"RenamePastTheEnd", kDayDuskNight, [](SceneTable& t) { return t.RenameScene(3, "Dawn"); },
                            false, kDayDuskNight},
                   EditCase{"RenameNegative", kDayDuskNight, [](SceneTable& t) { return t.RenameScene(-1, "Dawn"); },
                            false, kDayDuskNight},
                   EditCase{"ClearTheLastScenesLayers", kDayDuskNight,
                            [](SceneTable& t) { return t.ClearSceneLayers(2); }, true, With(kDayDuskNight, 2, {})},
                   EditCase{
                       "ClearThenAddStartsAtTheFirstEntry", kDayDuskNight,
                       [](SceneTable& t) { return t.ClearSceneLayers(0) && t.AddSceneLayer(0, "Rain"); },
                       true, With(kDayDuskNight, 0, {"Rain"})},
                   EditCase{
                       "ClearPastTheEnd",
                       kDayDuskNight,
                       [](SceneTable& t) { return t.ClearSceneLayers(3); }, false, kDayDuskNight},
                   EditCase{
                       "AddToTheFirst",
                       kDayDuskNight,
                       [](SceneTable& t) { return t.AddSceneLayer(0, "Cloud"); },
                       true, With(kDayDuskNight, 0, {"Sun", "Sky", "Cloud"})},
                   EditCase{
                       "AddANameTheSceneListsInAnotherCase", kDayDuskNight,
                       [](SceneTable& t) { return t.AddSceneLayer(1, "SKY"); },
                       true, With(kDayDuskNight, 1, {"Sky", "SKY"})},
                   EditCase{
                       "AddTheEmptyName",
                       {{"Day", {}}},
                       [](SceneTable& t) { return t.AddSceneLayer(0, ""); },
                       true,
                       {{"Day", {""}}}},
                   EditCase{
                       "AddANameLongerThanABlock",
                       {{"Day", {}}},
                       [](SceneTable& t) { return t.AddSceneLayer(0, kLongName.c_str()); },
                       true,
                       {{"Day", {kLongName}}}},
                   EditCase{
                       "AddTheLastOfAFullScene",
                       {{"Day", NumberedNames(kMaxSceneLayers - 1)}},
                       [](SceneTable& t) { return t.AddSceneLayer(0, "Last"); },
                       true,
                       {{"Day", Plus(NumberedNames(kMaxSceneLayers - 1), "Last")}}},
                   EditCase{
                       "AddPastAFullScene",
                       {{"Day", NumberedNames(kMaxSceneLayers)}},
                       [](SceneTable& t) { return t.AddSceneLayer(0, "One too many"); },
                       false,
                       {{"Day", NumberedNames(kMaxSceneLayers)}}},
                   EditCase{
                       "AddPastTheEnd",
                       kDayDuskNight,
                       [](SceneTable& t) { return t.AddSceneLayer(3, "Cloud"); }, false, kDayDuskNight},
                   EditCase{
                       "AddNegative",
                       kDayDuskNight,
                       [](SceneTable& t) { return t.AddSceneLayer(-1, "Cloud"); }, false, kDayDuskNight},
                   EditCase{
                       "ClearEveryScene",
                       kDayDuskNight,
                       [](SceneTable& t) {
                           t.ClearScenes();
                           return t.AppendScene("All");
                       },
                       true,
                       {{"All", {}}}}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// The layer names: what each index stores and answers, and the first layer of a name.
struct LayerCase {
    const char* name;
    // Stored at indexes 0, 1, ...; null stores nothing at that index.
    std::vector<const char*> stored;
    std::function<int32_t(SceneTable&)> ask;
    int32_t expected;
};

void PrintTo(const LayerCase& c, std::ostream* out) { *out << c.name; }

class SceneTableLayerTest : public ::testing::TestWithParam<LayerCase> {};

TEST_P(SceneTableLayerTest, Answers) {
    const LayerCase& c = GetParam();
    SceneTable table;
    for (size_t i = 0; i < c.stored.size(); ++i) {
        if (c.stored[i] != nullptr) {
            ASSERT_TRUE(table.SetLayerName(static_cast<int32_t>(i), c.stored[i]));
        }
    }
    EXPECT_EQ(c.ask(table), c.expected);
}

// Whether the table's layer `layer` is named `name`, exactly.
std::function<int32_t(SceneTable&)> NameIs(int32_t layer, const std::string& name) {
    return [layer, name](SceneTable& t) { return t.LayerName(layer) == name ? 1 : 0; };
}

std::function<int32_t(SceneTable&)> Find(const char* name, int32_t count) {
    return [name, count](SceneTable& t) { return t.FindLayer(name, count); };
}

INSTANTIATE_TEST_SUITE_P(
    Layers, SceneTableLayerTest,
    ::testing::Values(LayerCase{"AStoredNameIsItsCopy", {"Red", "Blue"}, NameIs(1, "Blue"), 1},
                      LayerCase{"AnIndexWithoutANameGivesTheEmptyText", {"Red", nullptr, "Blue"}, NameIs(1, ""), 1},
                      LayerCase{"TheLastIndexStores",
                                {},
                                [](SceneTable& t) { return t.SetLayerName(kMaxLayers - 1, "Last") ? 1 : 0; },
                                1},
                      LayerCase{"TheLastIndexGivesItsName",
                                {},
                                [](SceneTable& t) {
                                    t.SetLayerName(kMaxLayers - 1, "Last");
                                    return std::string(t.LayerName(kMaxLayers - 1)) == "Last" ? 1 : 0;
                                },
                                1},
                      LayerCase{"AnIndexPastTheTableStoresNothing",
                                {},
                                [](SceneTable& t) {
                                    return t.SetLayerName(kMaxLayers, "Past") && *t.LayerName(kMaxLayers) == '\0' &&
                                                   t.FindLayer("Past", kMaxLayers) == -1
                                               ? 1
                                               : 0;
                                },
                                1},
                      LayerCase{"ANegativeIndexGivesTheEmptyText", {"Red"}, NameIs(-1, ""), 1},
                      LayerCase{"ANameReplacesTheOldOne",
                                {"Red"},
                                [](SceneTable& t) {
                                    t.SetLayerName(0, "Land");
                                    return t.FindLayer("red", 1) * 10 + t.FindLayer("LAND", 1);
                                },
                                -10},
                      LayerCase{"FindIgnoresCase", {"Red", "Blue"}, Find("BLUE", 2), 1},
                      LayerCase{"FindGivesTheFirstOfTwo", {"Sky", "Red", "sky"}, Find("SKY", 3), 0},
                      LayerCase{"FindLooksOnlyBelowTheCount", {"Red", "Blue"}, Find("Blue", 1), -1},
                      LayerCase{"FindWithoutLayers", {}, Find("Red", 0), -1},
                      LayerCase{"FindTheEmptyNameAtAnIndexWithoutOne", {"Red", nullptr, "Blue"}, Find("", 3), 1},
                      LayerCase{"FindANameNotStored", {"Red", "Blue"}, Find("Green", 2), -1}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

// Which scenes list a name, asked by the name and by the layer that holds it, with a key cache
// that numbers every name and with one that numbers only two, whose other names are compared.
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

class SceneTableListsTest : public ::testing::TestWithParam<std::tuple<ListsCase, uint32_t>> {};

TEST_P(SceneTableListsTest, AnswersByLayerAndByName) {
    const ListsCase& c = std::get<0>(GetParam());
    SceneTable table(std::get<1>(GetParam()));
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
    ::testing::Combine(
        ::testing::Values(ListsCase{"TheFirstSceneInAnotherCase", kColours, kColourScenes, 0, 0, true},
                          ListsCase{"ALetterBeyondAscii", kColours, kColourScenes, 0, 3, true},
                          ListsCase{"TheLastSceneListsNothing", kColours, kColourScenes, 2, 0, false},
                          ListsCase{"ANameTheSceneLacks", kColours, kColourScenes, 1, 1, false},
                          ListsCase{"ASceneLaterInTheList", kColours, kColourScenes, 1, 2, true},
                          ListsCase{"ASceneIndexPastTheEnd", kColours, kColourScenes, 3, 0, false},
                          ListsCase{"ANegativeSceneIndex", kColours, kColourScenes, -1, 0, false},
                          ListsCase{"ALayerWithoutANameIsTheEmptyText", kColours, {{"Blank", {""}}}, 0, 10, true},
                          ListsCase{
                              "ALayerPastTheTableIsTheEmptyText", kColours, {{"Blank", {""}}}, 0, kMaxLayers, true},
                          ListsCase{"TheEmptyTextWhereNoSceneListsIt", kColours, kColourScenes, 0, -1, false}),
        ::testing::Values(NameKeyCache::kNumberedKeys, 2u)),
    [](const ::testing::TestParamInfo<std::tuple<ListsCase, uint32_t>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 2u ? "_TwoNumbered" : "");
    });

TEST(SceneTableLists, ALayerRenamedIsNoLongerListedUnderItsOldName) {
    SceneTable table;
    ASSERT_TRUE(table.SetLayerName(0, "Red"));
    Fill(table, {{"All", {"Red"}}});
    ASSERT_TRUE(table.ListsLayer(0, 0));
    ASSERT_TRUE(table.SetLayerName(0, "Land"));
    EXPECT_FALSE(table.ListsLayer(0, 0));
    EXPECT_TRUE(table.Lists(0, "RED"));
}

// "All" is found ignoring the case of the ASCII letters only, and only as the first scene.
struct AllCase {
    const char* name;
    Scenes scenes;
    bool expected;
};

void PrintTo(const AllCase& c, std::ostream* out) { *out << c.name; }

class SceneTableAllTest : public ::testing::TestWithParam<AllCase> {};

TEST_P(SceneTableAllTest, FirstSceneIsAll) {
    SceneTable table;
    Fill(table, GetParam().scenes);
    EXPECT_EQ(table.FirstSceneIsAll(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(All, SceneTableAllTest,
                         ::testing::Values(AllCase{"NoScenes", {}, false}, AllCase{"All", {{"All", {}}}, true},
                                           AllCase{"LowerCase", {{"all", {}}}, true},
                                           AllCase{"UpperCase", {{"ALL", {}}}, true},
                                           AllCase{"WithASpace", {{"All ", {}}}, false},
                                           AllCase{"Unnamed", {{"", {}}}, false},
                                           AllCase{"OnlyTheSecond", {{"Main", {}}, {"All", {}}}, false}),
                         [](const ::testing::TestParamInfo<AllCase>& info) { return std::string(info.param.name); });

}  // namespace

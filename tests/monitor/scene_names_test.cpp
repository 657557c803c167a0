#include "monitor/scene_names.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// A scene record with its table, filled as the monitor fills them; the table owns the name blocks.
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

}  // namespace

// A scene list read from a file whose two-pass ReadList answers oddly: items filled to the last
// byte of their buffers, buffers left unwritten, counts and item sizes below zero, a second
// count past the first, and a count and size no memory holds. The scene "Day" before it is read
// as the in-memory store reads it, so that the odd list takes the buffers a list has just filled.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"
#include "vorn/vocabulary.h"

namespace {

using hostkit::fakes::MemoryConfigFile;
using Names = std::vector<std::string>;
using Scenes = std::vector<std::pair<std::string, std::string>>;

// What the file answers for the scripted list: the first pass's count and item size, the count
// the second pass writes back, and the bytes it copies into each buffer (no NUL added; none for
// a buffer it leaves as it is).
struct ListAnswer {
    int32_t count;
    int32_t itemSize;
    int32_t secondCount;
    std::vector<std::optional<std::string>> writes;
};

const char kScriptedScene[] = "Night";
// A layer no case names: it is the empty text.
const int32_t kUnnamedLayer = VORN_MAX_LAYERS - 1;

// The answer of the case that runs, and how often the plug-in asked for the scripted list.
const ListAnswer* scriptedAnswer = nullptr;
int scriptedCalls = 0;

class ScriptedFile : public MemoryConfigFile {
public:
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        if (scriptedAnswer == nullptr || key == nullptr || strcmp(key, kScriptedScene) != 0) {
            return MemoryConfigFile::ReadList(items, section, key, count, itemSize);
        }
        ++scriptedCalls;
        if (items == nullptr) {
            *count = scriptedAnswer->count;
            *itemSize = scriptedAnswer->itemSize;
            return 1;
        }
        for (size_t i = 0; i < scriptedAnswer->writes.size(); ++i) {
            const std::optional<std::string>& bytes = scriptedAnswer->writes[i];
            if (bytes) memcpy(items[i], bytes->data(), bytes->size());
        }
        *count = scriptedAnswer->secondCount;
        return 1;
    }
};

std::unique_ptr<MemoryConfigFile> MakeScriptedFile() { return std::make_unique<ScriptedFile>(); }

class SceneListAnswers : public ::testing::Test {
protected:
    SceneListAnswers() : config(&MakeScriptedFile), owner(&config), monitor(cases::NewMonitor()) {
        if (monitor != nullptr) monitor->SetOwner(&owner);
        scriptedCalls = 0;
    }
    ~SceneListAnswers() override {
        scriptedAnswer = nullptr;
        cases::KillMonitor(monitor);
    }
    void SetUp() override { ASSERT_NE(monitor, nullptr) << "the plug-in made no monitor"; }

    // Loads the scene "Day" (items "Aaa" and "Bbb", in buffers of 4 bytes), then the scene
    // "Night" as `answer` says, then one layer "Sky".
    void LoadWith(const ListAnswer& answer) {
        scriptedAnswer = &answer;
        config.File().SetList("scenes", "Day", {"Aaa", "Bbb"});
        config.File().Set("scenes", kScriptedScene, "");
        config.File().Set("monitor", "layers", "1");
        config.File().Set("monitor", "layer1", "Sky");
        EXPECT_EQ(monitor->Load(0), 1);
    }

    hostkit::fakes::MemoryConfig config;
    hostkit::fakes::FakeOwner owner;
    IMonitorObject* monitor;
};

struct AnswerCase {
    const char* name;
    ListAnswer answer;
    // What "Night" lists, in order.
    Names listed;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class SceneListAnswerTable : public SceneListAnswers, public ::testing::WithParamInterface<AnswerCase> {};

// Each odd answer still gives a whole scene list, and the load goes on to the layers.
TEST_P(SceneListAnswerTable, ListsWhatTheBuffersHold) {
    const AnswerCase& c = GetParam();
    LoadWith(c.answer);
    EXPECT_EQ(scriptedCalls, 2);
    std::string night;
    for (size_t i = 0; i < c.listed.size(); ++i) night += (i ? "," : "") + c.listed[i];
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Day", "Aaa,Bbb"}, {kScriptedScene, night}}));
    ASSERT_EQ(monitor->GetSceneCount(), 2);
    // Save writes no names and one empty name alike: a layer without a name tells them apart.
    const bool listsEmpty = std::find(c.listed.begin(), c.listed.end(), "") != c.listed.end();
    EXPECT_EQ(monitor->SceneHasLayer(1, kUnnamedLayer) != 0, listsEmpty) << "whether Night lists the empty text";
    EXPECT_EQ(LayerNames(*monitor), (Names{"Sky"})) << "the load stopped before the layers";
}

const AnswerCase kAnswerCases[] = {
    // Each buffer is cut at its last byte: 3 characters of 4-byte buffers.
    {"ItemsFilledToTheLastByte", {2, 4, 2, {std::string("Land"), std::string("Seas")}}, {"Lan", "Sea"}},
    {"ThreeItemsFilledToTheLastByte",
     {3, 3, 3, {std::string("abc"), std::string("def"), std::string("ghi")}},
     {"ab", "de", "gh"}},
    // The buffers are the ones "Day" just filled: each is zero-filled again first.
    {"ABufferLeftUnwrittenIsEmpty", {2, 4, 2, {std::nullopt, std::string("Ccc", 4)}}, {"", "Ccc"}},
    {"ANegativeCountIsAnEmptyList", {-1, 4, -1, {}}, {}},
    // Buffers of at least one byte: each holds the empty text.
    {"AnItemSizeBelowOneGivesOneByte", {2, -3, 2, {}}, {"", ""}},
    {"AnItemSizeOfZeroGivesOneByte", {2, 0, 2, {}}, {"", ""}},
    // The buffers are those the first count asked for: none.
    {"ASecondCountPastTheFirstIsCut", {0, 4, 1, {}}, {}},
    {"ASecondCountBelowTheFirstListsThatMany", {2, 4, 1, {std::string("One", 4), std::string("Two", 4)}}, {"One"}},
};

INSTANTIATE_TEST_SUITE_P(Answers, SceneListAnswerTable, ::testing::ValuesIn(kAnswerCases),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// A scene read from a negative count takes names afterwards like any other.
TEST_F(SceneListAnswers, ASceneReadFromANegativeCountTakesNamesLater) {
    const ListAnswer answer{-1, 4, -1, {}};
    LoadWith(answer);
    monitor->AddSceneLayer(1, "Moon");
    monitor->AddSceneLayer(1, std::string(100, 'm').c_str());
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Day", "Aaa,Bbb"}, {kScriptedScene, "Moon," + std::string(100, 'm')}}));
}

// A count and item size whose buffers no memory holds: the load stops at that list, without
// handing the file buffers for a second pass, and reads no layers after it.
TEST_F(SceneListAnswers, BuffersNoMemoryHoldsStopTheLoadBeforeTheSecondPass) {
#if defined(VORN_CASES_SANITIZER_ALLOCATOR)
    GTEST_SKIP() << "the sanitizer's allocator ends the process on a request of 2^51 bytes instead of answering null";
#else
    const ListAnswer answer{1 << 20, INT32_MAX, 1 << 20, {}};
    LoadWith(answer);
    EXPECT_EQ(scriptedCalls, 1) << "the second pass got buffers that were never allocated";
    EXPECT_EQ(LayerNames(*monitor), Names{});
#endif
}

}  // namespace

VORN_CASE_GROUP(kLoadSceneListAnswers, "load-scene-list-answers", 3, "SceneListAnswers:SceneListAnswerTable");

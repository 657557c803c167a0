// Load as a host sees it: the layers split from the numbered keys, the title with the company's
// name, the scenes of every file in order, the sizes given to the owner, the limits on layers and
// scene names, a second Load, and the whole sequence of calls to the host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/config_mocks.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/host_resources.h"

using hostkit::fakes::MemoryConfigFile;

namespace {

using cases::MonitorCase;
using ::testing::_;
using ::testing::InSequence;
using ::testing::Invoke;
using ::testing::IsNull;
using ::testing::NotNull;
using ::testing::Return;
using ::testing::StrEq;
using ::testing::StrictMock;

using Names = std::vector<std::string>;
using Scenes = std::vector<std::pair<std::string, std::string>>;

struct Key {
    const char* key;
    const char* value;
};

// Layers from the numbered keys, and the default scene "All" that lists them.
struct LayerCase {
    const char* label;
    std::vector<Key> monitorKeys;
    Names layers;
};

void PrintTo(const LayerCase& layerCase, std::ostream* out) { *out << layerCase.label; }

class LoadLayers : public MonitorCase, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LoadLayers, SplitsEachValueIntoLayers) {
    for (const Key& key : GetParam().monitorKeys) SetMonitorKey(key.key, key.value);
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(LayerNames(*monitor), GetParam().layers);
    std::string all;
    for (size_t i = 0; i < GetParam().layers.size(); ++i) all += (i ? "," : "") + GetParam().layers[i];
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"All", all}}));
    EXPECT_EQ(monitor->GetSceneCount(), 1);
}

const LayerCase kLayerCases[] = {
    {"NothingConfigured", {}, {"0", "1", "2", "3", "4", "5", "6", "7"}},
    {"TwoKeysFirstHoldsTwo", {{"layers", "2"}, {"layer1", "North,South"}}, {"North", "South", "1"}},
    {"QuotedComma", {{"layers", "1"}, {"layer1", "\"Red,Blue\",Green"}}, {"\"Red,Blue\"", "Green"}},
    {"EmptyBetween", {{"layers", "1"}, {"layer1", "Red,,Blue"}}, {"Red", "", "Blue"}},
    {"LeadingSeparator", {{"layers", "1"}, {"layer1", ",Red"}}, {"", "Red"}},
    {"TrailingSeparator", {{"layers", "1"}, {"layer1", "Red,"}}, {"Red"}},
    {"EmptyValue", {{"layers", "2"}, {"layer1", ""}}, {"1"}},
    {"SpacesKept", {{"layers", "1"}, {"layer1", "Red, Blue "}}, {"Red", " Blue "}},
    {"LayersZero", {{"layers", "0"}, {"layer1", "Red"}}, {}},
    {"LayersNegative", {{"layers", "-3"}}, {}},
    {"KeysPastLayersIgnored", {{"layers", "1"}, {"layer1", "Red"}, {"layer2", "Blue"}}, {"Red"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadLayers, ::testing::ValuesIn(kLayerCases),
                         [](const ::testing::TestParamInfo<LayerCase>& info) { return info.param.label; });

struct TitleCase {
    const char* label;
    std::string title;
    const char* company;  // null: no "CompanyName" key
    std::string expected;
};

void PrintTo(const TitleCase& titleCase, std::ostream* out) { *out << titleCase.label; }

class LoadTitle : public MonitorCase, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(LoadTitle, ReplacesThePlaceholderByTheCompanyName) {
    SetMonitorKey("title", GetParam().title);
    if (GetParam().company != nullptr) config.File().Set("constants", "CompanyName", GetParam().company);
    Load();
    EXPECT_EQ(std::string(monitor->GetTitle()), GetParam().expected);
}

const std::string k240(240, 't');
const std::string k255(255, 'c');

const TitleCase kTitleCases[] = {
    {"Replaced", "Welcome to %casname%", "Acme", "Welcome to Acme"},
    {"NoCompany", "Welcome to %casname%", nullptr, "Welcome to "},
    {"EmptyCompany", "%casname% Ltd", "", " Ltd"},
    {"CapitalsKept", "Welcome to %CASNAME%", "Acme", "Welcome to %CASNAME%"},
    {"TwoPlaceholders", "%casname% and %casname%", "Acme", "Acme and Acme"},
    {"CompanyHoldsPlaceholder", "%casname%!", "X%casname%Y", "X%casname%Y!"},
    {"NoPlaceholder", "Plain", "Acme", "Plain"},
    // A first byte above 0x7F (a negative char where char is signed) is text like any other.
    {"HighByteFirst", "\xE9t\xE9 %casname%", "Acme", "\xE9t\xE9 Acme"},
    {"ResultCutAt255", k240 + "%casname%", k255.c_str(), k240 + std::string(15, 'c')},
    {"TailCutAt255", "%casname%tail", k255.c_str(), k255},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadTitle, ::testing::ValuesIn(kTitleCases),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.label; });

class LoadMonitor : public MonitorCase {};

TEST_F(LoadMonitor, NothingConfigured) {
    EXPECT_EQ(Load(), 1);
    EXPECT_STREQ(monitor->GetTitle(), "");
    EXPECT_STREQ(monitor->GetTable(), "");
    EXPECT_EQ(monitor->GetLayerCount(), 8);
    EXPECT_EQ(monitor->GetSceneCount(), 1);
    EXPECT_STREQ(monitor->GetSceneName(0), "All");
    // No scene edit: the change report against the same configuration is empty.
    EXPECT_EQ(ChangeReportText(*monitor), "<null>");
}

// Titles whose replaced text has every length up to the field's 255 characters: each is whole,
// and the plug-in's blocks of every size hold the text and its NUL (a checking heap, or the
// allocator's own checks, would stop at a byte written past one).
TEST_F(LoadMonitor, ReplacedTitlesOfEveryLengthAreWhole) {
    config.File().Set("constants", "CompanyName", "Acme");
    // The stored title is cut to the field before the placeholder is replaced.
    for (size_t length = 0; length + 9 <= 255; ++length) {
        SetMonitorKey("title", std::string(length, 'x') + "%casname%");
        Load();
        ASSERT_EQ(std::string(monitor->GetTitle()), std::string(length, 'x') + "Acme") << length;
    }
}

TEST_F(LoadMonitor, ReadsTitleAndTable) {
    SetMonitorKey("title", "Plant");
    SetMonitorKey("table", "plant.bmp");
    Load();
    EXPECT_STREQ(monitor->GetTitle(), "Plant");
    EXPECT_STREQ(monitor->GetTable(), "plant.bmp");
}

TEST_F(LoadMonitor, SameSceneInTwoFilesGivesTwoScenes) {
    config.File(0).SetList("scenes", "Day", {"0"});
    config.AddFile().SetList("scenes", "Day", {"1", "2"});
    Load();
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Day", "0"}, {"Day", "1,2"}}));
}

TEST_F(LoadMonitor, ScenesComeInFileThenKeyOrder) {
    config.File(0).SetList("scenes", "Day", {"a"});
    config.File(0).SetList("scenes", "Night", {"b"});
    MemoryConfigFile& second = config.AddFile();
    second.SetList("scenes", "Dawn", {"c"});
    second.SetList("scenes", "Dusk", {});
    Load();
    EXPECT_EQ(monitor->GetSceneCount(), 4);
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Day", "a"}, {"Night", "b"}, {"Dawn", "c"}, {"Dusk", ""}}));
}

TEST_F(LoadMonitor, AnEmptySceneKeyIsSkipped) {
    config.File().SetList("scenes", "Day", {"a"});
    config.File().SetList("scenes", "", {"b"});
    config.File().SetList("scenes", "Night", {"c"});
    Load();
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Day", "a"}, {"Night", "c"}}));
}

TEST_F(LoadMonitor, FirstSceneNotAllGetsNoLayers) {
    config.File().SetList("scenes", "Main", {"Red"});
    config.File().SetList("scenes", "All", {});
    SetMonitorKey("layers", "2");
    Load();
    EXPECT_EQ(monitor->GetLayerCount(), 2);
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Main", "Red"}, {"All", ""}}));
}

TEST_F(LoadMonitor, ASceneWithAnEmptyListHasNoLayers) {
    config.File().Set("scenes", "Empty", "");
    Load();
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Empty", ""}}));
}

TEST_F(LoadMonitor, ConfiguredAllGetsOnlyTheLayersItLacks) {
    config.File().SetList("scenes", "all", {"2", "0"});
    SetMonitorKey("layers", "4");
    Load();
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"all", "2,0,1,3"}}));
}

TEST_F(LoadMonitor, ASecondLoadRebuildsTheScenes) {
    config.File().SetList("scenes", "Day", {"0"});
    config.File().SetList("scenes", "Night", {"1"});
    Load();
    monitor->AddScene("Extra");
    Load();
    EXPECT_EQ(monitor->GetSceneCount(), 2);
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Day", "0"}, {"Night", "1"}}));
}

TEST_F(LoadMonitor, ASecondLoadOfNothingKeepsOneAllScene) {
    Load();
    SetMonitorKey("layers", "2");
    Load();
    EXPECT_EQ(monitor->GetSceneCount(), 1);
    EXPECT_EQ(LayerNames(*monitor), (Names{"0", "1"}));
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"All", "0,1"}}));
}

TEST_F(LoadMonitor, ASecondLoadRewritesLayersFromIndexZero) {
    SetMonitorKey("layers", "3");
    Load();
    SetMonitorKey("layers", "1");
    SetMonitorKey("layer1", "Sea");
    Load();
    EXPECT_EQ(monitor->GetLayerCount(), 1);
    EXPECT_STREQ(monitor->GetLayerName(0), "Sea");
    // Names past the count stay where they were, as after RemoveLastLayer.
    EXPECT_STREQ(monitor->GetLayerName(2), "2");
}

// The most layers and scene names Load takes, and names far longer than usual.
class LoadLimits : public MonitorCase {};

TEST_F(LoadLimits, SceneLayerNamesAreKeptWhole) {
    const std::string longName(200, 'n');
    config.File().SetList("scenes", "Day", {longName, "b"});
    Load();
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Day", longName + ",b"}}));
}

TEST_F(LoadLimits, ASceneTakesAtMost256Names) {
    std::vector<std::string> items;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        items.push_back("n" + std::to_string(i));
        if (i < 256) expected += (i ? "," : "") + items.back();
    }
    config.File().SetList("scenes", "Day", items);
    Load();
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Day", expected}}));
}

// A configured first scene "All" that is full takes no more of the layers, and the load goes on.
TEST_F(LoadLimits, AFullConfiguredAllSceneTakesNoMoreLayers) {
    std::vector<std::string> items;
    for (int i = 0; i < 256; ++i) items.push_back("n" + std::to_string(i));
    config.File().SetList("scenes", "All", items);
    config.File().SetList("scenes", "Day", {"a"});
    SetMonitorKey("layers", "1");
    SetMonitorKey("layer1", "a,b,c");
    Load();
    EXPECT_EQ(LayerNames(*monitor), (Names{"a", "b", "c"}));
    std::string all;
    for (size_t i = 0; i < items.size(); ++i) all += (i ? "," : "") + items[i];
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"All", all}, {"Day", "a"}}));
}

TEST_F(LoadLimits, StopsAddingLayersAt256) {
    SetMonitorKey("layers", "300");
    SetMonitorKey("layer2", "a,b,c");
    Load();
    ASSERT_EQ(monitor->GetLayerCount(), 256);
    EXPECT_STREQ(monitor->GetLayerName(1), "a");
    EXPECT_STREQ(monitor->GetLayerName(3), "c");
    EXPECT_STREQ(monitor->GetLayerName(255), "253");
    EXPECT_STREQ(monitor->GetLayerName(256), "");
    const Scenes scenes = SavedScenes(*monitor);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].second.substr(scenes[0].second.size() - 8), ",252,253");
}

// The 256th layer comes in the middle of a key's value: the rest of that value is left out,
// and nothing stops the load (no trace).
// A store that records the keys LookupString is asked for.
class LookupRecordingConfig : public hostkit::fakes::MemoryConfig {
public:
    VBOOL VORN_CALL LookupString(const char* section, const char* key, char* buffer, int32_t size) override {
        lookups.push_back(key);
        return MemoryConfig::LookupString(section, key, buffer, size);
    }
    std::vector<std::string> lookups;
};

// Once the table is full no further layer key is read.
TEST(LoadLayerKeys, StopsAt256InTheMiddleOfAValue) {
    LookupRecordingConfig config;
    hostkit::fakes::FakeOwner owner(&config);
    const cases::OwnedMonitor monitor(cases::NewMonitor());
    ASSERT_NE(monitor, nullptr);
    monitor->SetOwner(&owner);
    std::vector<std::string> names;
    for (int i = 0; i < 128; ++i) names.push_back(std::string(1, static_cast<char>('a' + i % 26)));
    config.File().Set("monitor", "layers", "4");
    config.File().SetList("monitor", "layer1", std::vector<std::string>(names.begin(), names.begin() + 100));
    config.File().SetList("monitor", "layer2", names);
    config.File().SetList("monitor", "layer3", names);
    config.File().Set("monitor", "layer4", "late");
    validate::StartDebugMessages();
    monitor->Load(0);
    EXPECT_EQ(validate::DebugMessages(), "");
    ASSERT_EQ(monitor->GetLayerCount(), 256);
    EXPECT_EQ(std::string(monitor->GetLayerName(255)), names[27]);
    EXPECT_STREQ(monitor->GetLayerName(256), "");
    std::vector<std::string> layerKeys;
    for (const std::string& key : config.lookups) {
        if (key.compare(0, 5, "layer") == 0 && key != "layers") layerKeys.push_back(key);
    }
    EXPECT_EQ(layerKeys, (std::vector<std::string>{"layer1", "layer2", "layer3"}));
}

// A file whose list reads answer as its file does, then as `Misreport` changes them on the first
// pass (no buffers given) or the second.
using Misreport = void (*)(bool firstPass, int32_t* count, int32_t* itemSize);

template <Misreport misreport>
class MisreportingListFile : public hostkit::fakes::MemoryConfigFile {
public:
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        const VBOOL found = MemoryConfigFile::ReadList(items, section, key, count, itemSize);
        misreport(items == nullptr, count, itemSize);
        return found;
    }
};

template <Misreport misreport>
std::unique_ptr<hostkit::fakes::MemoryConfigFile> MakeMisreportingListFile() {
    return std::make_unique<MisreportingListFile<misreport>>();
}

// The second pass reports far more items than the first sized buffers for.
void GrowSecondCount(bool firstPass, int32_t* count, int32_t*) {
    if (!firstPass) *count += 1000;
}
// The first pass asks for more than any memory holds: INT32_MAX items of INT32_MAX bytes.
void AskTooMuch(bool firstPass, int32_t* count, int32_t* itemSize) {
    if (firstPass) *count = *itemSize = INT32_MAX;
}

// The scene takes only the items the first pass sized buffers for, and nothing is read past them.
TEST(LoadSceneLists, ASecondPassReportingMoreItemsIsCutToTheFirst) {
    hostkit::fakes::MemoryConfig config(&MakeMisreportingListFile<GrowSecondCount>);
    hostkit::fakes::FakeOwner owner(&config);
    const cases::OwnedMonitor monitor(cases::NewMonitor());
    ASSERT_NE(monitor, nullptr);
    monitor->SetOwner(&owner);
    config.File().SetList("scenes", "Day", {"a", "b", "c"});
    monitor->Load(0);
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"Day", "a,b,c"}}));
}

// No buffers can be had for such a list: the load stops there, with the scene it was reading,
// and the monitor goes on answering.
TEST(LoadSceneLists, AListNoMemoryHoldsStopsTheLoad) {
#if defined(VORN_CASES_SANITIZER_ALLOCATOR)
    GTEST_SKIP() << "the sanitizer's allocator ends the process on a request of INT32_MAX items of INT32_MAX bytes "
                    "instead of answering null";
#endif
    hostkit::fakes::MemoryConfig config(&MakeMisreportingListFile<AskTooMuch>);
    hostkit::fakes::FakeOwner owner(&config);
    const cases::OwnedMonitor monitor(cases::NewMonitor());
    ASSERT_NE(monitor, nullptr);
    monitor->SetOwner(&owner);
    config.File().SetList("scenes", "Day", {"a", "b", "c"});
    EXPECT_EQ(monitor->Load(0), 1);
    ASSERT_EQ(monitor->GetSceneCount(), 1);
    EXPECT_STREQ(monitor->GetSceneName(0), "Day");
}

// Load reads title and table anew: a key the store lacks leaves them empty, not as they were,
// so the change report right after Load finds no difference.
TEST_F(LoadMonitor, MissingKeysEmptyTitleAndTableSetBefore) {
    monitor->SetTitle("Old title");
    monitor->SetTable("old.bmp");
    Load();
    EXPECT_STREQ(monitor->GetTitle(), "");
    EXPECT_STREQ(monitor->GetTable(), "");
    EXPECT_EQ(ChangeReportText(*monitor), "<null>");
}

// The sizes Load gives the owner, from table images the probe defines.
class LoadImageSize : public MonitorCase {};

TEST_F(LoadImageSize, SetsTheDefaultSizeThenTheImageSize) {
    probe.DefineImage("plant.bmp", 320, 240, RECT{0, 0, 0, 0});
    SetMonitorKey("table", "plant.bmp");
    Load();
    EXPECT_EQ(owner.extents, (std::vector<std::pair<int32_t, int32_t>>{{800, 600}, {320, 240}}));
    EXPECT_EQ(monitor->GetWidth(), 320);
    EXPECT_EQ(monitor->GetHeight(), 240);
}

TEST_F(LoadImageSize, AnUnknownImageGivesItsOwnSize) {
    Load();
    EXPECT_EQ(owner.extents, (std::vector<std::pair<int32_t, int32_t>>{{800, 600}, {0, 0}}));
    EXPECT_EQ(monitor->GetWidth(), 0);
}

// The whole sequence of host calls for one file with one scene and one layer key.
TEST(LoadSequence, AsksTheStoreAfreshForEveryCallInOrder) {
    hostkit::objects::ControllerProbe probe;
    probe.DefineImage("", 640, 480, RECT{0, 0, 0, 0});
    StrictMock<MockObjectOwner> owner;
    StrictMock<MockCanvas> canvas;
    StrictMock<MockConfigStore> store;
    StrictMock<MockConfigFile> file;
    const cases::OwnedMonitor owned(cases::NewMonitor());
    ASSERT_NE(owned, nullptr);
    IMonitorObject& monitor = *owned;
    monitor.SetOwner(&owner);
    monitor.SetCanvas(&canvas);
    {
        InSequence sequence;
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, LookupString(StrEq("monitor"), StrEq("table"), StrEq(""), 256)).WillOnce(Return(0));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetString(StrEq("monitor"), StrEq("title"), StrEq(""), 256))
            .WillOnce(WriteText("Hi %casname%"));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, LookupString(StrEq("constants"), StrEq("CompanyName"), StrEq(""), 256))
            .WillOnce(WriteText("Acme"));
        EXPECT_CALL(canvas, InvalidateRect(RectIs(0, 0, 800, 600)));
        EXPECT_CALL(owner, SetExtent(800, 600));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetFileCount()).WillOnce(Return(1));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetFile(0)).WillOnce(Return(&file));
        EXPECT_CALL(file, EnumKey(StrEq("scenes"), 0, NotNull(), 256, IsNull(), 0))
            .WillOnce(Invoke([](const char*, int32_t, char* buffer, int32_t, void*, int32_t) {
                strcpy(buffer, "Day");
                return VBOOL{1};
            }));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetFile(0)).WillOnce(Return(&file));
        EXPECT_CALL(file, ReadList(IsNull(), StrEq("scenes"), StrEq("Day"), NotNull(), NotNull()))
            .WillOnce(Invoke([](char**, const char*, const char*, int32_t* count, int32_t* size) {
                EXPECT_EQ(*count, 0);
                EXPECT_EQ(*size, 0);
                *count = 2;
                *size = 5;
                return VBOOL{1};
            }));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetFile(0)).WillOnce(Return(&file));
        EXPECT_CALL(file, ReadList(NotNull(), StrEq("scenes"), StrEq("Day"), NotNull(), NotNull()))
            .WillOnce(Invoke([](char** items, const char*, const char*, int32_t* count, int32_t* size) {
                EXPECT_EQ(*count, 2);
                EXPECT_EQ(*size, 5);
                strcpy(items[0], "Land");
                strcpy(items[1], "Sea");
                return VBOOL{1};
            }));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetFile(0)).WillOnce(Return(&file));
        EXPECT_CALL(file, EnumKey(StrEq("scenes"), 1, NotNull(), 256, IsNull(), 0)).WillOnce(Return(0));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetFileCount()).WillOnce(Return(1));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, LookupInt(StrEq("monitor"), StrEq("layers"), 8)).WillOnce(Return(2));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, LookupString(StrEq("monitor"), StrEq("layer1"), StrEq("0"), 256))
            .WillOnce(WriteText("Land,Sea"));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, LookupString(StrEq("monitor"), StrEq("layer2"), StrEq("1"), 256)).WillOnce(Return(0));
        EXPECT_CALL(canvas, InvalidateRect(RectIs(0, 0, 640, 480)));
        EXPECT_CALL(owner, SetExtent(640, 480));
    }
    EXPECT_EQ(monitor.Load(0), 1);
    EXPECT_STREQ(monitor.GetTitle(), "Hi Acme");
    EXPECT_EQ(LayerNames(monitor), (Names{"Land", "Sea", "1"}));
    EXPECT_EQ(monitor.GetSceneCount(), 1);
    EXPECT_STREQ(monitor.GetSceneName(0), "Day");
    EXPECT_TRUE(monitor.SceneHasLayer(0, 0));
    EXPECT_TRUE(monitor.SceneHasLayer(0, 1));
    EXPECT_FALSE(monitor.SceneHasLayer(0, 2));
    probe.ClearImages();
}

}  // namespace

VORN_CASE_GROUP(kLoadMonitor, "load-layers-scenes-title", 2, "LoadLayers:LoadTitle:LoadMonitor");
VORN_CASE_GROUP(kLoadLimits, "load-limits", 3, "LoadLimits:LoadLayerKeys:LoadSceneLists");
VORN_CASE_GROUP(kLoadImageSize, "load-image-size", 2, "LoadImageSize:LoadSequence",
                validate::HostFolder::kCheckingController);

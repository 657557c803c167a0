// The monitor's two ways of comparing names, told apart by a Windows-1252 letter outside ASCII:
// layer names are equal when lstrcmpiA says so (which folds the case of accented letters too),
// while the title, the table name and the scene name "All" ignore the case of ASCII letters only.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"

namespace {

using cases::MonitorCase;
using Scenes = std::vector<std::pair<std::string, std::string>>;

// "Été" and "éTÉ" in Windows-1252: the same letters, every one in the other case.
const char kMixed[] = "\xC9t\xE9";
const char kSwapped[] = "\xE9T\xC9";

class NameComparison : public MonitorCase {
protected:
    void LoadOneLayer(const char* name) {
        SetMonitorKey("layers", "1");
        SetMonitorKey("layer1", name);
        Load();
    }
};

TEST_F(NameComparison, LstrcmpiAFoldsTheAccentedLettersOfBothBuilds) { EXPECT_EQ(lstrcmpiA(kMixed, kSwapped), 0); }

TEST_F(NameComparison, FindOrAddLayerFindsTheLayerInTheOtherCase) {
    LoadOneLayer(kMixed);
    EXPECT_EQ(monitor->FindOrAddLayer(kSwapped), 0);
    EXPECT_EQ(monitor->GetLayerCount(), 1);
}

TEST_F(NameComparison, SceneHasLayerMatchesTheOtherCase) {
    LoadOneLayer(kMixed);
    monitor->AddScene("Day");
    const int32_t scene = monitor->GetSceneCount() - 1;
    monitor->AddSceneLayer(scene, kSwapped);
    EXPECT_TRUE(monitor->SceneHasLayer(scene, 0));
}

TEST_F(NameComparison, ALayerRenamedToTheOtherCaseIsNoChange) {
    LoadOneLayer(kMixed);
    monitor->SetLayerName(0, kSwapped);
    EXPECT_EQ(ChangeReportText(*monitor), "<null>");
}

// A configured "All" that lists the layer in the other case does not take it a second time.
TEST_F(NameComparison, AConfiguredAllListingTheOtherCaseTakesTheLayerOnce) {
    config.File().SetList("scenes", "All", {kSwapped});
    LoadOneLayer(kMixed);
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{"All", kSwapped}}));
}

TEST_F(NameComparison, ATitleInTheOtherCaseIsAChange) {
    SetMonitorKey("title", kMixed);
    Load();
    monitor->SetTitle(kSwapped);
    EXPECT_EQ(ChangeReportText(*monitor), std::string("Title : ") + kMixed + " -> " + kSwapped + "\r\n");
}

TEST_F(NameComparison, ATableNameInTheOtherCaseIsAChange) {
    SetMonitorKey("table", kMixed);
    Load();
    monitor->SetTable(kSwapped);
    EXPECT_EQ(ChangeReportText(*monitor), std::string("Table : ") + kMixed + " -> " + kSwapped + "\r\n");
}

// "ÀLL" is not "All": a first scene of that name lists no layers, as any other first scene.
TEST_F(NameComparison, AFirstSceneNamedWithAnAccentedLetterIsNotAll) {
    const char name[] = "\xC0LL";
    config.File().SetList("scenes", name, {});
    LoadOneLayer("Track");
    EXPECT_EQ(SavedScenes(*monitor), (Scenes{{name, ""}}));
}

}  // namespace

VORN_CASE_GROUP(kNameComparison, "name-comparison", 2, "NameComparison");

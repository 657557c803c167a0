// A scene emptied and filled again, over and over: the blocks of its earlier names are freed
// with them, so the plug-in's heap stays as large as one filling needs.
#include <gtest/gtest.h>
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/host_resources.h"

namespace {

const int32_t kNamesPerFilling = 32;
const int kWarmUpFillings = 20;
const int kMeasuredFillings = 400;
// Far less than the measured fillings' names would hold if they stayed (400 x 32 blocks of at
// least 64 bytes, 800 KB), and room for what the heap keeps on its own.
const size_t kMostGrowth = 64 * 1024;

class SceneRefillMemory : public cases::MonitorCase {
protected:
    void Refill() {
        monitor->ClearSceneLayers(0);
        for (int32_t i = 0; i < kNamesPerFilling; ++i) monitor->AddSceneLayer(0, names[static_cast<size_t>(i)].c_str());
    }
    std::string names[kNamesPerFilling];
};

TEST_F(SceneRefillMemory, EmptyingASceneFreesItsNames) {
    for (int32_t i = 0; i < kNamesPerFilling; ++i) names[i] = "layer name " + std::to_string(i);
    monitor->AddScene("Day");
    for (int i = 0; i < kWarmUpFillings; ++i) Refill();
    const size_t before = validate::HeapBytesInUse();
    for (int i = 0; i < kMeasuredFillings; ++i) Refill();
    const size_t after = validate::HeapBytesInUse();
    EXPECT_LE(after, before + kMostGrowth) << "the heap grew from " << before << " to " << after << " bytes";
    std::string joined;
    for (int32_t i = 0; i < kNamesPerFilling; ++i) joined += (i ? "," : "") + names[i];
    EXPECT_EQ(SavedScenes(*monitor), (std::vector<std::pair<std::string, std::string>>{{"Day", joined}}));
}

}  // namespace

VORN_CASE_GROUP(kScenesRefillMemory, "scenes-refill-memory", 4, "SceneRefillMemory");

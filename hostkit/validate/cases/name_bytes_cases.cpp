// Names that differ in one byte, at every position of every length up to past the longest that
// a key is kept for in a compact record: each is another layer name, while the same name with
// one letter in the other case is the same one. The near names are asked right after a name
// stored just before them, so that the monitor meets them where it expects that earlier name's
// follower, and every text the monitor is given sits in zeroed bytes, so that a comparison that
// strays outside a name reads equal bytes on both sides and shows as a wrong answer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "vorn/vocabulary.h"

namespace {

using cases::MonitorCase;

// The layer that holds the base name throughout.
const int32_t kBaseLayer = VORN_MAX_LAYERS - 1;
// Zeroed bytes before and after each text handed to the monitor.
const size_t kPadding = 64;

// A copy of a text inside zeroed bytes, alive as long as the object.
class PaddedText {
public:
    explicit PaddedText(const std::string& text) : bytes_(kPadding + text.size() + 1 + kPadding, '\0') {
        text.copy(&bytes_[kPadding], text.size());
    }
    const char* get() const { return &bytes_[kPadding]; }

private:
    std::vector<char> bytes_;
};

// The base names of a length: lower-case letters from 'c' to 'v', each position's own, and the
// one letter 'c' repeated, whose windows of bytes look alike wherever they start. One step up or
// down stays a letter and never gives the same letter in the other case.
std::vector<std::string> BaseNames(size_t length) {
    std::string distinct;
    for (size_t i = 0; i < length; ++i) distinct += static_cast<char>('c' + (i * 7) % 20);
    return {distinct, std::string(length, 'c')};
}

std::string WithByte(std::string name, size_t at, int step) {
    name[at] = static_cast<char>(name[at] + step);
    return name;
}

std::string Upper(std::string name, size_t at) {
    name[at] = static_cast<char>(name[at] - 'a' + 'A');
    return name;
}

std::string Anchor(size_t i) { return "#" + std::to_string(i); }

struct NameLength {
    size_t length;
};

void PrintTo(const NameLength& c, std::ostream* out) { *out << "length " << c.length; }

std::vector<NameLength> Lengths() {
    std::vector<NameLength> lengths;
    for (size_t length = 1; length <= 40; ++length) lengths.push_back({length});
    return lengths;
}

// The monitor's calls this file makes, with every text in zeroed bytes.
void SetLayer(IMonitorObject& monitor, int32_t layer, const std::string& name) {
    monitor.SetLayerName(layer, PaddedText(name).get());
}
int32_t NewScene(IMonitorObject& monitor, const std::string& name) {
    monitor.AddScene(PaddedText(name).get());
    return monitor.GetSceneCount() - 1;
}
void AddSceneLayer(IMonitorObject& monitor, int32_t scene, const std::string& name) {
    monitor.AddSceneLayer(scene, PaddedText(name).get());
}

class NameBytes : public MonitorCase, public ::testing::WithParamInterface<NameLength> {
protected:
    cases::OwnedMonitor FreshMonitor() {
        cases::OwnedMonitor fresh(cases::NewMonitor());
        if (fresh != nullptr) fresh->SetOwner(&owner);
        return fresh;
    }
};

// For each near name of a base (one byte one step up or down): an anchor name and the near name
// stored as layers one after the other, then a scene listing the anchor and the base name: the
// scene shows the anchor's layer and the base's, never the near name's. Then the anchor and the
// base name are stored again, the base in the near name's layer, which the scene then shows.
TEST_P(NameBytes, ANearNameStoredAfterAnotherIsNotTheBaseAskedNext) {
    const size_t length = GetParam().length;
    for (const std::string& base : BaseNames(length)) {
        cases::OwnedMonitor fresh = FreshMonitor();
        ASSERT_NE(fresh, nullptr);
        IMonitorObject& m = *fresh;
        std::vector<std::string> nears;
        for (size_t at = 0; at < length; ++at) {
            for (int step : {1, -1}) nears.push_back(WithByte(base, at, step));
        }
        ASSERT_LE(2 * nears.size(), static_cast<size_t>(kBaseLayer));
        SetLayer(m, kBaseLayer, base);
        std::vector<int32_t> scenes;
        for (size_t i = 0; i < nears.size(); ++i) {
            const int32_t layer = static_cast<int32_t>(2 * i);
            SetLayer(m, layer, Anchor(i));
            SetLayer(m, layer + 1, nears[i]);
            const int32_t scene = NewScene(m, "Scene " + std::to_string(i));
            AddSceneLayer(m, scene, Anchor(i));
            AddSceneLayer(m, scene, base);
            scenes.push_back(scene);
            EXPECT_TRUE(m.SceneHasLayer(scene, layer)) << Anchor(i);
            EXPECT_TRUE(m.SceneHasLayer(scene, kBaseLayer)) << base;
            EXPECT_FALSE(m.SceneHasLayer(scene, layer + 1)) << "lists " << base << ", asked " << nears[i];
        }
        for (size_t i = 0; i < nears.size(); ++i) {
            const int32_t layer = static_cast<int32_t>(2 * i);
            SetLayer(m, layer, Anchor(i));
            SetLayer(m, layer + 1, base);
            EXPECT_TRUE(m.SceneHasLayer(scenes[i], layer + 1)) << "stored " << base << " after " << nears[i];
        }
    }
}

// The other way round, each on a new monitor, where the base name is new: the anchor and the base
// stored one after the other, then a scene listing the anchor and a near name does not show the
// base's layer; the anchor stored again and the near name in a third layer, the scene shows that.
TEST_P(NameBytes, ABaseStoredAfterAnotherIsNotANearNameAskedNext) {
    const size_t length = GetParam().length;
    for (const std::string& base : BaseNames(length)) {
        for (size_t at = 0; at < length; ++at) {
            cases::OwnedMonitor fresh = FreshMonitor();
            ASSERT_NE(fresh, nullptr);
            IMonitorObject& m = *fresh;
            const std::string nearName = WithByte(base, at, 1);
            SetLayer(m, 0, Anchor(0));
            SetLayer(m, 1, base);
            const int32_t scene = NewScene(m, "Scene");
            AddSceneLayer(m, scene, Anchor(0));
            AddSceneLayer(m, scene, nearName);
            EXPECT_FALSE(m.SceneHasLayer(scene, 1)) << "lists " << nearName << ", asked " << base;
            SetLayer(m, 0, Anchor(0));
            SetLayer(m, 2, nearName);
            EXPECT_TRUE(m.SceneHasLayer(scene, 2)) << "stored " << nearName << " after " << base;
        }
    }
}

// Each base name with one letter in upper case, at each position, is the base layer's name.
TEST_P(NameBytes, ANameWithOneLetterInTheOtherCaseIsTheSameName) {
    const size_t length = GetParam().length;
    for (const std::string& base : BaseNames(length)) {
        cases::OwnedMonitor fresh = FreshMonitor();
        ASSERT_NE(fresh, nullptr);
        IMonitorObject& m = *fresh;
        SetLayer(m, kBaseLayer, base);
        for (size_t at = 0; at < length; ++at) {
            const std::string other = Upper(base, at);
            const int32_t scene = NewScene(m, other);
            AddSceneLayer(m, scene, other);
            EXPECT_TRUE(m.SceneHasLayer(scene, kBaseLayer)) << "lists " << other << ", asked " << base;
            const int32_t layer = static_cast<int32_t>(at);
            SetLayer(m, layer, other);
            EXPECT_TRUE(m.SceneHasLayer(scene, layer)) << other;
        }
    }
}

// More distinct names than a monitor is likely to keep at hand: 48 scenes of 256 names each, then
// a layer named after one name of each of 256 scenes' lists, asked of every scene. A layer shows
// in the scene that lists its name and in no other, however long ago that name was last seen.
class ManyNames : public MonitorCase {};

const int32_t kManyScenes = 48;

std::string ManyName(int32_t scene, int32_t entry) {
    return "s" + std::to_string(scene) + " n" + std::to_string(entry);
}

TEST_F(ManyNames, EachLayerShowsInTheOneSceneThatListsItsName) {
    for (int32_t s = 0; s < kManyScenes; ++s) {
        const int32_t scene = NewScene(*monitor, "Scene " + std::to_string(s));
        ASSERT_EQ(scene, s);
        for (int32_t entry = 0; entry < VORN_MAX_SCENE_LAYERS; ++entry) AddSceneLayer(*monitor, s, ManyName(s, entry));
    }
    for (int32_t layer = 0; layer < VORN_MAX_LAYERS; ++layer) {
        SetLayer(*monitor, layer, ManyName(layer % kManyScenes, (layer * 37) % VORN_MAX_SCENE_LAYERS));
    }
    for (int32_t layer = 0; layer < VORN_MAX_LAYERS; ++layer) {
        for (int32_t s = 0; s < kManyScenes; ++s) {
            const bool lists = s == layer % kManyScenes;
            EXPECT_EQ(monitor->SceneHasLayer(s, layer), lists ? 1 : 0)
                << "scene " << s << ", layer " << layer << " " << monitor->GetLayerName(layer);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, NameBytes, ::testing::ValuesIn(Lengths()),
                         [](const ::testing::TestParamInfo<NameLength>& info) {
                             return "Length" + std::to_string(info.param.length);
                         });

}  // namespace

VORN_CASE_GROUP(kNameBytes, "name-bytes", 2, "NameBytes");
VORN_CASE_GROUP(kNameMany, "name-many", 3, "ManyNames");

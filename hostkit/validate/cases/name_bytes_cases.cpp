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

// `length` lower-case letters from 'c' to 'v', each position's own: one step up or down stays
// a letter and never gives the same letter in the other case.
std::string BaseName(size_t length) {
    std::string name;
    for (size_t i = 0; i < length; ++i) name += static_cast<char>('c' + (i * 7) % 20);
    return name;
}

std::string WithByte(std::string name, size_t at, int step) {
    name[at] = static_cast<char>(name[at] + step);
    return name;
}

std::string Upper(std::string name, size_t at) {
    name[at] = static_cast<char>(name[at] - 'a' + 'A');
    return name;
}

struct NameLength {
    size_t length;
};

void PrintTo(const NameLength& c, std::ostream* out) { *out << "length " << c.length; }

std::vector<NameLength> Lengths() {
    std::vector<NameLength> lengths;
    for (size_t length = 1; length <= 40; ++length) lengths.push_back({length});
    return lengths;
}

class NameBytes : public MonitorCase, public ::testing::WithParamInterface<NameLength> {
protected:
    void SetLayer(int32_t layer, const std::string& name) { monitor->SetLayerName(layer, PaddedText(name).get()); }
    int32_t NewScene(const std::string& name) {
        monitor->AddScene(PaddedText(name).get());
        return monitor->GetSceneCount() - 1;
    }
    void AddSceneLayer(int32_t scene, const std::string& name) {
        monitor->AddSceneLayer(scene, PaddedText(name).get());
    }
};

// For each near name: an anchor name and the near name stored as layers one after the other, then
// a scene listing the anchor and the base name: the scene shows the anchor's layer and the base's,
// never the near name's. Then the anchor and the base name are stored again, the base in the near
// name's layer, which the scene then shows.
TEST_P(NameBytes, ANameThatDiffersInOneByteIsAnotherName) {
    const size_t length = GetParam().length;
    const std::string base = BaseName(length);
    std::vector<std::string> near;
    for (size_t at = 0; at < length; ++at) {
        for (int step : {1, -1}) near.push_back(WithByte(base, at, step));
    }
    ASSERT_LE(2 * near.size(), static_cast<size_t>(kBaseLayer));
    SetLayer(kBaseLayer, base);
    std::vector<int32_t> scenes;
    for (size_t i = 0; i < near.size(); ++i) {
        const std::string anchor = "#" + std::to_string(i);
        const int32_t layer = static_cast<int32_t>(2 * i);
        SetLayer(layer, anchor);
        SetLayer(layer + 1, near[i]);
        const int32_t scene = NewScene("Scene " + std::to_string(i));
        AddSceneLayer(scene, anchor);
        AddSceneLayer(scene, base);
        scenes.push_back(scene);
        EXPECT_TRUE(monitor->SceneHasLayer(scene, layer)) << anchor;
        EXPECT_TRUE(monitor->SceneHasLayer(scene, kBaseLayer)) << base;
        EXPECT_FALSE(monitor->SceneHasLayer(scene, layer + 1)) << "lists " << base << ", asked " << near[i];
    }
    for (size_t i = 0; i < near.size(); ++i) {
        const int32_t layer = static_cast<int32_t>(2 * i);
        SetLayer(layer, "#" + std::to_string(i));
        SetLayer(layer + 1, base);
        EXPECT_TRUE(monitor->SceneHasLayer(scenes[i], layer + 1)) << "stored " << base << " after " << near[i];
    }
}

// The base name with one letter in upper case, at each position, is the base layer's name.
TEST_P(NameBytes, ANameWithOneLetterInTheOtherCaseIsTheSameName) {
    const size_t length = GetParam().length;
    const std::string base = BaseName(length);
    SetLayer(kBaseLayer, base);
    for (size_t at = 0; at < length; ++at) {
        const std::string other = Upper(base, at);
        const int32_t scene = NewScene(other);
        AddSceneLayer(scene, other);
        EXPECT_TRUE(monitor->SceneHasLayer(scene, kBaseLayer)) << "lists " << other << ", asked " << base;
        const int32_t layer = static_cast<int32_t>(at);
        SetLayer(layer, other);
        EXPECT_TRUE(monitor->SceneHasLayer(scene, layer)) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, NameBytes, ::testing::ValuesIn(Lengths()),
                         [](const ::testing::TestParamInfo<NameLength>& info) {
                             return "Length" + std::to_string(info.param.length);
                         });

}  // namespace

VORN_CASE_GROUP(kNameBytes, "name-bytes", 2, "NameBytes");

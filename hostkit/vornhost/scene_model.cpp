#include "hostkit/vornhost/scene_model.h"

#include <string.h>

#include <utility>

#include "hostkit/config_values.h"
#include "hostkit/monitor_reading.h"
#include "hostkit/vornhost/name_rules.h"

namespace {

const char kScenesSection[] = "scenes";
const char kDefaultScene[] = "All";

// A scene's names as the monitor's Load reads them: the list of the key's first value, split as
// the store's ReadList splits it, at most 256 names of at most 63 characters.
std::vector<std::string> ReadList(const hostkit::IniFile& file, const std::string& key, int* cutNames) {
    const std::string* value = file.FindValue(kScenesSection, key);
    if (value == nullptr) return {};
    std::vector<std::string> names = hostkit::SplitList(*value);
    if (names.size() > static_cast<size_t>(kMaxSceneNames)) names.resize(static_cast<size_t>(kMaxSceneNames));
    for (std::string& name : names) {
        if (name.size() <= kMaxLayerNameLength) continue;
        ++*cutNames;
        name.resize(kMaxLayerNameLength);
    }
    return names;
}

// The scene keys as the monitor enumerates them: each cut to its 256-byte buffer, empty ones left out.
void ReadFileScenes(const hostkit::IniFile& file, int fileIndex, std::vector<SceneEntry>* scenes) {
    for (size_t j = 0; j < file.KeyCount(kScenesSection); ++j) {
        const std::string key = hostkit::MonitorText(file.KeyAt(kScenesSection, j)->key);
        if (key.empty()) continue;
        SceneEntry scene{key, {}, fileIndex, 0};
        scene.names = ReadList(file, key, &scene.cutNames);
        scenes->push_back(std::move(scene));
    }
}

// Whether the monitor holds the scenes as read, each listing the same layers. Names are compared
// by their classes, so that the check stays linear in the size of the scene table.
bool Agrees(IMonitorObject& monitor, const std::vector<SceneEntry>& scenes) {
    if (monitor.GetSceneCount() != static_cast<int32_t>(scenes.size())) return false;
    LayerNameClasses classes;
    std::vector<int> layers;
    for (int32_t layer = 0; layer < monitor.GetLayerCount(); ++layer) {
        layers.push_back(classes.Of(monitor.GetLayerName(layer)));
    }
    // Which classes the scene at hand lists: set for its names, and cleared again after it.
    std::vector<bool> listedClasses;
    for (size_t s = 0; s < scenes.size(); ++s) {
        const int32_t scene = static_cast<int32_t>(s);
        if (scenes[s].name != monitor.GetSceneName(scene)) return false;
        std::vector<int> named;
        for (const std::string& name : scenes[s].names) named.push_back(classes.Of(name));
        for (int number : named) {
            if (static_cast<size_t>(number) >= listedClasses.size()) listedClasses.resize(number + 1u, false);
            listedClasses[static_cast<size_t>(number)] = true;
        }
        bool agrees = true;
        for (int32_t layer = 0; layer < monitor.GetLayerCount() && agrees; ++layer) {
            const int number = layers[static_cast<size_t>(layer)];
            const bool listed =
                static_cast<size_t>(number) < listedClasses.size() && listedClasses[static_cast<size_t>(number)];
            agrees = listed == (monitor.SceneHasLayer(scene, layer) != 0);
        }
        for (int number : named) listedClasses[static_cast<size_t>(number)] = false;
        if (!agrees) return false;
    }
    return true;
}

}  // namespace

bool SceneLists(const SceneEntry& scene, const std::string& layerName) {
    for (const std::string& name : scene.names) {
        if (SameLayerName(name, layerName)) return true;
    }
    return false;
}

bool ReadSceneModel(hostkit::IniStore& store, IMonitorObject& monitor, std::vector<SceneEntry>* scenes,
                    std::string* error) {
    scenes->clear();
    for (int i = 0; i < store.FileCount(); ++i) ReadFileScenes(store.File(i), i, scenes);
    if (scenes->empty()) scenes->push_back(SceneEntry{kDefaultScene, {}, kNoFile, 0});
    if (SameSceneName(scenes->front().name, kDefaultScene)) {
        for (int32_t layer = 0; layer < monitor.GetLayerCount(); ++layer) {
            std::vector<std::string>& names = scenes->front().names;
            if (static_cast<int>(names.size()) < kMaxSceneNames) names.push_back(monitor.GetLayerName(layer));
        }
    }
    if (Agrees(monitor, *scenes)) return true;
    *error = "the monitor's scenes differ from those in the configuration; no edit is safe";
    return false;
}

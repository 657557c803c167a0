#include "hostkit/vornhost/scene_model.h"

#include <string.h>

#include <utility>

#include "hostkit/vornhost/name_rules.h"

namespace {

const char kScenesSection[] = "scenes";
const char kDefaultScene[] = "All";
// The buffer a key name is read into, as the monitor reads it.
const int32_t kKeyBufferSize = 256;

std::vector<std::string> ReadList(IConfigFile& file, const char* key, int* cutNames) {
    int32_t count = 0;
    int32_t itemSize = 0;
    file.ReadList(nullptr, kScenesSection, key, &count, &itemSize);
    if (count <= 0 || itemSize <= 0) return {};
    // One block for all items, each at its own place.
    std::vector<char> buffer(static_cast<size_t>(count) * static_cast<size_t>(itemSize));
    std::vector<char*> items;
    for (int32_t i = 0; i < count; ++i)
        items.push_back(&buffer[static_cast<size_t>(i) * static_cast<size_t>(itemSize)]);
    file.ReadList(items.data(), kScenesSection, key, &count, &itemSize);
    std::vector<std::string> names;
    // A scene holds at most 256 names, each in a 64-byte block.
    const int32_t kept = count < kMaxSceneNames ? count : kMaxSceneNames;
    names.reserve(static_cast<size_t>(kept > 0 ? kept : 0));
    for (int32_t i = 0; i < kept; ++i) {
        const size_t length = strlen(items[static_cast<size_t>(i)]);
        if (length > kMaxLayerNameLength) ++*cutNames;
        names.emplace_back(items[static_cast<size_t>(i)], length < kMaxLayerNameLength ? length : kMaxLayerNameLength);
    }
    return names;
}

void ReadFileScenes(IConfigFile& file, int fileIndex, std::vector<SceneEntry>* scenes) {
    char key[kKeyBufferSize];
    for (int32_t j = 0; file.EnumKey(kScenesSection, j, key, sizeof key, nullptr, 0); ++j) {
        if (key[0] == '\0') continue;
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

bool ReadSceneModel(IConfigStore& store, IMonitorObject& monitor, std::vector<SceneEntry>* scenes, std::string* error) {
    scenes->clear();
    for (int32_t i = 0; i < store.GetFileCount(); ++i) ReadFileScenes(*store.GetFile(i), i, scenes);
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

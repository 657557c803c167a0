/*
 * Writes a configuration in which each scene lists all the layers, loads it into a plug-in
 * monitor, and counts the same scene-by-layer table through that monitor and through a plain
 * model. FillSceneConfig must run before either side reads the configuration. Since each scene
 * lists each layer, a right count is scenes times layers, which makes the two sides easy to check
 * against each other.
 */
#include "bench/scene_workload.h"

#include <stdio.h>
#include <string.h>

#include "vorn/vocabulary.h"

using hostkit::fakes::MemoryConfig;
using hostkit::fakes::MemoryConfigFile;

namespace {

std::string LayerName(int32_t layer) {
    char name[32];
    snprintf(name, sizeof name, "Layer %d", layer);
    return name;
}

std::string UpperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// The plain model folds ASCII letters, which is all the benchmark's names hold.
std::string Folded(const char* text) {
    std::string folded = text;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace

void FillSceneConfig(MemoryConfig& config, int32_t scenes, int32_t layers) {
    MemoryConfigFile& file = config.File();
    file.Set(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, std::to_string(layers));
    std::vector<std::string> sceneLayers;
    for (int32_t i = 0; i < layers; ++i) {
        // Keys count from 1 but names from 0: with 256 layers the last key ends in 256 and holds
        // "Layer 255", which the scenes list as "LAYER 255".
        file.Set(VORN_SECTION_MONITOR, VORN_LAYER_KEY_PREFIX + std::to_string(i + 1), LayerName(i));
        sceneLayers.push_back(UpperCase(LayerName(i)));
    }
    for (int32_t i = 0; i < scenes; ++i) file.SetList(VORN_SECTION_SCENES, "Scene " + std::to_string(i), sceneLayers);
}

// The owner takes the address of config_, so config_ must stay declared before owner_.
HostedMonitor::HostedMonitor(int32_t scenes, int32_t layers) : owner_(&config_) {
    FillSceneConfig(config_, scenes, layers);
    monitor_ = library_.Create();
    if (monitor_ == nullptr) return;
    monitor_->SetOwner(&owner_);
    monitor_->Load(0);
}

// Runs before the members are destroyed, so library_ still exists when the monitor is killed.
HostedMonitor::~HostedMonitor() {
    if (monitor_ != nullptr) library_.Kill(monitor_);
}

int64_t CountSceneTable(IMonitorObject* monitor) {
    int64_t marked = 0;
    const int32_t scenes = monitor->GetSceneCount();
    const int32_t layers = monitor->GetLayerCount();
    for (int32_t scene = 0; scene < scenes; ++scene) {
        for (int32_t layer = 0; layer < layers; ++layer) marked += monitor->SceneHasLayer(scene, layer) ? 1 : 0;
    }
    return marked;
}

int64_t SumSceneNames(IMonitorObject* monitor) {
    int64_t length = 0;
    const int32_t scenes = monitor->GetSceneCount();
    for (int32_t scene = 0; scene < scenes; ++scene)
        length += static_cast<int64_t>(strlen(monitor->GetSceneName(scene)));
    return length;
}

PlainSceneModel::PlainSceneModel(const MemoryConfigFile& file) {
    // std::stoi throws when the layer count is missing or not a number, so the configuration must
    // be filled first.
    const int layers = std::stoi(file.Get(VORN_SECTION_MONITOR, VORN_KEY_LAYERS));
    for (int layer = 0; layer < layers; ++layer) {
        layers_.push_back(
            Folded(file.Get(VORN_SECTION_MONITOR, VORN_LAYER_KEY_PREFIX + std::to_string(layer + 1)).c_str()));
    }
    for (const std::string& key : file.Keys(VORN_SECTION_SCENES)) {
        std::unordered_set<std::string> names;
        // The set keeps one copy of a name, so a layer listed twice in a scene still counts as one
        // marked cell.
        for (const std::string& item : file.Items(VORN_SECTION_SCENES, key)) names.insert(Folded(item.c_str()));
        scenes_.push_back(std::move(names));
    }
}

int64_t PlainSceneModel::CountSceneTable() const {
    int64_t marked = 0;
    for (const auto& scene : scenes_) {
        for (const std::string& layer : layers_) marked += scene.count(layer) ? 1 : 0;
    }
    return marked;
}

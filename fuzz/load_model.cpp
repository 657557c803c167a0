/*
 * Predicts what a monitor holds after Load by asking the in-memory configuration for the same keys
 * and applying the same cuts, defaults and limits. ModelOfLoad is the entry: it reads the table
 * name and title, then the layers, and hands the layers to ModelScenes, which may add them to the
 * first scene. SavedForm and Joined then flatten the scenes to pairs of texts, the form in which
 * the harness compares them with the monitor's.
 */
#include "fuzz/load_model.h"

#include <string.h>

#include "hostkit/ini/config_values.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/name_rules.h"
#include "vorn/vocabulary.h"

using hostkit::fakes::MemoryConfig;
using hostkit::fakes::MemoryConfigFile;

namespace {

const size_t kTextCapacity = VORN_TEXT_CAPACITY;
const size_t kLastTextIndex = kTextCapacity - 1;
const size_t kLayerLimit = VORN_MAX_LAYERS;
const size_t kSceneLayerLimit = VORN_MAX_SCENE_LAYERS;

// A store read into the monitor's 256-byte buffer: the default when the key is absent, the
// text up to its first NUL otherwise.
std::string StoredText(MemoryConfig& config, const char* section, const char* key, const std::string& fallback) {
    char buffer[kTextCapacity] = {};
    // The copy is not bounded, so a fallback must fit the buffer with its NUL; the callers pass an
    // empty text or a short number.
    memcpy(buffer, fallback.c_str(), fallback.size() + 1);
    config.LookupString(section, key, buffer, static_cast<int32_t>(sizeof buffer));
    buffer[kLastTextIndex] = '\0';
    return buffer;
}

std::vector<std::string> ModelLayers(MemoryConfig& config) {
    std::vector<std::string> layers;
    const int32_t keys = config.LookupInt(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, VORN_DEFAULT_LAYER_KEYS);
    for (int32_t i = 0; i < keys && layers.size() < kLayerLimit; ++i) {
        const std::string key = VORN_LAYER_KEY_PREFIX + std::to_string(i + 1);
        // Key numbers start at 1 but default names at 0: with i = 2 the key numbered 3 is read,
        // and when it is absent the layer is named "2".
        const std::string value = StoredText(config, VORN_SECTION_MONITOR, key.c_str(), std::to_string(i));
        for (const std::string& name : hostkit::ini::SplitList(value)) {
            if (layers.size() == kLayerLimit) break;
            layers.push_back(name);
        }
    }
    return layers;
}

std::string UpToNul(const std::string& text) { return std::string(text.c_str()); }

// The scenes of every file in order, each with the items of the list that its (possibly cut)
// name finds in that file; then the layers that a first scene "All" receives. A configured
// "All" takes only the layers it does not list yet.
std::vector<SceneModel> ModelScenes(MemoryConfig& config, const std::vector<std::string>& layers) {
    std::vector<SceneModel> scenes;
    for (int file = 0; file < config.FileCount(); ++file) {
        MemoryConfigFile& source = config.File(file);
        for (const std::string& key : source.Keys(VORN_SECTION_SCENES)) {
            // A 300-byte key becomes a 255-byte name, and the list is then looked up under that
            // shorter name, so the scene may end up without layers.
            SceneModel scene{UpToNul(key.substr(0, kLastTextIndex)), {}};
            if (scene.name.empty()) continue;
            if (source.Has(VORN_SECTION_SCENES, scene.name)) {
                for (const std::string& item : source.Items(VORN_SECTION_SCENES, scene.name)) {
                    if (scene.layers.size() < kSceneLayerLimit) scene.layers.push_back(UpToNul(item));
                }
            }
            scenes.push_back(scene);
        }
    }
    // Taken before the default scene is added, as only a configured scene skips listed layers:
    // layers A, A both go into the default scene, but a configured one without A gets it once.
    const bool configuredAll = !scenes.empty() && IsAllScene(scenes.front().name);
    if (scenes.empty()) scenes.push_back(SceneModel{VORN_SCENE_ALL, {}});
    if (!IsAllScene(scenes.front().name)) return scenes;
    std::vector<std::string>& all = scenes.front().layers;
    for (const std::string& layer : layers) {
        const bool listed = configuredAll && ListsName(all, layer);
        if (!listed && all.size() < kSceneLayerLimit) all.push_back(layer);
    }
    return scenes;
}

}  // namespace

bool IsAllScene(const std::string& name) { return hostkit::model::IsAllScene(name); }

bool ListsName(const std::vector<std::string>& names, const std::string& name) {
    return hostkit::model::ListsLayerName(names, name);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    // Names are joined unquoted, so the one name "a,b" and the two names "a" and "b" give the same
    // text.
    for (size_t i = 0; i < names.size(); ++i) joined += (i ? "," : "") + names[i];
    return joined;
}

std::vector<std::pair<std::string, std::string>> SavedForm(const std::vector<SceneModel>& scenes) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const SceneModel& scene : scenes) saved.emplace_back(scene.name, Joined(scene.layers));
    return saved;
}

LoadModel ModelOfLoad(MemoryConfig& config) {
    LoadModel model;
    model.table = StoredText(config, VORN_SECTION_MONITOR, VORN_KEY_TABLE, "");
    char title[kTextCapacity] = {};
    config.GetString(VORN_SECTION_MONITOR, VORN_KEY_TITLE, title, static_cast<int32_t>(sizeof title));
    title[kLastTextIndex] = '\0';
    model.title =
        hostkit::model::SubstitutedTitle(title, StoredText(config, VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, ""));
    model.layers = ModelLayers(config);
    model.scenes = ModelScenes(config, model.layers);
    return model;
}

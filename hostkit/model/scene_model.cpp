#include "hostkit/model/scene_model.h"

#include <algorithm>
#include <utility>

#include "hostkit/ini/config_values.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/name_rules.h"
#include "vorn/vocabulary.h"

namespace hostkit::model {

namespace {

// Reads each scene's names as the monitor's Load reads them (the list of the key's first value,
// split as the store's ReadList splits it, at most 256 names, each whole), and
// checks each scene against the monitor as it goes. Names are compared by their classes, so
// that the whole check stays linear in the size of the scene table.
class SceneReader {
public:
    SceneReader(IMonitorObject& monitor, NameLists lists, std::vector<SceneEntry>* scenes)
        : monitor_(monitor), lists_(lists), scenes_(*scenes) {
        for (int32_t layer = 0; layer < monitor.GetLayerCount(); ++layer) {
            const int number = classes_.Of(monitor.GetLayerName(layer));
            layerClasses_.push_back(number);
            Mark(&isLayer_, number);
        }
    }

    // Reads the scene, with the names of `list` (none when empty), and checks it against the
    // monitor's scene of the same index. False once a scene disagrees.
    bool Add(SceneEntry scene, std::string_view list) {
        size_t count = 0;
        const char* text = list.data();
        // Reserved whole: grown by doubling, the lists of a large table would take twice their room.
        if (lists_ == NameLists::kKeep) {
            scene.names.reserve(std::min(kMonitorMaxSceneNames, hostkit::ini::CountListItems(list)), list.size());
        }
        hostkit::ini::ForEachListItem(list, [&](size_t start, size_t length) {
            if (count >= kMonitorMaxSceneNames) return;
            ++count;
            const int number = classes_.Of(text + start, length);
            if (!IsSet(isLayer_, number)) scene.unknownNames.emplace_back(text + start, length);
            if (lists_ == NameLists::kKeep) scene.names.push_back(std::string_view(text + start, length));
            List(number);
        });
        // Load gives a first scene "All" every layer, up to the names a scene holds; a configured
        // one only the layers it does not list yet, so that loading what a save wrote gives it
        // back unchanged (the default scene gets every layer, a repeated name as often as it comes).
        if (scenes_.empty() && IsAllScene(scene.name)) {
            const bool configured = scene.file != kNoFile;
            for (int32_t layer = 0; layer < monitor_.GetLayerCount() && count < kMonitorMaxSceneNames; ++layer) {
                const int number = layerClasses_[static_cast<size_t>(layer)];
                if (configured && IsSet(listedClasses_, number)) continue;
                if (lists_ == NameLists::kKeep) scene.names.push_back(monitor_.GetLayerName(layer));
                List(number);
                ++count;
            }
        }
        const bool agrees = Agrees(scene.name);
        for (int number : listed_) listedClasses_[static_cast<size_t>(number)] = 0;
        listed_.clear();
        scenes_.push_back(std::move(scene));
        return agrees;
    }

    // Whether the monitor holds as many scenes as were read.
    bool AgreesInCount() const { return monitor_.GetSceneCount() == static_cast<int32_t>(scenes_.size()); }

private:
    static void Mark(std::vector<char>* set, int number) {
        if (static_cast<size_t>(number) >= set->size()) set->resize(static_cast<size_t>(number) + 1u, 0);
        (*set)[static_cast<size_t>(number)] = 1;
    }
    static bool IsSet(const std::vector<char>& set, int number) {
        return static_cast<size_t>(number) < set.size() && set[static_cast<size_t>(number)] != 0;
    }

    void List(int number) {
        Mark(&listedClasses_, number);
        listed_.push_back(number);
    }

    // Whether the monitor's scene at the index being read has the name, and lists exactly the
    // layers whose classes the scene's names have.
    bool Agrees(const std::string& name) {
        const int32_t scene = static_cast<int32_t>(scenes_.size());
        if (scene >= monitor_.GetSceneCount() || name != monitor_.GetSceneName(scene)) return false;
        const int32_t layers = static_cast<int32_t>(layerClasses_.size());
        for (int32_t layer = 0; layer < layers; ++layer) {
            const bool listed = IsSet(listedClasses_, layerClasses_[static_cast<size_t>(layer)]);
            if (listed != (monitor_.SceneHasLayer(scene, layer) != 0)) return false;
        }
        return true;
    }

    IMonitorObject& monitor_;
    const NameLists lists_;
    std::vector<SceneEntry>& scenes_;
    LayerNameClasses classes_;
    std::vector<int> layerClasses_;
    std::vector<char> isLayer_;
    // The classes the scene being read lists (set), and which were set, to clear them after it.
    std::vector<char> listedClasses_;
    std::vector<int> listed_;
};

// The scene keys as the monitor enumerates them: each cut to its 256-byte buffer, empty ones left out.
bool ReadFileScenes(const hostkit::ini::IniFile& file, int fileIndex, SceneReader* reader) {
    for (size_t j = 0; j < file.KeyCount(VORN_SECTION_SCENES); ++j) {
        const std::string key = MonitorText(file.KeyAt(VORN_SECTION_SCENES, j)->key);
        if (key.empty()) continue;
        std::string_view list;
        file.FindValue(VORN_SECTION_SCENES, key, &list);
        if (!reader->Add(SceneEntry{key, {}, fileIndex, {}}, list)) return false;
    }
    return true;
}

}  // namespace

bool SceneLists(const SceneEntry& scene, const std::string& layerName) {
    return ListsLayerName(scene.names, layerName);
}

bool ReadSceneModel(hostkit::ini::IniStore& store, IMonitorObject& monitor, NameLists lists,
                    std::vector<SceneEntry>* scenes, std::string* error) {
    scenes->clear();
    size_t keys = 1;
    for (int i = 0; i < store.FileCount(); ++i) keys += store.File(i).KeyCount(VORN_SECTION_SCENES);
    scenes->reserve(keys);
    SceneReader reader(monitor, lists, scenes);
    bool agrees = true;
    for (int i = 0; i < store.FileCount() && agrees; ++i) agrees = ReadFileScenes(store.File(i), i, &reader);
    if (agrees && scenes->empty()) agrees = reader.Add(SceneEntry{VORN_SCENE_ALL, {}, kNoFile, {}}, {});
    if (agrees && reader.AgreesInCount()) return true;
    *error = "the monitor's scenes differ from those in the configuration; no edit is safe";
    return false;
}

}  // namespace hostkit::model

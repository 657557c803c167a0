#include "hostkit/model/save_proof.h"

#include <map>
#include <memory>
#include <set>

#include "hostkit/ini/config_values.h"
#include "hostkit/ini/ini_editor.h"
#include "hostkit/model/monitor_reading.h"
#include "vorn/vocabulary.h"

namespace hostkit::model {

namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string Text(const char* text) { return text != nullptr ? text : ""; }

// The first index at which two lists of names differ, as words, or empty. `what` names an item
// ("the layer"): "the layer at index 2 reads 'X' instead of 'Y'", "the layer count reads 3 instead of 2".
std::string ListDifference(const std::string& what, const std::vector<std::string>& intended,
                           const std::vector<std::string>& read) {
    for (size_t i = 0; i < intended.size() && i < read.size(); ++i) {
        if (intended[i] != read[i]) {
            return what + " at index " + std::to_string(i) + " reads " + Quoted(read[i]) + " instead of " +
                   Quoted(intended[i]);
        }
    }
    if (intended.size() == read.size()) return std::string();
    return what + " count reads " + std::to_string(read.size()) + " instead of " + std::to_string(intended.size());
}

// The scene names (as the configuration's keys compare) whose scene an edit adds, removes or
// changes, and the default scene.
std::set<std::string> ChangedScenes(const std::vector<SceneEntry>& before, const std::vector<SceneEntry>& after) {
    std::map<std::string, const SceneEntry*> old;
    for (const SceneEntry& scene : before) old.emplace(ini::IniName(scene.name), &scene);
    std::set<std::string> changed;
    std::set<std::string> present;
    for (const SceneEntry& scene : after) {
        const std::string name = ini::IniName(scene.name);
        present.insert(name);
        const auto found = old.find(name);
        // The monitor's default scene, which no file holds, is written out when other scenes are.
        if (found == old.end() || found->second->file == kNoFile || found->second->names != scene.names)
            changed.insert(name);
    }
    for (const auto& [name, scene] : old) {
        if (present.count(name) == 0) changed.insert(name);
    }
    return changed;
}

}  // namespace

MonitorState ReadMonitorState(IMonitorObject& monitor) {
    MonitorState state;
    state.title = Text(monitor.GetTitle());
    state.table = Text(monitor.GetTable());
    const int32_t layers = monitor.GetLayerCount();
    for (int32_t layer = 0; layer < layers; ++layer) state.layers.push_back(Text(monitor.GetLayerName(layer)));
    for (int32_t scene = 0; scene < monitor.GetSceneCount(); ++scene) {
        SceneState entry{Text(monitor.GetSceneName(scene)), std::vector<bool>(static_cast<size_t>(layers))};
        for (int32_t layer = 0; layer < layers; ++layer)
            entry.layers[static_cast<size_t>(layer)] = monitor.SceneHasLayer(scene, layer) != 0;
        state.scenes.push_back(std::move(entry));
    }
    return state;
}

std::string StateDifference(const MonitorState& intended, const MonitorState& read) {
    if (intended.title != read.title)
        return "the title reads " + Quoted(read.title) + " instead of " + Quoted(intended.title);
    if (intended.table != read.table)
        return "the table name reads " + Quoted(read.table) + " instead of " + Quoted(intended.table);
    std::string difference = ListDifference("the layer", intended.layers, read.layers);
    if (!difference.empty()) return difference;
    for (size_t i = 0; i < intended.scenes.size() && i < read.scenes.size(); ++i) {
        const SceneState& want = intended.scenes[i];
        const SceneState& got = read.scenes[i];
        if (want.name != got.name)
            return "scene " + std::to_string(i) + " reads " + Quoted(got.name) + " instead of " + Quoted(want.name);
        for (size_t layer = 0; layer < want.layers.size(); ++layer) {
            if (want.layers[layer] == got.layers[layer]) continue;
            return "scene " + Quoted(want.name) + (got.layers[layer] ? " shows" : " does not show") + " layer " +
                   Quoted(intended.layers[layer]);
        }
    }
    if (intended.scenes.size() == read.scenes.size()) return std::string();
    return "the scenes read " + std::to_string(read.scenes.size()) + " instead of " +
           std::to_string(intended.scenes.size());
}

std::string ScenesDifference(const std::vector<SceneEntry>& intended, const std::vector<SceneEntry>& read) {
    for (size_t i = 0; i < intended.size() && i < read.size(); ++i) {
        if (intended[i].name != read[i].name)
            return "scene " + std::to_string(i) + " reads " + Quoted(read[i].name) + " instead of " +
                   Quoted(intended[i].name);
        if (intended[i].names == read[i].names) continue;
        const std::string difference = ListDifference("the name", intended[i].names.Names(), read[i].names.Names());
        if (!difference.empty()) return "in scene " + Quoted(intended[i].name) + ", " + difference;
    }
    if (intended.size() == read.size()) return std::string();
    return "the scenes read " + std::to_string(read.size()) + " instead of " + std::to_string(intended.size());
}

std::string ReadingDifference(const ini::IniStore& store, const MonitorState& intended) {
    const ConfigLookup lookup = [&store](const std::string& section, const std::string& key, std::string* value) {
        return store.Lookup(section, key, value);
    };
    std::string stored;
    std::string company;
    store.File(0).Find(VORN_SECTION_MONITOR, VORN_KEY_TITLE, &stored);
    store.Lookup(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, &company);
    const std::string title = SubstitutedTitle(stored, company);
    if (title != intended.title) return "the title reads " + Quoted(title) + " instead of " + Quoted(intended.title);
    return ListDifference("the layer", intended.layers, HeldLayerNames(ReadLayerKeys(lookup)));
}

std::vector<size_t> SavedSceneOrder(const std::vector<SceneEntry>& scenes) {
    std::vector<size_t> order;
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].file <= 0) order.push_back(i);
    }
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].file > 0) order.push_back(i);
    }
    return order;
}

void ExpectLoadFrom(const ini::IniStore& saved, MonitorState* state, std::vector<SceneEntry>* scenes) {
    std::string company;
    saved.Lookup(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, &company);
    state->title = SubstitutedTitle(state->title, company);
    const std::vector<size_t> order = SavedSceneOrder(*scenes);
    std::vector<SceneEntry> sorted;
    std::vector<SceneState> states;
    // The order is a permutation: each entry is moved once.
    sorted.reserve(order.size());
    for (size_t i : order) {
        sorted.push_back(std::move((*scenes)[i]));
        if (i < state->scenes.size()) states.push_back(std::move(state->scenes[i]));
    }
    *scenes = std::move(sorted);
    state->scenes = std::move(states);
}

std::vector<std::string> ForcedChanges(const ini::IniStore& before, const ini::IniFile& after,
                                       const std::vector<SceneEntry>& intended) {
    std::vector<std::string> changes;
    const std::vector<size_t> order = SavedSceneOrder(intended);
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == i) continue;
        const SceneEntry& moved = intended[order[i]];
        changes.push_back("scene " + Quoted(moved.name) + " is saved into '" + before.File(0).Path() +
                          "', so the next load lists it before the scenes of the later files");
        break;
    }
    if (StoredScenes(before).empty() && after.KeyCount(VORN_SECTION_SCENES) > 0) {
        changes.push_back("the monitor's default scene " + Quoted(VORN_SCENE_ALL) +
                          " is written out: once a file lists scenes, the monitor makes no default one");
    }
    const ini::IniFile& file = before.File(0);
    for (size_t k = 0; k < file.KeyCount(VORN_SECTION_MONITOR); ++k) {
        const ini::IniEntry* entry = file.KeyAt(VORN_SECTION_MONITOR, k);
        if (!IsLayerKey(ini::IniName(entry->key)) || ini::CountListItems(entry->Value()) < 2) continue;
        std::string stored(entry->Value());
        std::string now;
        if (after.Find(VORN_SECTION_MONITOR, entry->key, &now) && now == stored) continue;
        changes.push_back("the layers of '" + entry->key + "' (" + ini::LineName(entry->line) +
                          ") and of the keys after it are written one layer per key");
        break;
    }
    return changes;
}

ini::ChangedKey IntendedChanges(const MonitorState& before, const std::vector<SceneEntry>& beforeScenes,
                                const MonitorState& after, const std::vector<SceneEntry>& afterScenes) {
    const bool title = before.title != after.title;
    const bool table = before.table != after.table;
    const bool layers = before.layers != after.layers;
    auto scenes = std::make_shared<const std::set<std::string>>(ChangedScenes(beforeScenes, afterScenes));
    return [=](const std::string& section, const std::string& key) {
        const std::string name = ini::IniName(key);
        if (ini::IniName(section) == VORN_SECTION_MONITOR) {
            if (name == VORN_KEY_TITLE) return title;
            if (name == VORN_KEY_TABLE) return table;
            return (name == VORN_KEY_LAYERS || IsLayerKey(name)) && layers;
        }
        if (ini::IniName(section) == VORN_SECTION_SCENES) return scenes->count(ini::IniName(MonitorText(key))) != 0;
        return false;
    };
}

std::string ProveSave(const ini::IniStore& store, const std::string& text, const MonitorState& before,
                      const std::vector<SceneEntry>& beforeScenes, MonitorState intended,
                      std::vector<SceneEntry> intendedScenes, const FreshLoad& load) {
    const ini::IniFile& original = store.File(0);
    std::string why;
    // The new text is read once: its lines are compared with the original's, and it is the
    // first file of the store that the model and a fresh monitor read.
    ini::IniStore saved;
    if (!saved.AddText(text, original.Path(), &why)) return why;
    why = ini::FirstUntouchedChange(original, saved.File(0),
                                    IntendedChanges(before, beforeScenes, intended, intendedScenes));
    if (!why.empty()) return why;
    bool read = true;
    for (int i = 1; read && i < store.FileCount(); ++i)
        read = saved.AddText(store.File(i).Text(), store.File(i).Path(), &why);
    if (!read) return why;
    ExpectLoadFrom(saved, &intended, &intendedScenes);
    why = ReadingDifference(saved, intended);
    if (!why.empty()) return "in the host's model, " + why;
    MonitorState fresh;
    std::vector<SceneEntry> scenes;
    if (!load(saved, &fresh, &scenes, &why)) return why;
    why = StateDifference(intended, fresh);
    if (!why.empty()) return "in a fresh monitor loaded from it, " + why;
    why = ScenesDifference(intendedScenes, scenes);
    if (!why.empty()) return "in the host's model, " + why;
    return std::string();
}

}  // namespace hostkit::model

/*
 * Decides whether the text a save would write reads back as the state the edit intended, and words
 * the first mismatch as a message; from the difference functions, an empty text means agreement.
 * ProveSave drives the proof: it checks that the first file changed only in keys that
 * IntendedChanges permits, completes the saved store with the later files, and has a freshly
 * loaded monitor compared by FreshDifference. Scenes are matched in the order SavedSceneOrder
 * gives, not in the order of the edited list. The remaining functions take a state from a monitor
 * or a store, compare two states, or word the side effects of a save.
 */
#include "hostkit/model/save_proof.h"

#include <algorithm>
#include <memory>
#include <set>

#include "hostkit/ini/config_values.h"
#include "hostkit/ini/ini_editor.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/name_rules.h"
#include "vorn/vocabulary.h"

namespace hostkit::model {

namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// A null becomes an empty text, because a std::string must not be built from a null pointer; null
// and "" therefore compare as equal.
std::string Text(const char* text) { return text != nullptr ? text : ""; }

// The first index at which two lists of names differ, as words, or empty; the read list has
// `count` names, `readAt` gives each. `what` names an item ("the layer"): "the layer at index 2
// reads 'X' instead of 'Y'", "the layer count reads 3 instead of 2".
template <typename ReadAt>
std::string ListDifference(const std::string& what, const std::vector<std::string>& intended, size_t count,
                           const ReadAt& readAt) {
    // Only the common length is walked, so readAt is not asked for an index at or past count, and
    // a differing name is reported ahead of a differing length: A, X, C read against A, B intended
    // stops at index 1.
    for (size_t i = 0; i < intended.size() && i < count; ++i) {
        const std::string read = readAt(i);
        if (intended[i] != read)
            return what + " at index " + std::to_string(i) + " reads " + Quoted(read) + " instead of " +
                   Quoted(intended[i]);
    }
    if (intended.size() == count) return std::string();
    return what + " count reads " + std::to_string(count) + " instead of " + std::to_string(intended.size());
}

std::string ListDifference(const std::string& what, const std::vector<std::string>& intended,
                           const std::vector<std::string>& read) {
    return ListDifference(what, intended, read.size(), [&read](size_t i) { return read[i]; });
}

// The first way in which the fresh monitor's layers differ from the intended ones, or empty.
std::string LayersDifference(IMonitorObject& fresh, const std::vector<std::string>& intended) {
    // A negative count is taken as 0; cast directly to size_t, it would become a huge one.
    const size_t count = static_cast<size_t>(std::max<int32_t>(0, fresh.GetLayerCount()));
    return ListDifference("the layer", intended, count,
                          [&fresh](size_t i) { return Text(fresh.GetLayerName(static_cast<int32_t>(i))); });
}

// Compares the fresh monitor's scenes with the intended ones in place: each scene's packed list
// is numbered by name classes (as the plug-in compares layer names) against the layers' classes,
// so the comparison stays linear in the size of the scene table and copies no list.
class SceneComparison {
public:
    // The layers are numbered first and classes_ then serves every scene, so numbers stay
    // comparable between layers and scene lists. The layers Track, Signals and TRACK get 0, 1 and
    // 0. Both arguments are held by reference and must outlive the comparison.
    SceneComparison(IMonitorObject& fresh, const std::vector<std::string>& layers) : fresh_(fresh), layers_(layers) {
        for (const std::string& layer : layers) layerClasses_.push_back(classes_.Of(layer));
    }

    // The index is the scene's position in the fresh monitor, which may differ from its position
    // in the edited list. With the layers Track (0) and Signals (1), a scene listing "signals" and
    // "Old" marks 1 and 2: the monitor must show Signals and not Track, and class 2 is not looked
    // at because no layer has it.
    std::string Scene(int32_t index, const SceneEntry& scene) {
        const std::string read = Text(fresh_.GetSceneName(index));
        // Scene names are compared byte for byte, so a change of case alone is a difference here,
        // unlike for layer names.
        if (read != scene.name)
            return "scene " + std::to_string(index) + " reads " + Quoted(read) + " instead of " + Quoted(scene.name);
        for (std::string_view name : scene.names) Mark(classes_.Of(name.data(), name.size()));
        std::string difference;
        for (size_t layer = 0; layer < layers_.size() && difference.empty(); ++layer) {
            const int number = layerClasses_[layer];
            // listed_ reaches only as far as the highest class marked so far, so a layer's class
            // may lie beyond its end; no scene has listed that layer yet.
            const bool listed = static_cast<size_t>(number) < listed_.size() && listed_[static_cast<size_t>(number)];
            const bool shows = fresh_.SceneHasLayer(index, static_cast<int32_t>(layer)) != 0;
            if (listed != shows)
                difference = "scene " + Quoted(scene.name) + (shows ? " shows" : " does not show") + " layer " +
                             Quoted(layers_[layer]);
        }
        // The loop above ends through its condition instead of returning, so the marks are cleared
        // after a mismatch too and the next scene starts from zeros. Clearing through marked_
        // costs only the names of this scene; a name listed twice is cleared twice, without
        // effect.
        for (int number : marked_) listed_[static_cast<size_t>(number)] = 0;
        marked_.clear();
        return difference;
    }

private:
    void Mark(int number) {
        if (static_cast<size_t>(number) >= listed_.size()) listed_.resize(static_cast<size_t>(number) + 1u, 0);
        listed_[static_cast<size_t>(number)] = 1;
        marked_.push_back(number);
    }

    IMonitorObject& fresh_;
    const std::vector<std::string>& layers_;
    LayerNameClasses classes_;
    std::vector<int> layerClasses_;
    // The classes the scene being compared lists, and which were set, to clear them after it.
    std::vector<char> listed_;
    std::vector<int> marked_;
};

}  // namespace

// The layer count is read once and gives the length of every scene's flags, which StateDifference
// relies on when it walks two scenes with one index.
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
    // Scenes are paired by position, so one inserted at the front shows up as a name mismatch at
    // index 0, not as a wrong count.
    for (size_t i = 0; i < intended.scenes.size() && i < read.scenes.size(); ++i) {
        const SceneState& want = intended.scenes[i];
        const SceneState& got = read.scenes[i];
        if (want.name != got.name)
            return "scene " + std::to_string(i) + " reads " + Quoted(got.name) + " instead of " + Quoted(want.name);
        // The layer names were found equal above, so for states made by ReadMonitorState both flag
        // lists and intended.layers have the same length here.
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

// Works from the store alone, without a monitor, and covers only the title and the layers. The
// intended title must already have the company name filled in, since it is compared with the
// substituted one.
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

// Gives indexes into `scenes`, those of the first file or of no file ahead of those of later
// files, with the order inside each group kept. Scenes from files 0, 1, 0 give 0, 2, 1.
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

MonitorSettings ReadMonitorSettings(const ini::IniStore& store) {
    const ConfigLookup lookup = [&store](const std::string& section, const std::string& key, std::string* value) {
        return store.Lookup(section, key, value);
    };
    // The monitor reads its title from the first file only, the table from the first that holds it.
    std::string stored;
    std::string company;
    store.File(0).Find(VORN_SECTION_MONITOR, VORN_KEY_TITLE, &stored);
    store.Lookup(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, &company);
    return MonitorSettings{SubstitutedTitle(stored, company), TableName(store), HeldLayerNames(ReadLayerKeys(lookup))};
}

// Here the intended title may still hold the placeholder: it is substituted with the saved store's
// company name before the comparison. edit.scenes must not be null.
std::string FreshDifference(IMonitorObject& fresh, const ini::IniStore& saved, const IntendedEdit& edit) {
    std::string company;
    saved.Lookup(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, &company);
    const std::string title = SubstitutedTitle(edit.after.title, company);
    const std::string readTitle = Text(fresh.GetTitle());
    if (readTitle != title) return "the title reads " + Quoted(readTitle) + " instead of " + Quoted(title);
    const std::string table = Text(fresh.GetTable());
    if (table != edit.after.table)
        return "the table name reads " + Quoted(table) + " instead of " + Quoted(edit.after.table);
    // The layers have to agree before the scenes are compared, because SceneComparison asks the
    // monitor about a layer by its index in the intended list.
    std::string difference = LayersDifference(fresh, edit.after.layers);
    if (!difference.empty()) return difference;
    const std::vector<SceneEntry>& scenes = *edit.scenes;
    const std::vector<size_t> order = SavedSceneOrder(scenes);
    const size_t count = static_cast<size_t>(std::max<int32_t>(0, fresh.GetSceneCount()));
    SceneComparison comparison(fresh, edit.after.layers);
    for (size_t i = 0; i < order.size() && i < count; ++i) {
        difference = comparison.Scene(static_cast<int32_t>(i), scenes[order[i]]);
        if (!difference.empty()) return difference;
    }
    if (order.size() == count) return std::string();
    return "the scenes read " + std::to_string(count) + " instead of " + std::to_string(order.size());
}

std::vector<std::string> ForcedChanges(const ini::IniStore& before, const ini::IniFile& after,
                                       const std::vector<SceneEntry>& intended) {
    std::vector<std::string> changes;
    const std::vector<size_t> order = SavedSceneOrder(intended);
    for (size_t i = 0; i < order.size(); ++i) {
        // The first index out of place belongs to a scene that moves ahead of a later file's
        // scene: for files 0, 1, 0 the order is 0, 2, 1, and scene 2 is named. One message stands
        // for all such moves.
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
        // A key of several layers that kept its exact value needs no notice. The first one changed
        // or gone is reported, and its message covers the keys after it.
        if (after.Find(VORN_SECTION_MONITOR, entry->key, &now) && now == stored) continue;
        changes.push_back("the layers of '" + entry->key + "' (" + ini::LineName(entry->line) +
                          ") and of the keys after it are written one layer per key");
        break;
    }
    return changes;
}

// The returned predicate owns what it needs: the three flags by value and the scene names through
// a shared pointer, so it may outlive `edit` and its copies share one set.
ini::ChangedKey IntendedChanges(const IntendedEdit& edit) {
    const bool title = edit.before.title != edit.after.title;
    const bool table = edit.before.table != edit.after.table;
    // One flag covers all layer keys, since changing one layer can shift the names held by the
    // keys after it.
    const bool layers = edit.before.layers != edit.after.layers;
    auto scenes = std::make_shared<std::set<std::string>>(edit.touchedScenes);
    // The monitor's default scene, which no file holds, is written out when other scenes are.
    for (const SceneEntry& scene : *edit.scenes) {
        if (scene.file == kNoFile) scenes->insert(ini::IniName(scene.name));
    }
    return [=](const std::string& section, const std::string& key) {
        const std::string name = ini::IniName(key);
        if (ini::IniName(section) == VORN_SECTION_MONITOR) {
            if (name == VORN_KEY_TITLE) return title;
            if (name == VORN_KEY_TABLE) return table;
            return (name == VORN_KEY_LAYERS || IsLayerKey(name)) && layers;
        }
        // Looked up in IniName form, so touchedScenes must hold its names in that form too.
        if (ini::IniName(section) == VORN_SECTION_SCENES) return scenes->count(ini::IniName(MonitorText(key))) != 0;
        return false;
    };
}

// `saved` must arrive holding only the edited first file; the later files are added to it here, so
// it is changed by the call. Returns why the save fails the proof, or an empty text.
std::string ProveSave(const ini::IniStore& store, ini::IniStore& saved, const IntendedEdit& edit,
                      const FreshLoad& load) {
    // Compared key by key with the old first file, because a fresh load alone would not notice a
    // lost key that the monitor does not read.
    std::string why = ini::FirstUntouchedChange(store.File(0), saved.File(0), IntendedChanges(edit));
    if (!why.empty()) return why;
    bool read = true;
    // The later files are added in their old order from the text already held, before the load,
    // since lookups in the saved store, such as the company name, may be answered by them.
    for (int i = 1; read && i < store.FileCount(); ++i)
        read = saved.AddText(store.File(i).Text(), store.File(i).Path(), &why);
    if (!read) return why;
    // The fresh monitor is the reader that matters: it must give exactly the intended state.
    const FreshCheck check = [&saved, &edit](IMonitorObject& fresh) {
        const std::string difference = FreshDifference(fresh, saved, edit);
        return difference.empty() ? difference : "in a fresh monitor loaded from it, " + difference;
    };
    // The check refers to `saved` and `edit` by reference, so `load` must not keep it after
    // returning. `why` counts only when the load fails.
    return load(saved, check, &why) ? std::string() : why;
}

}  // namespace hostkit::model

#include "hostkit/model/monitor_save_rules.h"

#include <algorithm>

#include "hostkit/ini/config_values.h"
#include "vorn/vocabulary.h"

namespace hostkit::model {

namespace {

using ini::Values;

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) joined += (i > 0 ? "," : "") + names[i];
    return joined;
}

}  // namespace

MonitorSaveRules::MonitorSaveRules(const ini::IniStore& store, std::string* error)
    : store_(store), file_(store.File(0)), error_(*error), layers_(HeldLayerNames(ReadLayerKeys(StoreLookup()))) {}

bool MonitorSaveRules::Fail(const std::string& why) {
    error_ = "cannot save '" + file_.Path() + "': " + why;
    return false;
}

ConfigLookup MonitorSaveRules::StoreLookup() const {
    return [this](const std::string& section, const std::string& key, std::string* value) {
        return store_.Lookup(section, key, value);
    };
}

bool MonitorSaveRules::PlanMonitorSection(Values* monitor) { return PlanLayers(monitor) && KeepTitle(monitor); }

bool MonitorSaveRules::PlanRewrite(const std::string& section, Values* values) {
    return ini::IniName(section) != VORN_SECTION_SCENES || LeaveLaterScenes(values);
}

// The layer keys. When the written layers are the stored ones, the stored keys stay as they
// are; otherwise the stored keys that still match from the first on stay, and every further
// layer gets a key of its own.
bool MonitorSaveRules::PlanLayers(Values* monitor) {
    Values written;
    Values others;
    for (const auto& value : *monitor) {
        const bool layerKey = ini::IniName(value.first) == VORN_KEY_LAYERS || IsLayerKey(ini::IniName(value.first));
        (layerKey ? written : others).push_back(value);
    }
    if (written.empty()) return true;
    const auto storedKeys = ReadLayerKeys(StoreLookup());
    const std::vector<std::string> wanted = WrittenLayers(written);
    *monitor = others;
    if (wanted == layers_) return true;
    const size_t stored = AllLayerNames(storedKeys).size();
    if (stored > kMonitorMaxLayers) {
        return Fail("the configuration names " + std::to_string(stored) + " layers, more than the " +
                    std::to_string(kMonitorMaxLayers) + " the monitor holds; this save would drop " +
                    std::to_string(stored - layers_.size()) + " of them");
    }
    if (wanted.size() > kMonitorMaxLayers) {
        return Fail("the save would name " + std::to_string(wanted.size()) + " layers, more than the " +
                    std::to_string(kMonitorMaxLayers) + " the monitor holds");
    }
    Values keys = LayerKeysFor(storedKeys, wanted);
    const std::vector<std::string> readBack = AllLayerNames(ReadLayerKeys(Overlay(keys)));
    if (readBack != wanted) {
        size_t differs = 0;
        while (differs < readBack.size() && differs < wanted.size() && readBack[differs] == wanted[differs]) ++differs;
        const std::string name = differs < wanted.size() ? wanted[differs] : readBack[differs];
        return Fail("layer " + std::to_string(differs) + " ('" + name +
                    "') would not read back as written: a comma outside double quotes separates layers, and a "
                    "layer key without a name holds no layer");
    }
    for (const auto& key : keys) monitor->push_back(key);
    layers_ = wanted;
    return true;
}

// The layers the writes name. The monitor writes one layer per key, so a written layer value
// is one name; a key it does not write reads as the store has it.
std::vector<std::string> MonitorSaveRules::WrittenLayers(const Values& written) const {
    std::string countText;
    int32_t count = VORN_DEFAULT_LAYER_KEYS;
    if (Overlay(written)(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, &countText) && !ini::ParseInt(countText, &count)) {
        count = VORN_DEFAULT_LAYER_KEYS;
    }
    std::vector<std::string> names;
    for (int32_t i = 0; i < count && names.size() <= kMonitorMaxLayers; ++i) {
        const std::string key = LayerKey(static_cast<size_t>(i) + 1);
        const std::pair<std::string, std::string>* value = nullptr;
        for (const auto& held : written) {
            if (ini::IniName(held.first) == key) value = &held;
        }
        if (value != nullptr) {
            names.push_back(value->second);
            continue;
        }
        std::string stored = std::to_string(i);
        if (store_.Lookup(VORN_SECTION_MONITOR, key, &stored)) stored = MonitorText(stored);
        const std::vector<std::string> split = ini::SplitList(stored);
        names.insert(names.end(), split.begin(), split.end());
    }
    return names;
}

Values MonitorSaveRules::LayerKeysFor(const std::vector<std::vector<std::string>>& storedKeys,
                                      const std::vector<std::string>& wanted) {
    size_t kept = 0;
    size_t next = 0;
    for (; kept < storedKeys.size() && next < wanted.size(); ++kept) {
        const std::vector<std::string>& names = storedKeys[kept];
        if (next + names.size() > wanted.size() ||
            !std::equal(names.begin(), names.end(), wanted.begin() + static_cast<std::ptrdiff_t>(next))) {
            break;
        }
        next += names.size();
    }
    const std::vector<std::string> values =
        OneLayerPerKey(std::vector<std::string>(wanted.begin() + static_cast<std::ptrdiff_t>(next), wanted.end()));
    Values keys;
    const size_t count = kept + values.size();
    std::string storedCount;
    int32_t storedNumber = 0;
    const bool counted = store_.Lookup(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, &storedCount);
    const bool sameCount =
        counted ? ini::ParseInt(storedCount, &storedNumber) && storedNumber == static_cast<int32_t>(count)
                : count == VORN_DEFAULT_LAYER_KEYS;
    if (!sameCount) keys.emplace_back(VORN_KEY_LAYERS, std::to_string(count));
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string key = LayerKey(kept + 1 + i);
        std::string current;
        if (store_.Lookup(VORN_SECTION_MONITOR, key, &current) && current == values[i]) continue;
        keys.emplace_back(key, values[i]);
    }
    return keys;
}

// The values of the layer keys for `names`, one layer per key. An empty name reads back only
// beside another one, so it shares the key of the next name (",Next"), or at the end the key
// of the last one ("Last,,"), or keys of commas alone ("," is one empty name).
std::vector<std::string> MonitorSaveRules::OneLayerPerKey(const std::vector<std::string>& names) {
    std::vector<std::string> values;
    std::string empties;
    for (const std::string& name : names) {
        if (name.empty()) {
            empties += ',';
            continue;
        }
        values.push_back(empties + name);
        empties.clear();
    }
    if (empties.empty()) return values;
    if (values.empty()) {
        values.push_back(empties);
    } else {
        values.back() += empties + ",";
    }
    return values;
}

// The store's lookups as they would answer with `values` written into [monitor] of the first file.
ConfigLookup MonitorSaveRules::Overlay(const Values& values) const {
    return [this, values](const std::string& section, const std::string& key, std::string* value) {
        if (ini::IniName(section) == VORN_SECTION_MONITOR) {
            for (const auto& written : values) {
                if (ini::IniName(written.first) != ini::IniName(key)) continue;
                *value = written.second;
                return true;
            }
        }
        return store_.Lookup(section, key, value);
    };
}

// The title keeps its stored text while that text, with the company name put in, is the title.
bool MonitorSaveRules::KeepTitle(Values* monitor) {
    std::string stored;
    file_.Find(VORN_SECTION_MONITOR, VORN_KEY_TITLE, &stored);
    std::string company;
    store_.Lookup(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, &company);
    const std::string shown = SubstitutedTitle(stored, company);
    Values kept;
    for (const auto& value : *monitor) {
        if (ini::IniName(value.first) == VORN_KEY_TITLE && value.second == shown) continue;
        kept.push_back(value);
    }
    *monitor = kept;
    return true;
}

// Whether the file already reads `value` for the key: its own value, or a later file's when it
// has none. [monitor] values count as the monitor reads them, cut to its text limit.
bool MonitorSaveRules::ReadsAlready(const std::string& section, const std::string& key,
                                    const std::string& value) const {
    std::string current;
    // The title is read from the first file only.
    const bool firstOnly = ini::IniName(section) == VORN_SECTION_MONITOR && ini::IniName(key) == VORN_KEY_TITLE;
    const bool found = file_.Find(section, key, &current) || (!firstOnly && store_.Lookup(section, key, &current));
    // The monitor reads its title and table as empty when no file holds them.
    if (!found) return value.empty() && ini::IniName(section) == VORN_SECTION_MONITOR;
    return current == value || (ini::IniName(section) == VORN_SECTION_MONITOR && MonitorText(current) == value);
}

// The key as the monitor reads it: scene names through its 256-byte buffer.
std::string MonitorSaveRules::ReadKey(const std::string& section, const std::string& key) const {
    return ini::IniName(section) == VORN_SECTION_SCENES ? MonitorText(key) : key;
}

// A scene's list is compared as the monitor loads it.
bool MonitorSaveRules::SameMeaning(const std::string& section, const std::string& key, const std::string& stored,
                                   const std::string& value, bool first) const {
    if (ini::IniName(section) != VORN_SECTION_SCENES) return stored == value;
    return ListIsStored(stored, value, first && IsAllScene(key));
}

// What the monitor could not hold whole when it read the file cannot give up its text: the save
// would write what the monitor held, cut. That is a [monitor] value past the monitor's text
// limit, and a scene line whose name is past that limit or which lists more names than a scene
// holds. (A scene holds each name whole, however long: its name blocks grow past 64 bytes.)
std::string MonitorSaveRules::WhyKept(const std::string& section, const ini::IniEntry& entry) const {
    const std::string where = "'" + entry.key + "' (" + ini::LineName(entry.line) + ")";
    const std::string keep = "; change it in the file itself";
    const std::string name = ini::IniName(section);
    if (name == VORN_SECTION_MONITOR && entry.Value().size() > kMonitorTextLimit) {
        return where + " holds " + std::to_string(entry.Value().size()) + " characters, more than the " +
               std::to_string(kMonitorTextLimit) + " the monitor reads; this save would cut it" + keep;
    }
    if (name != VORN_SECTION_SCENES) return std::string();
    if (entry.key.size() > kMonitorTextLimit) {
        return "scene " + where + " has a name of " + std::to_string(entry.key.size()) + " characters, more than the " +
               std::to_string(kMonitorTextLimit) + " the monitor reads; this save would cut it" + keep;
    }
    const size_t names = ini::CountListItems(entry.Value());
    if (names <= kMonitorMaxSceneNames) return std::string();
    return "scene '" + entry.key + "' (" + ini::LineName(entry.line) + ") lists " + std::to_string(names) +
           " layers, more than the " + std::to_string(kMonitorMaxSceneNames) +
           " the monitor holds; this save would drop " + std::to_string(names - kMonitorMaxSceneNames) + " of them";
}

// A new key goes after the last one of its section; a new layer key after the last layer key.
size_t MonitorSaveRules::InsertionPoint(const ini::IniSection& section, const std::string& key) const {
    if (ini::IniName(section.name) != VORN_SECTION_MONITOR || !IsLayerKey(ini::IniName(key)))
        return section.entries.size();
    for (size_t i = section.entries.size(); i-- > 0;) {
        const std::string name = ini::IniName(section.entries[i].key);
        if (IsLayerKey(name) || name == VORN_KEY_LAYERS) return i + 1;
    }
    return section.entries.size();
}

// Whether a scene's written value is what the monitor writes for the stored list: its names
// as the monitor loads them, joined. (The join cannot tell every list apart, "," and "" for
// one, so the stored text, which can, is kept.)
bool MonitorSaveRules::ListIsStored(const std::string& stored, const std::string& written, bool all) const {
    return stored == written || Joined(SceneNames(stored, all, layers_)) == written;
}

// The scenes at the end of the written list that the later files hold unchanged stay there
// instead of being copied into the first file; anything else of theirs cannot be saved here.
bool MonitorSaveRules::LeaveLaterScenes(Values* values) {
    std::vector<StoredScene> later;
    for (const StoredScene& scene : StoredScenes(store_)) {
        if (scene.file > 0) later.push_back(scene);
    }
    // After the save the later scenes are read first only when the first file keeps none, and
    // only a scene read first can be the All scene that the monitor extends.
    const bool readFirst = later.size() == values->size();
    size_t at = values->size() + 1;
    for (size_t start = values->size() + 1; start-- > 0 && at > values->size();) {
        if (start + later.size() <= values->size() && LaterScenesAt(later, *values, start, readFirst)) at = start;
    }
    if (at > values->size()) {
        if (!later.empty() && later.size() <= values->size() && LaterScenesAt(later, *values, 0, true)) {
            const StoredScene& scene = later.front();
            return Fail("scene '" + scene.name + "' of '" + store_.File(scene.file).Path() + "' (" +
                        ini::LineName(scene.line) +
                        ") is the All scene only while it is the first scene, and the first file's scenes "
                        "would come before it; only the first file is saved");
        }
        const StoredScene& scene = later[FirstMissing(later, *values)];
        return Fail("scene '" + scene.name + "' of '" + store_.File(scene.file).Path() + "' (" +
                    ini::LineName(scene.line) +
                    ") would be changed, moved or dropped, and only the first file is saved");
    }
    values->erase(values->begin() + static_cast<std::ptrdiff_t>(at),
                  values->begin() + static_cast<std::ptrdiff_t>(at + later.size()));
    const bool noneStored = StoredScenes(store_).empty();
    if (noneStored && values->size() == 1 && IsAllScene(values->front().first) &&
        values->front().second == Joined(layers_)) {
        // The monitor's default scene, which it makes again from the layers.
        values->clear();
    }
    return true;
}

// Whether the later files' scenes are the written ones from `start` on, one after the other,
// read back with the first of them first among all scenes when `readFirst`.
bool MonitorSaveRules::LaterScenesAt(const std::vector<StoredScene>& later, const Values& values, size_t start,
                                     bool readFirst) const {
    for (size_t j = 0; j < later.size(); ++j) {
        if (!LaterSceneIs(later[j], values[start + j], readFirst && j == 0)) return false;
    }
    return true;
}

// The first later scene that the written ones lack, or the first one when all are there.
size_t MonitorSaveRules::FirstMissing(const std::vector<StoredScene>& later, const Values& values) const {
    for (size_t j = 0; j < later.size(); ++j) {
        bool written = false;
        for (size_t i = 0; i < values.size() && !written; ++i) written = LaterSceneIs(later[j], values[i], i == 0);
        if (!written) return j;
    }
    return 0;
}

bool MonitorSaveRules::LaterSceneIs(const StoredScene& scene, const std::pair<std::string, std::string>& value,
                                    bool first) const {
    if (scene.name != value.first) return false;
    std::string stored;
    store_.File(scene.file).Find(VORN_SECTION_SCENES, scene.name, &stored);
    const bool all = first && IsAllScene(scene.name);
    return ListIsStored(stored, value.second, all);
}

}  // namespace hostkit::model

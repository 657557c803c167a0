/*
 * Works out layers, scenes, table and title from the configuration store by plain functions that
 * keep no state and leave the store unchanged. Layer keys go through two stages: they are first
 * read as one list of names per key, then flattened, either in full or cut to the monitor's limit.
 * Callers that must notice an excess need the full list, since the cut one can't show it. The
 * lookup is passed in as a function, so the same reading can run over values that are not in the
 * store yet.
 */
#include "hostkit/model/monitor_reading.h"

#include <algorithm>

#include "hostkit/ini/config_values.h"
#include "hostkit/ini/ini_file.h"
#include "hostkit/ini/ini_store.h"
#include "hostkit/model/name_rules.h"
#include "vorn/vocabulary.h"

namespace hostkit::model {

namespace {

// sizeof counts the literal's terminating zero, hence the minus one; the prefix must stay a string
// literal or array, because sizeof of a pointer would give the wrong length.
const size_t kLayerKeyPrefixLength = sizeof VORN_LAYER_KEY_PREFIX - 1;

}  // namespace

// The limit counts bytes, and a shorter value comes back whole.
std::string MonitorText(const std::string& value) { return value.substr(0, kMonitorTextLimit); }

std::vector<std::vector<std::string>> ReadLayerKeys(const ConfigLookup& lookup) {
    std::string countText;
    int32_t count = VORN_DEFAULT_LAYER_KEYS;
    // The default is set again after a failed parse, so the result doesn't depend on what ParseInt
    // left in count. A count of zero or below parses fine and gives no keys at all.
    if (lookup(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, &countText) && !ini::ParseInt(countText, &count))
        count = VORN_DEFAULT_LAYER_KEYS;
    std::vector<std::vector<std::string>> keys;
    size_t names = 0;
    for (int32_t i = 0; i < count; ++i) {
        std::string value = std::to_string(i);
        std::string stored;
        // Key numbers start at 1 but default names at 0: with a count of 3 and only "layer2"
        // stored as "A,B", the keys read "0", then "A" and "B", then "2".
        const bool present = lookup(VORN_SECTION_MONITOR, LayerKey(static_cast<size_t>(i) + 1), &stored);
        // Past the monitor's limit only the stored keys are counted: a huge "layers" value would
        // otherwise make millions of default names.
        if (!present && names > kMonitorMaxLayers) break;
        if (present) value = MonitorText(stored);
        keys.push_back(ini::SplitList(value));
        names += keys.back().size();
    }
    return keys;
}

std::vector<std::string> AllLayerNames(const std::vector<std::vector<std::string>>& keys) {
    std::vector<std::string> names;
    for (const auto& key : keys) names.insert(names.end(), key.begin(), key.end());
    return names;
}

std::vector<std::string> HeldLayerNames(const std::vector<std::vector<std::string>>& keys) {
    std::vector<std::string> names = AllLayerNames(keys);
    // The cut applies to names, not keys, so it can fall in the middle of one key's list.
    if (names.size() > kMonitorMaxLayers) names.resize(kMonitorMaxLayers);
    return names;
}

// The prefix is compared with exact case, so callers pass a key already folded by IniName.
// "layers" fails on its "s", and "layer0" or "layer01" on the leading zero, which LayerKey never
// produces for numbers from 1 up.
bool IsLayerKey(const std::string& key) {
    if (key.size() <= kLayerKeyPrefixLength || key.compare(0, kLayerKeyPrefixLength, VORN_LAYER_KEY_PREFIX) != 0) {
        return false;
    }
    if (key[kLayerKeyPrefixLength] == '0') return false;
    for (size_t i = kLayerKeyPrefixLength; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return false;
    }
    return true;
}

std::string LayerKey(size_t number) { return VORN_LAYER_KEY_PREFIX + std::to_string(number); }

std::string TableName(const ini::IniStore& store) {
    std::string table;
    store.Lookup(VORN_SECTION_MONITOR, VORN_KEY_TABLE, &table);
    return MonitorText(table);
}

std::string SubstitutedTitle(const std::string& stored, const std::string& company) {
    const std::string pattern = VORN_COMPANY_PLACEHOLDER;
    std::string title;
    const std::string source = MonitorText(stored);
    size_t from = 0;
    // The search runs over the source, never over the built title, so a company name that itself
    // contains the placeholder can't cause endless replacement. For "A %casname% B" the match is
    // at 2, from becomes 11, and the rest " B" is appended after the loop.
    for (size_t at = source.find(pattern); at != std::string::npos; at = source.find(pattern, from)) {
        title += source.substr(from, at - from) + MonitorText(company);
        from = at + pattern.size();
    }
    title += source.substr(from);
    return MonitorText(title);
}

bool IsAllScene(const std::string& name) { return ini::IniName(name) == ini::IniName(VORN_SCENE_ALL); }

std::vector<std::string> SceneNames(const std::string& value, bool firstAndAll,
                                    const std::vector<std::string>& layers) {
    std::vector<std::string> names = ini::SplitList(value);
    // The cut comes before layers are added, so a list that is already full takes none of them.
    if (names.size() > kMonitorMaxSceneNames) names.resize(kMonitorMaxSceneNames);
    if (!firstAndAll) return names;
    for (const std::string& layer : layers) {
        if (names.size() >= kMonitorMaxSceneNames) break;
        // Checking against the growing list also keeps a layer just added from being added again.
        if (!ListsLayerName(names, layer)) names.push_back(layer);
    }
    return names;
}

std::vector<StoredScene> StoredScenes(const ini::IniStore& store) {
    std::vector<StoredScene> scenes;
    for (int f = 0; f < store.FileCount(); ++f) {
        const ini::IniFile& file = store.File(f);
        for (size_t k = 0; k < file.KeyCount(VORN_SECTION_SCENES); ++k) {
            const ini::IniEntry* entry = file.KeyAt(VORN_SECTION_SCENES, k);
            if (entry->key.empty()) continue;
            // Names are cut here, so two long keys that differ only past the limit give entries
            // with the same name.
            scenes.push_back(StoredScene{MonitorText(entry->key), f, entry->line});
        }
    }
    return scenes;
}

std::vector<std::string> MonitorWarnings(const ini::IniStore& store) {
    std::vector<std::string> warnings;
    // Counts the full list, because the held one never exceeds the limit and the test below could
    // not succeed.
    const size_t layers =
        AllLayerNames(ReadLayerKeys([&store](const std::string& section, const std::string& key, std::string* value) {
            return store.Lookup(section, key, value);
        })).size();
    if (layers > kMonitorMaxLayers) {
        warnings.push_back("the layer keys of [" + std::string(VORN_SECTION_MONITOR) + "] name " +
                           std::to_string(layers) + " layers; the monitor holds the first " +
                           std::to_string(kMonitorMaxLayers) + ", and a save that would drop the others is refused");
    }
    for (const StoredScene& scene : StoredScenes(store)) {
        const ini::IniFile& file = store.File(scene.file);
        std::string value;
        file.Find(VORN_SECTION_SCENES, scene.name, &value);
        // A list holds at most one item more than it has separators, which are quick to count.
        if (static_cast<size_t>(std::count(value.begin(), value.end(), VORN_LIST_SEPARATOR)) < kMonitorMaxSceneNames)
            continue;
        // Commas inside double quotes don't separate names, so the quick count can be too high and
        // the exact one decides. With 255 commas there are at most 256 names, which fit, and the
        // list was skipped above.
        const size_t names = ini::CountListItems(value);
        if (names <= kMonitorMaxSceneNames) continue;
        warnings.push_back("'" + file.Path() + "' line " + std::to_string(scene.line) + ": scene '" + scene.name +
                           "' lists " + std::to_string(names) + " layers; the monitor holds the first " +
                           std::to_string(kMonitorMaxSceneNames) +
                           ", and a save that would drop the others is refused");
    }
    return warnings;
}

}  // namespace hostkit::model

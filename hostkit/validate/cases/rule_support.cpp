/*
 * Reads a monitor through its raw slots and works out, apart from the plug-in, what that monitor
 * should hold. On the reading side the slot table drives everything: IsGetter picks the
 * operations, IndexedBy and CountOf bound their indexes, and the texts land in a map that
 * ReadoutDifference compares. On the expecting side ExpectedLoad builds a plain ExpectedMonitor
 * from a configuration, the Expect... edits change it in step with the real calls, and SnapshotOf
 * and ExpectedReport turn it into comparable values. There is no shared mutable state, so a case
 * must apply its edits in the same order to both sides.
 */
#include "hostkit/validate/cases/rule_support.h"

#include <stdio.h>
#include <string.h>

#include <string_view>

#include "hostkit/ini/config_values.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/name_rules.h"
#include "hostkit/slots/raw_call.h"
#include "vorn/vocabulary.h"

namespace cases::rules {

namespace {

using hostkit::slots::Kind;
using hostkit::slots::MonitorSlot;
using hostkit::slots::Operation;
using Monitor = hostkit::slots::Interface<MonitorSlot>;

bool StartsWith(const char* text, const char* prefix) { return strncmp(text, prefix, strlen(prefix)) == 0; }

// One call of a getter with up to two index arguments, its result as text.
std::string Read(void* monitor, const Operation& op, const int32_t* at) {
    const MonitorSlot slot = static_cast<MonitorSlot>(op.slot);
    const int count = op.arguments.count;
    // The parameter's value is ignored; its type alone picks the return type of the raw call. The
    // call must pass exactly as many arguments as the operation takes, hence one branch for each
    // count.
    auto call = [&](auto result) {
        using Result = decltype(result);
        if (count == 0) return hostkit::slots::Call<Result>(monitor, slot);
        if (count == 1) return hostkit::slots::Call<Result>(monitor, slot, at[0]);
        return hostkit::slots::Call<Result>(monitor, slot, at[0], at[1]);
    };
    switch (op.result) {
        case Kind::kInt:
            return std::to_string(call(int32_t()));
        case Kind::kBool:
            return std::to_string(static_cast<int>(call(VBOOL())));
        case Kind::kText: {
            const char* text = call(static_cast<const char*>(nullptr));
            // A null is given its own text because a std::string must not be built from one, and
            // so that it stays distinct from an empty text.
            return text == nullptr ? "<null>" : std::string(text);
        }
        default:
            // Other results are compared as addresses, so two readouts agree here only when the
            // getter hands out the same pointer. The contents behind it are not read.
            return PointerText(call(static_cast<void*>(nullptr)));
    }
}

std::string CallName(const Operation& op, const int32_t* at) {
    std::string name = op.name;
    if (op.arguments.count == 0) return name;
    name += "(" + std::to_string(at[0]);
    if (op.arguments.count == 2) name += ", " + std::to_string(at[1]);
    return name + ")";
}

// A row is matched by operation name and argument position, so an operation with two indexes needs
// two rows. A getter with an integer argument that has no row fails IsGetter and is left out of
// the readout.
struct IndexArgument {
    const char* operation;
    int position;
    Collection collection;
};

// Every integer argument of the monitor's operations that indexes something; every other
// integer argument is a number (a size, a position, a flag, an event's value).
const IndexArgument kIndexArguments[] = {
    {"SelectPath", 0, Collection::kPathLinks},    {"SelectPoint", 0, Collection::kPointLinks},
    {"GetPath", 0, Collection::kPathLinks},       {"GetPoint", 0, Collection::kPointLinks},
    {"GetLayerName", 0, Collection::kLayerTable}, {"GetSceneName", 0, Collection::kScenes},
    {"SceneHasLayer", 0, Collection::kScenes},    {"SceneHasLayer", 1, Collection::kLayerTable},
    {"SetLayerName", 0, Collection::kLayerTable}, {"RemoveScene", 0, Collection::kScenes},
    {"SetSceneName", 0, Collection::kScenes},     {"ClearSceneLayers", 0, Collection::kScenes},
    {"AddSceneLayer", 0, Collection::kScenes},
};

// The config's value of the key in the first file that holds it.
hostkit::model::ConfigLookup LookupOf(const hostkit::fakes::MemoryConfig& config) {
    // The lambda holds the configuration by reference, so it must not outlive it.
    return [&config](const std::string& section, const std::string& key, std::string* value) {
        return config.Lookup(section, key, value);
    };
}

// What IConfigStore::GetString gives into the monitor's 256-byte buffer filled with `fallback`.
std::string StoredText(hostkit::fakes::MemoryConfig& config, const char* key, const std::string& fallback) {
    char buffer[VORN_TEXT_CAPACITY];
    snprintf(buffer, sizeof buffer, "%s", fallback.c_str());
    config.GetString(VORN_SECTION_MONITOR, key, buffer, static_cast<int32_t>(sizeof buffer));
    // Ends the text inside the buffer whatever the store wrote into the last byte.
    buffer[sizeof buffer - 1] = '\0';
    return buffer;
}

// The guard of the scene edits below: an index outside the list makes them return before they
// touch the scenes or scenesAltered.
bool InScenes(const ExpectedMonitor& m, int32_t scene) {
    return scene >= 0 && static_cast<size_t>(scene) < m.scenes.size();
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) text += (i ? "," : "") + names[i];
    return text;
}

}  // namespace

std::string PointerText(const void* pointer) {
    // What %p prints for a null differs between C libraries, so null gets a fixed text.
    if (pointer == nullptr) return "null";
    char text[32];
    snprintf(text, sizeof text, "%p", pointer);
    return text;
}

bool IsGetter(const Operation& op) {
    if (op.result == Kind::kNone || strcmp(op.name, "GetChangeReport") == 0) return false;
    if (!StartsWith(op.name, "Get") && !StartsWith(op.name, "Is") && !StartsWith(op.name, "Has") &&
        !StartsWith(op.name, "SceneHas"))
        return false;
    // An operation without arguments passes straight through; one argument that is no index is
    // enough to refuse the operation, since there would be no range to read it over.
    for (int i = 0; i < op.arguments.count; ++i) {
        if (IndexedBy(op, i) == Collection::kNotAnIndex) return false;
    }
    return true;
}

Readout ReadEveryGetter(void* monitor) {
    Readout readout;
    for (const Operation& op : Monitor::kOperations) {
        if (!IsGetter(op)) continue;
        // How many indexes each argument is read at; an argument the operation lacks, once at 0.
        int32_t ends[2] = {1, 1};
        // The extra one makes the loop reach the index just past the end. With 2 scenes and 3
        // layers, SceneHasLayer gets ends of 3 and 4, so 12 calls; an empty collection is still
        // read at 0.
        for (int i = 0; i < op.arguments.count; ++i) ends[i] = CountOf(monitor, IndexedBy(op, i)) + 1;
        int32_t at[2] = {0, 0};
        for (at[0] = 0; at[0] < ends[0]; ++at[0]) {
            for (at[1] = 0; at[1] < ends[1]; ++at[1]) readout[CallName(op, at)] = Read(monitor, op, at);
        }
    }
    return readout;
}

// Two passes are needed: the first finds values that changed or are missing, the second finds
// calls that only the actual readout holds. A missing call shows <not read> without quotes, so it
// can't be confused with a text.
std::string ReadoutDifference(const Readout& expected, const Readout& actual) {
    std::string lines;
    for (const auto& [call, value] : expected) {
        const auto found = actual.find(call);
        const std::string got = found == actual.end() ? "<not read>" : "\"" + Printable(found->second) + "\"";
        if (found == actual.end() || found->second != value)
            lines += call + ": expected \"" + Printable(value) + "\", got " + got + "\n";
    }
    for (const auto& [call, value] : actual) {
        if (expected.count(call) == 0) lines += call + ": not expected, read \"" + Printable(value) + "\"\n";
    }
    return lines;
}

const char* CollectionName(Collection collection) {
    switch (collection) {
        case Collection::kLayerTable:
            return "layers";
        case Collection::kScenes:
            return "scenes";
        case Collection::kPathLinks:
            return "path links";
        case Collection::kPointLinks:
            return "point links";
        default:
            return "no index";
    }
}

Collection IndexedBy(const Operation& op, int position) {
    // The position is checked first so that kinds is not read past the operation's arguments.
    if (position >= op.arguments.count || op.arguments.kinds[position] != Kind::kInt) return Collection::kNotAnIndex;
    for (const IndexArgument& argument : kIndexArguments) {
        if (strcmp(argument.operation, op.name) == 0 && argument.position == position) return argument.collection;
    }
    return Collection::kNotAnIndex;
}

int32_t CountOf(void* monitor, Collection collection) {
    switch (collection) {
        case Collection::kLayerTable:
            return hostkit::slots::Call<int32_t>(monitor, MonitorSlot::GetLayerCount);
        case Collection::kScenes:
            return hostkit::slots::Call<int32_t>(monitor, MonitorSlot::GetSceneCount);
        case Collection::kPathLinks:
            return hostkit::slots::Call<int32_t>(monitor, MonitorSlot::GetPathCount);
        case Collection::kPointLinks:
            return hostkit::slots::Call<int32_t>(monitor, MonitorSlot::GetPointCount);
        default:
            return 0;
    }
}

ExpectedMonitor ExpectedLoad(const hostkit::fakes::MemoryConfig& config) {
    namespace model = hostkit::model;
    ExpectedMonitor m;
    const model::ConfigLookup lookup = LookupOf(config);
    std::string company;
    lookup(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, &company);
    m.title = model::SubstitutedTitle(config.File(0).Get(VORN_SECTION_MONITOR, VORN_KEY_TITLE), company);
    std::string table;
    lookup(VORN_SECTION_MONITOR, VORN_KEY_TABLE, &table);
    m.table = model::MonitorText(table);
    // The layers must be known before the scenes are read, because SceneNames takes them for a
    // first scene "All".
    m.layers = model::HeldLayerNames(model::ReadLayerKeys(lookup));
    for (int f = 0; f < config.FileCount(); ++f) {
        const hostkit::fakes::MemoryConfigFile& file = config.File(f);
        for (const std::string& key : file.Keys(VORN_SECTION_SCENES)) {
            const std::string name = model::MonitorText(key);
            if (name.empty()) continue;
            // True only while no scene has been kept yet, across all files: a skipped empty name
            // doesn't use up the first place, and a later "All" gets just its own list.
            const bool firstAndAll = m.scenes.empty() && model::IsAllScene(name);
            // The list is looked up under the cut name, not under the key as it stands in the
            // file.
            m.scenes.push_back({name, model::SceneNames(file.Get(VORN_SECTION_SCENES, name), firstAndAll, m.layers)});
        }
    }
    if (m.scenes.empty()) m.scenes.push_back({VORN_SCENE_ALL, m.layers});
    return m;
}

ExpectedMonitor ExpectedLoadAfter(const ExpectedMonitor& before, const hostkit::fakes::MemoryConfig& config) {
    ExpectedMonitor m = ExpectedLoad(config);
    m.scenesAltered = before.scenesAltered;
    return m;
}

MonitorSnapshot SnapshotOf(const ExpectedMonitor& m) {
    MonitorSnapshot snapshot;
    snapshot.title = m.title;
    snapshot.table = m.table;
    snapshot.layers = m.layers;
    for (const ExpectedScene& scene : m.scenes) {
        // The last field starts empty and gains one character per layer, in layer order: with
        // layers a, b, c and a scene that lists only b it ends as "010".
        SceneSnapshot shot{scene.name, Joined(scene.names), ""};
        for (const std::string& layer : m.layers)
            shot.shows += hostkit::model::ListsLayerName(scene.names, layer) ? '1' : '0';
        snapshot.scenes.push_back(shot);
    }
    return snapshot;
}

// The parts follow a fixed order, since the report is compared as one text: title, table, layer
// count, layer names, scenes.
std::string ExpectedReport(hostkit::fakes::MemoryConfig& config, const ExpectedMonitor& m) {
    std::string report;
    const std::string title = StoredText(config, VORN_KEY_TITLE, "");
    if (!hostkit::model::SameSceneName(title, m.title)) report += "Title : " + title + " -> " + m.title + "\r\n";
    const std::string table = StoredText(config, VORN_KEY_TABLE, "");
    if (!hostkit::model::SameSceneName(table, m.table)) report += "Table : " + table + " -> " + m.table + "\r\n";
    // An absent key counts as the default, so a monitor with 3 layers and no stored count gives
    // "Number of Layers : 8 -> 3".
    const int32_t layers = config.GetInt(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, VORN_DEFAULT_LAYER_KEYS);
    if (layers != static_cast<int32_t>(m.layers.size()))
        report += "Number of Layers : " + std::to_string(layers) + " -> " + std::to_string(m.layers.size()) + "\r\n";
    for (size_t i = 0; i < m.layers.size(); ++i) {
        // Keys count from 1 but the default name is the index from 0: the first layer is looked up
        // under key number 1 and, when that is absent, compared with "0".
        const std::string stored = StoredText(config, hostkit::model::LayerKey(i + 1).c_str(), std::to_string(i));
        if (!hostkit::model::SameLayerName(stored, m.layers[i]))
            report += "Layer Name : " + stored + " -> " + m.layers[i] + "\r\n";
    }
    if (m.scenesAltered) report += "Scenes Altered\r\n";
    return report.empty() ? "<null>" : report;
}

void ExpectSetTitle(ExpectedMonitor& m, const std::string& title) { m.title = hostkit::model::MonitorText(title); }

void ExpectSetTable(ExpectedMonitor& m, const std::string& table) { m.table = hostkit::model::MonitorText(table); }

// The name is kept whole, unlike the title and table. Scenes list layers by name, so their lists
// keep the old name, and scenesAltered stays as it was.
void ExpectSetLayerName(ExpectedMonitor& m, int32_t layer, const std::string& name) {
    if (layer >= 0 && static_cast<size_t>(layer) < m.layers.size()) m.layers[static_cast<size_t>(layer)] = name;
}

// The search comes before the limit check, so a full table still answers the index of a name it
// holds; only a new name gets -1.
int32_t ExpectFindOrAddLayer(ExpectedMonitor& m, const std::string& name) {
    for (size_t i = 0; i < m.layers.size(); ++i) {
        if (hostkit::model::SameLayerName(m.layers[i], name)) return static_cast<int32_t>(i);
    }
    if (m.layers.size() >= static_cast<size_t>(VORN_MAX_LAYERS)) return -1;
    m.layers.push_back(name);
    // A new layer also joins the scene "All", but only when that scene is first and has room. The
    // layer itself is added either way, and scenesAltered is not set.
    if (!m.scenes.empty() && hostkit::model::IsAllScene(m.scenes[0].name) &&
        m.scenes[0].names.size() < static_cast<size_t>(VORN_MAX_SCENE_LAYERS))
        m.scenes[0].names.push_back(name);
    return static_cast<int32_t>(m.layers.size() - 1);
}

// The scenes' lists may go on naming the removed layer.
void ExpectRemoveLastLayer(ExpectedMonitor& m) {
    if (!m.layers.empty()) m.layers.pop_back();
}

void ExpectAddScene(ExpectedMonitor& m, const std::string& name) {
    m.scenes.push_back({name, {}});
    m.scenesAltered = true;
}

void ExpectRemoveScene(ExpectedMonitor& m, int32_t scene) {
    if (!InScenes(m, scene)) return;
    // Later scenes move down by one: after scene 1 of three is removed, the former scene 2 answers
    // at 1.
    m.scenes.erase(m.scenes.begin() + scene);
    m.scenesAltered = true;
}

void ExpectSetSceneName(ExpectedMonitor& m, int32_t scene, const std::string& name) {
    if (!InScenes(m, scene)) return;
    m.scenes[static_cast<size_t>(scene)].name = name;
    m.scenesAltered = true;
}

void ExpectClearSceneLayers(ExpectedMonitor& m, int32_t scene) {
    if (!InScenes(m, scene)) return;
    // The scene itself stays, with an empty list, and counts as altered even if it listed nothing
    // before.
    m.scenes[static_cast<size_t>(scene)].names.clear();
    m.scenesAltered = true;
}

void ExpectAddSceneLayer(ExpectedMonitor& m, int32_t scene, const std::string& name) {
    if (!InScenes(m, scene)) return;
    std::vector<std::string>& names = m.scenes[static_cast<size_t>(scene)].names;
    // A full scene returns before the flag is set, so a refused name doesn't count as an
    // alteration. A repeated name is added again and takes up room.
    if (names.size() >= static_cast<size_t>(VORN_MAX_SCENE_LAYERS)) return;
    names.push_back(name);
    m.scenesAltered = true;
}

std::string Printable(const std::string& text) {
    std::string shown;
    // The bytes must be unsigned: a negative char would pass %02X as a sign-extended int and print
    // more than two digits.
    for (unsigned char c : text) {
        // The backslash is escaped too, so that a real tab, shown as \x09, differs from the four
        // characters \x09 in a text, shown as \x5Cx09.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
            continue;
        }
        char escaped[8];
        snprintf(escaped, sizeof escaped, "\\x%02X", c);
        shown += escaped;
    }
    return shown;
}

}  // namespace cases::rules

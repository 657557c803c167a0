// What the monitor plug-in reads from the configuration, worked out on the host's side the way the
// monitor's load reads it, so that the writer can tell whether a write changes what the next load
// gives, and the store can warn about what a load cuts.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include "hostkit/ini/ini_store.h"
#include "vorn/vocabulary.h"

namespace hostkit::model {

// The monitor's limits: layers it holds, names one scene holds, characters of a text it reads.
const size_t kMonitorMaxLayers = VORN_MAX_LAYERS;
const size_t kMonitorMaxSceneNames = VORN_MAX_SCENE_LAYERS;
const size_t kMonitorTextLimit = VORN_MAX_TEXT_LENGTH;

// Answers a key's value as the store's lookups would (first file that holds it); false when none.
using ConfigLookup = std::function<bool(const std::string& section, const std::string& key, std::string* value)>;

// The value cut to what the monitor's 256-byte buffers hold.
std::string MonitorText(const std::string& value);

// The layer keys as the monitor reads them: "layers" (default 8) numbered keys "layer1"...,
// each defaulting to its index, split as the monitor's tokeniser splits them. Every key's names,
// before the monitor's limit of 256 layers is applied.
std::vector<std::vector<std::string>> ReadLayerKeys(const ConfigLookup& lookup);
// All names of the keys in order, and the ones the monitor holds (the first 256).
std::vector<std::string> AllLayerNames(const std::vector<std::vector<std::string>>& keys);
std::vector<std::string> HeldLayerNames(const std::vector<std::vector<std::string>>& keys);

// Whether `key` is one of the numbered layer keys "layer1", "layer2"...
bool IsLayerKey(const std::string& key);
std::string LayerKey(size_t number);

// The table image's name the monitor reads: [monitor] "table" of the first file that holds it,
// cut to the monitor's text limit; empty when no file does.
std::string TableName(const ini::IniStore& store);

// The title the monitor shows for a stored title: every "%casname%" replaced by the company
// name, searching on after each inserted name, cut to the monitor's text limit.
std::string SubstitutedTitle(const std::string& stored, const std::string& company);

// The names a scene's stored list gives, as the monitor loads them: at most 256, each whole. A
// first scene
// named "All" also takes every layer it does not list yet (compared as the monitor compares layer
// names), while it has room.
std::vector<std::string> SceneNames(const std::string& value, bool firstAndAll, const std::vector<std::string>& layers);
// Whether a scene name is "All", ignoring the case of ASCII letters.
bool IsAllScene(const std::string& name);

// One scene as the monitor loads it from the store: every non-empty key of "scenes" of every file,
// in file order and then key order, a repeated key as often as it occurs.
struct StoredScene {
    std::string name;  // as the monitor reads it: at most 255 characters
    int file = 0;      // index of the file that holds it
    size_t line = 0;   // its line in that file
};
std::vector<StoredScene> StoredScenes(const ini::IniStore& store);

// What the store holds that the monitor cannot hold, one text each, without any "warning:"
// prefix: more layers than the monitor holds, and a scene listing more names than a scene holds.
// A save that would drop what these name is refused (IniWriter).
std::vector<std::string> MonitorWarnings(const ini::IniStore& store);

}  // namespace hostkit::model

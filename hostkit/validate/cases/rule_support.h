// What the rule cases (rule_*_cases.cpp) share: a reading of every getter that the slot table
// lists, which arguments of the monitor's operations are indexes and into what, and the host's
// own expectation of a monitor (what Load gives of a configuration, what each edit does to it and
// what the change report says of it), worked out from hostkit/model and the interface's comments,
// never by asking the plug-in under test.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "hostkit/slots/slot_table.h"
#include "vorn/monitor_object.h"

namespace cases::rules {

// Each getter's value as text, by the call that read it: "GetWidth", "GetLayerName(3)",
// "SceneHasLayer(1, 0)". Numbers in decimal, texts as they are, pointers by PointerText.
using Readout = std::map<std::string, std::string>;

std::string PointerText(const void* pointer);

// Whether the operation is a getter: a result, only index arguments, a name that asks (Get..., Is...,
// Has..., SceneHas...). The change report is left out: it reads the store and hands out a buffer,
// and has cases of its own (rule-pairs, rule-load).
bool IsGetter(const hostkit::slots::Operation& operation);

// Reads every getter of the monitor's slot table through the raw slots: those without arguments
// once, the indexed ones at every index from 0 to one past the count of what they index.
Readout ReadEveryGetter(void* monitor);

// Each getter whose reading differs from `expected`, one line each; empty when none does.
std::string ReadoutDifference(const Readout& expected, const Readout& actual);

// What an operation's integer argument indexes.
enum class Collection { kNotAnIndex, kLayerTable, kScenes, kPathLinks, kPointLinks };
const char* CollectionName(Collection collection);
// The collection argument `position` of `operation` indexes (kNotAnIndex for a number that is
// no index, and for an argument that is no integer).
Collection IndexedBy(const hostkit::slots::Operation& operation, int position);
// How many elements the collection holds now: the layer count for the layer table (whose names
// are stored at 0-255 whatever the count), the scene count, the link counts.
int32_t CountOf(void* monitor, Collection collection);

// The monitor as the host expects it.
struct ExpectedScene {
    std::string name;
    std::vector<std::string> names;
};
struct ExpectedMonitor {
    std::string title;
    std::string table;
    std::vector<std::string> layers;
    std::vector<ExpectedScene> scenes;
    // Whether a scene edit has happened since the monitor was made: no Load or Save clears it.
    bool scenesAltered = false;
};

// What Load reads of `config` (hostkit/model's rules): the title of the first file with the
// company name put in, the table name and layer keys of the first file that holds each, the
// scenes of every file in order, each key cut to the text limit, its list read from the same file,
// a first scene "All" given the layers it does not list, the default scene "All" when none is
// configured. scenesAltered is false.
ExpectedMonitor ExpectedLoad(const hostkit::fakes::MemoryConfig& config);
// Load into a monitor that `before` describes: scenesAltered stays.
ExpectedMonitor ExpectedLoadAfter(const ExpectedMonitor& before, const hostkit::fakes::MemoryConfig& config);

// The snapshot (monitor_snapshot.h) a monitor described by `expected` gives.
MonitorSnapshot SnapshotOf(const ExpectedMonitor& expected);

// The change report a monitor described by `expected` gives against `config`, "<null>" for none:
// the title and table stored in the first file ("" when absent) against the monitor's, ignoring
// ASCII case; the stored layer count (default 8); each layer name below the monitor's count
// against its stored key (default: its index) compared as layer names are; "Scenes Altered".
std::string ExpectedReport(hostkit::fakes::MemoryConfig& config, const ExpectedMonitor& expected);

// The documented edits of the monitor's own operations, applied to the host's expectation.
void ExpectSetTitle(ExpectedMonitor& m, const std::string& title);
void ExpectSetTable(ExpectedMonitor& m, const std::string& table);
void ExpectSetLayerName(ExpectedMonitor& m, int32_t layer, const std::string& name);
// Answers the index FindOrAddLayer returns.
int32_t ExpectFindOrAddLayer(ExpectedMonitor& m, const std::string& name);
void ExpectRemoveLastLayer(ExpectedMonitor& m);
void ExpectAddScene(ExpectedMonitor& m, const std::string& name);
void ExpectRemoveScene(ExpectedMonitor& m, int32_t scene);
void ExpectSetSceneName(ExpectedMonitor& m, int32_t scene, const std::string& name);
void ExpectClearSceneLayers(ExpectedMonitor& m, int32_t scene);
void ExpectAddSceneLayer(ExpectedMonitor& m, int32_t scene, const std::string& name);

// `text` with the bytes that a terminal would not show written as \xNN, for case names and messages.
std::string Printable(const std::string& text);

}  // namespace cases::rules

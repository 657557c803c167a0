// What a host can see of a monitor's own data through its interface, for comparing two
// monitors (round trips) and checking edits: title, table name, layers, and each scene with
// its name, its layer names as Save writes them and which layers it shows.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "vorn/monitor_object.h"

struct SceneSnapshot {
    std::string name;
    // The scene's layer names joined by ",", as Save writes them.
    std::string layers;
    // For each layer index, '1' when SceneHasLayer is true for it, else '0'.
    std::string shows;
};

struct MonitorSnapshot {
    std::string title;
    std::string table;
    std::vector<std::string> layers;
    std::vector<SceneSnapshot> scenes;
};

bool operator==(const SceneSnapshot& a, const SceneSnapshot& b);
bool operator==(const MonitorSnapshot& a, const MonitorSnapshot& b);
void PrintTo(const SceneSnapshot& scene, std::ostream* out);
void PrintTo(const MonitorSnapshot& snapshot, std::ostream* out);

// The layer names 0 to GetLayerCount() - 1.
std::vector<std::string> LayerNames(IMonitorObject& monitor);
// The (name, joined layer names) pairs that Save writes to "scenes", in order.
std::vector<std::pair<std::string, std::string>> SavedScenes(IMonitorObject& monitor);
MonitorSnapshot TakeSnapshot(IMonitorObject& monitor);

// The change report as text, released with HeapFree as the interface says; "<null>" for none,
// "<not a block of the process heap>" for a report that HeapValidate refuses (not released).
std::string ChangeReportText(IMonitorObject& monitor);

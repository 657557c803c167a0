// The monitor's scenes with the names each lists, in order, and the configuration file each came
// from. The monitor's interface tells only whether a scene lists a layer; an edit that keeps a
// scene's order, or a scene's names that no layer has, needs the whole list. It is read from the
// configuration as the monitor's Load reads it, and checked against the loaded monitor.
#pragma once

#include <string>
#include <vector>

#include "hostkit/ini/ini_store.h"
#include "hostkit/model/name_list.h"
#include "vorn/monitor_object.h"

namespace hostkit::model {

struct SceneEntry {
    std::string name;
    // The layer names the scene lists, in order, as the monitor holds them; empty when the
    // model was read without them (NameLists::kCheckOnly).
    NameList names;
    // The configuration file the scene came from; kNoFile for the monitor's default scene.
    int file = 0;
    // The names the scene lists that no layer of the monitor has, in order, each as often as listed.
    std::vector<std::string> unknownNames;
};

const int kNoFile = -1;

// Whether the model keeps each scene's names (an edit rewrites scenes from them), or only
// checks them against the monitor and notes those that no layer has: a table of thousands of
// scenes by hundreds of names is shown without holding a second copy of it.
enum class NameLists { kKeep, kCheckOnly };

// Reads the scenes from every file of the store, adds the default scene and the layer names
// that Load gives a first scene "All", and checks the result against the monitor, in one pass
// over every scene's list. False, with a message, when the two disagree.
bool ReadSceneModel(hostkit::ini::IniStore& store, IMonitorObject& monitor, NameLists lists,
                    std::vector<SceneEntry>* scenes, std::string* error);

// Whether the scene holds the layer name (compared as the plug-in compares layer names).
bool SceneLists(const SceneEntry& scene, const std::string& layerName);

}  // namespace hostkit::model

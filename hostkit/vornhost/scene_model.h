// The monitor's scenes with the names each lists, in order, and the configuration file each came
// from. The monitor's interface tells only whether a scene lists a layer; an edit that keeps a
// scene's order, or a scene's names that no layer has, needs the whole list. It is read from the
// configuration as the monitor's Load reads it, and checked against the loaded monitor.
#pragma once

#include <string>
#include <vector>

#include "hostkit/ini_store.h"
#include "vorn/monitor_object.h"

struct SceneEntry {
    std::string name;
    // The layer names the scene lists, in order, as the monitor holds them.
    std::vector<std::string> names;
    // The configuration file the scene came from; kNoFile for the monitor's default scene.
    int file = 0;
    // How many of the names the file lists were longer than a scene holds, and so were cut.
    int cutNames = 0;
};

const int kNoFile = -1;

// Reads the scenes from every file of the store, adds the default scene and the layer names
// that Load gives a first scene "All", and checks the result against the monitor. False, with a
// message, when the two disagree.
bool ReadSceneModel(hostkit::IniStore& store, IMonitorObject& monitor, std::vector<SceneEntry>* scenes,
                    std::string* error);

// Whether the scene holds the layer name (compared as the plug-in compares layer names).
bool SceneLists(const SceneEntry& scene, const std::string& layerName);

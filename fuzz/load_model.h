// A model of what Load reads from the in-memory store, written against the store's own answers:
// the title with the company name put in, the table name, the layers split from the numbered
// keys, and the scenes of every file with their layer names (and the layers that a first scene
// "All" receives). Both monitor harnesses compare the monitor with it after every Load.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "hostkit/fakes/memory_config.h"

struct SceneModel {
    std::string name;
    std::vector<std::string> layers;
};

struct LoadModel {
    std::string title;
    std::string table;
    std::vector<std::string> layers;
    std::vector<SceneModel> scenes;
};

LoadModel ModelOfLoad(hostkit::fakes::MemoryConfig& config);

// Whether a scene of this name receives new layers when it is the first: "All", ASCII case
// ignored.
bool IsAllScene(const std::string& name);
// Whether `names` holds `name` by lstrcmpiA.
bool ListsName(const std::vector<std::string>& names, const std::string& name);
// The names joined by ",", as Save writes a scene.
std::string Joined(const std::vector<std::string>& names);
// The (name, joined layer names) pairs that Save writes for these scenes.
std::vector<std::pair<std::string, std::string>> SavedForm(const std::vector<SceneModel>& scenes);

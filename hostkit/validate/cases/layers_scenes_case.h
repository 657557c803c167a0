// The fixture of the layer and scene cases: a MonitorCase with what a host sees of the scenes
// (what Save writes, the change report's scenes line) and loads of layers and scenes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "hostkit/validate/cases/monitor_case.h"

namespace cases {

// The (name, joined layer names) pairs that Save writes to "scenes", in order.
using Scenes = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

// The names joined by ",", as Save joins a scene's layer names.
inline std::string Joined(const Names& names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) joined += (i ? "," : "") + names[i];
    return joined;
}

// prefix followed by the number: "L0", "L1", ...
inline std::string NumberedName(const char* prefix, int i) { return prefix + std::to_string(i); }

class LayersScenesCase : public MonitorCase {
protected:
    // Whether the change report ends with its scenes line, the one view of the flag.
    bool ScenesAltered() {
        const std::string report = ChangeReportText(*monitor);
        const std::string line = "Scenes Altered\r\n";
        return report.size() >= line.size() && report.compare(report.size() - line.size(), line.size(), line) == 0;
    }
    Scenes SavedScenes() { return ::SavedScenes(*monitor); }
    // Loads the given layers, one per numbered key, and the default scene "All".
    void LoadLayers(const Names& names) {
        SetMonitorKey("layers", std::to_string(names.size()));
        for (size_t i = 0; i < names.size(); ++i) SetMonitorKey("layer" + std::to_string(i + 1), names[i]);
        Load();
    }
    // Loads the given scenes, each without layer names, and the default layers.
    void LoadScenes(const Names& names) {
        for (const std::string& name : names) config.File().Set("scenes", name, "");
        Load();
    }
};

}  // namespace cases

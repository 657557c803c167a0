// The workload every scene-table benchmark measures: a monitor made through the plug-in's
// exports, as a host makes it, and loaded from an in-memory configuration of `scenes` scenes that
// each list all of `layers` layers; and a plain in-process model of the same answers to run beside it.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "tests/support/plugin_library.h"

const int32_t kBenchLayers = 256;

// A configuration of `scenes` scenes, each listing the `layers` layer names in upper case while
// the layer keys hold them in mixed case, so that every match goes through case folding.
void FillSceneConfig(hostkit::fakes::MemoryConfig& config, int32_t scenes, int32_t layers);

// The plug-in loaded from its file, one monitor made and loaded from the configuration.
class HostedMonitor {
public:
    HostedMonitor(int32_t scenes, int32_t layers);
    ~HostedMonitor();
    HostedMonitor(const HostedMonitor&) = delete;
    HostedMonitor& operator=(const HostedMonitor&) = delete;

    // Null when the plug-in did not load.
    IMonitorObject* Monitor() const { return monitor_; }
    PluginLibrary& Library() { return library_; }
    hostkit::fakes::MemoryConfig& Config() { return config_; }
    hostkit::fakes::FakeOwner& Owner() { return owner_; }

private:
    PluginLibrary library_;
    hostkit::fakes::MemoryConfig config_;
    hostkit::fakes::FakeOwner owner_;
    IMonitorObject* monitor_ = nullptr;
};

// What a host drawing the scene-by-layer table asks: SceneHasLayer for every scene and layer.
// Returns how many cells are marked.
int64_t CountSceneTable(IMonitorObject* monitor);
// GetSceneName for every scene; returns the total length of the names.
int64_t SumSceneNames(IMonitorObject* monitor);

// The same table as a plain program would keep it, read from the same configuration: scenes in
// a vector, each with a hash set of its folded layer names, and the layers' folded names.
class PlainSceneModel {
public:
    explicit PlainSceneModel(const hostkit::fakes::MemoryConfigFile& file);
    int64_t CountSceneTable() const;

private:
    std::vector<std::string> layers_;
    std::vector<std::unordered_set<std::string>> scenes_;
};

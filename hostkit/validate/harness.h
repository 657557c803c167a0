// A monitor attached to the validator's strict host objects, with the small configuration the
// checks load, and the monitor's section state as the interface shows it.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "hostkit/validate/check_env.h"
#include "hostkit/validate/raw_call.h"
#include "hostkit/validate/strict_host.h"

namespace validate {

// Width and height of the table image the checks write.
const int32_t kImageWidth = 8;
const int32_t kImageHeight = 6;

// The controller library as the plug-in loads it: control\Kestrane.dll beside the host
// executable, which is this process's.
std::string ControllerPath();

// Writes an opaque 8 x 6 BMP into `folder` and gives its path.
std::string WriteTableImage(const std::string& folder);

// Fills a configuration file with a title that names the company, the table image, three
// layers from two keys, two scenes and the links to the path "quay" and the point "buoy".
void WriteSmallConfig(hostkit::fakes::MemoryConfigFile* file, const std::string& imagePath);

struct Host {
    explicit Host(size_t fileCount = 1);
    // Hands the monitor owner, canvas and handler (SetOwner, SetCanvas, SetHandler).
    void Attach(void* monitor);

    StrictStore store;
    StrictPath path;
    StrictPoint point{5, 6};
    StrictOwner owner{&store, &path, &point};
    StrictCanvas canvas;
    StrictHandler handler;
};

// The monitor section as the interface shows it: title, table, layer names, and for each
// scene its name and which layers it lists (SceneHasLayer per layer).
struct SectionState {
    std::string title;
    std::string table;
    std::vector<std::string> layers;
    std::vector<std::string> scenes;
    std::vector<std::vector<bool>> sceneLayers;
};

SectionState ReadSection(void* monitor);
// The first difference between two states, or "" when they are the same.
std::string Difference(const SectionState& expected, const SectionState& actual);
// Save into a fresh configuration, Load that into a fresh monitor (which is then killed): the
// difference between the two monitors, or "".
std::string RoundTripDifference(const PluginUnderTest& plugin, void* monitor);
// The change report (GetChangeReport), released with HeapFree after checking it is a block of the
// process heap; "" for a null report.
std::string TakeChangeReport(void* monitor);
// The same for a report already taken from the monitor.
std::string TakeReport(char* report);

}  // namespace validate

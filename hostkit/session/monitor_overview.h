// What vornhost's show prints of a loaded monitor: title, table, size, region, bounds, links,
// layers and the scene table, as text laid out in columns or as JSON.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "hostkit/cli/terminal_sink.h"
#include "hostkit/session/monitor_session.h"

namespace hostkit::session {

// The key of [monitor] that holds the rectangle a host loads as the monitor's bounds.
extern const char kBoundsKey[];

struct MonitorOverview {
    std::string title;
    std::string table;
    int32_t width = 0;
    int32_t height = 0;
    bool hasRegion = false;
    RegionSummary region;
    bool hasBounds = false;
    RECT bounds = {0, 0, 0, 0};
    int32_t pathLinks = 0;
    int32_t pointLinks = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::vector<std::string> layers;
    std::vector<std::string> scenes;
    // Asked whether a scene shows a layer as each row is written: the monitor holds the table
    // already, and a copy of a million cells would only add to the peak. The session's monitor.
    IMonitorObject* monitor = nullptr;

    bool Shows(size_t scene, size_t layer) const;
};

// Loads the monitor's links and bounds as a host does (the path links select path 0 and the point
// links point 0, which places the monitor; only links to a path or point the host has count) and
// reads the overview.
MonitorOverview TakeMonitorOverview(MonitorSession& session);

// Writes the overview as text to `out`, its configuration text made safe by out.Safe, the scene
// table row by row with its columns after the escaped names.
void WriteOverviewText(MonitorOverview overview, cli::TerminalSink& out);

// The overview as a JSON document (hostkit/cli/json_text.h), the text as it is.
std::string OverviewJson(const MonitorOverview& overview);

}  // namespace hostkit::session

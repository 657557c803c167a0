// The monitor's change report as lines, and the values a line of it may end with: what vornhost
// prints and turns into JSON (hostkit/cli/json_text.h).
#pragma once

#include <string>
#include <vector>

#include "vorn/monitor_object.h"

namespace hostkit::model {

// The report's text split at each CR LF; a last line without one counts too, and an empty text
// has no line.
std::vector<std::string> SplitChangeReport(const std::string& report);

// Asks the monitor for its change report, splits it and frees the monitor's buffer; no line when
// nothing changed (a null report).
std::vector<std::string> ChangeReportLines(IMonitorObject& monitor);

// The monitor's current title, table, layer count and layer names: a report line's value after
// " -> " is one of them.
std::vector<std::string> ChangeReportCurrentValues(IMonitorObject& monitor);

}  // namespace hostkit::model

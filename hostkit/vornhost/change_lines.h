// The monitor's change report as lines.
#pragma once

#include <string>
#include <vector>

#include "hostkit/cli/json_text.h"
#include "vorn/monitor_object.h"

// Asks the monitor for its change report and releases the text; no line when nothing changed.
std::vector<std::string> ChangeReportLines(IMonitorObject& monitor);

// The lines as vornhost prints them ("No changes." for none).
void PrintChangeLines(const std::vector<std::string>& lines);

// Adds the lines to a JSON object as text and as objects (json_text.h).
void AddChangeLinesJson(IMonitorObject& monitor, const std::vector<std::string>& lines, hostkit::cli::Json* object);

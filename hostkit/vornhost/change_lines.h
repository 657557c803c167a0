// The monitor's change report as vornhost prints it, as text or in a JSON object.
#pragma once

#include <string>
#include <vector>

#include "hostkit/cli/json_text.h"
#include "hostkit/vornhost/commands.h"
#include "vorn/monitor_object.h"

// The lines (hostkit/model/change_report_lines.h) as vornhost prints them ("No changes." for none).
void PrintChangeLines(const std::vector<std::string>& lines, hostkit::cli::TerminalSink& out);

// Adds the lines to a JSON object as text and as objects (json_text.h).
void AddChangeLinesJson(IMonitorObject& monitor, const std::vector<std::string>& lines, hostkit::cli::Json* object);

// The monitor's change report as lines.
#pragma once

#include <string>
#include <vector>

#include "vorn/monitor_object.h"

// Asks the monitor for its change report and releases the text; no line when nothing changed.
std::vector<std::string> ChangeReportLines(IMonitorObject& monitor);

// The lines as vornhost prints them ("No changes." for none), or as a JSON array "changes".
void PrintChangeLines(const std::vector<std::string>& lines);

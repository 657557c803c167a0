// What vornhost tells the user about a loaded configuration that the monitor or the host read
// other than it is written: values cut, capped or defaulted, and entries ignored.
#pragma once

#include <string>
#include <vector>

#include "hostkit/vornhost/monitor_session.h"
#include "hostkit/vornhost/scene_model.h"

// The warnings, each one line without the "vornhost: warning: " prefix.
std::vector<std::string> LoadWarnings(MonitorSession& session, const std::vector<SceneEntry>& scenes);

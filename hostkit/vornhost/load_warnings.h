// What vornhost tells the user about a loaded configuration that the monitor or the host read
// other than it is written: values cut, capped or defaulted, and entries ignored.
#pragma once

#include <string>
#include <vector>

#include "hostkit/model/scene_model.h"
#include "hostkit/session/monitor_session.h"

// The warnings, each one line without the "vornhost: warning: " prefix.
std::vector<std::string> LoadWarnings(hostkit::session::MonitorSession& session,
                                      const std::vector<hostkit::model::SceneEntry>& scenes);

// What a host tells the user about a loaded configuration that the monitor or the host read other
// than it is written: values cut, capped or defaulted, and entries ignored. vornhost prints them.
#pragma once

#include <string>
#include <vector>

#include "hostkit/model/scene_model.h"
#include "hostkit/session/monitor_session.h"

namespace hostkit::session {

// The warnings about the session's configuration and its scene model `scenes`, each one line
// without a program's "warning:" prefix, each fault told once.
std::vector<std::string> LoadWarnings(MonitorSession& session, const std::vector<model::SceneEntry>& scenes);

}  // namespace hostkit::session

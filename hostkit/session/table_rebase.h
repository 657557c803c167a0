// The table name of a configuration saved as a file in another folder: a relative table name
// is read relative to the file that holds it, so a copy elsewhere must name the image anew to
// find it. vornhost's `edit --save-as` renames it so, and says so.
#pragma once

#include <string>

#include "hostkit/session/monitor_session.h"

namespace hostkit::session {

// The name that a configuration saved as `saveAs` gives the session's table image:
// /*out*/ *rebased empty when the monitor's table name finds the image from there already (or
// the monitor names none); otherwise the image relative to the new file's folder, or absolute
// when no relative name leads there (as from one Windows drive to another). False, with a message
// that names `saveAs`, when that name breaks the rules of a table name or the image name rule.
bool TableNameForSaveAs(MonitorSession& session, const std::string& saveAs, std::string* rebased, std::string* error);

}  // namespace hostkit::session

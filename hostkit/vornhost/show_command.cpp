/*
 * Prints the session's monitor as JSON or as plain text from one overview taken once, after the
 * table image has passed the session's check; the profile warnings go out through the messages,
 * not in the overview.
 */
#include "hostkit/ini/profile_differences.h"
#include "hostkit/session/monitor_overview.h"
#include "hostkit/vornhost/commands.h"

namespace {

// Where a Windows host that reads the files through the profile API would read them otherwise.
void WarnOfProfileDifferences(const hostkit::ini::IniStore& store, Terminal& terminal) {
    for (int index = 0; index < store.FileCount(); ++index) {
        for (const std::string& difference : hostkit::ini::ProfileDifferences(store.File(index))) {
            terminal.messages.Warning(difference);
        }
    }
}

}  // namespace

bool ShowCommand(hostkit::session::MonitorSession& session, bool json, Terminal& terminal, std::string* error) {
    // A failed check returns before any warning or overview is written, with the reason left in
    // error.
    if (!session.CheckTableImage(error)) return false;
    WarnOfProfileDifferences(session.Store(), terminal);
    const hostkit::session::MonitorOverview overview = hostkit::session::TakeMonitorOverview(session);
    if (json) {
        terminal.out.Write(hostkit::session::OverviewJson(overview));
    } else {
        hostkit::session::WriteOverviewText(overview, terminal.out);
    }
    return true;
}

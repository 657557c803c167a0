#include "hostkit/session/monitor_overview.h"
#include "hostkit/vornhost/commands.h"

bool ShowCommand(hostkit::session::MonitorSession& session, bool json, Terminal& terminal, std::string* error) {
    if (!session.CheckTableImage(error)) return false;
    const hostkit::session::MonitorOverview overview = hostkit::session::TakeMonitorOverview(session);
    if (json) {
        terminal.out.Write(hostkit::session::OverviewJson(overview));
    } else {
        hostkit::session::WriteOverviewText(overview, terminal.out);
    }
    return true;
}

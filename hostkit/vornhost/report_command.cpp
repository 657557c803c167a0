#include "hostkit/model/change_report_lines.h"
#include "hostkit/vornhost/change_lines.h"
#include "hostkit/vornhost/commands.h"

using hostkit::cli::AddChangeReport;
using hostkit::cli::Json;
using hostkit::cli::JsonDocument;

namespace {

// The report compares the monitor as the plug-in loaded it (placeholders replaced, layer lists
// split) with the text the files hold, so an untouched file can report changes: the first line
// says so.
const char kReportHint[] = "Changes from the stored [monitor] text to the monitor as loaded (stored -> loaded):";

}  // namespace

void PrintChangeLines(const std::vector<std::string>& lines, hostkit::cli::TerminalSink& out) {
    if (lines.empty()) out.WriteLine("No changes.");
    for (const std::string& line : lines) out.WriteLine(out.Safe(line));
}

void AddChangeLinesJson(IMonitorObject& monitor, const std::vector<std::string>& lines, Json* object) {
    AddChangeReport(object, lines, hostkit::model::ChangeReportCurrentValues(monitor));
}

bool ReportCommand(hostkit::session::MonitorSession& session, bool json, Terminal& terminal, std::string* error) {
    if (!session.CheckTableImage(error)) return false;
    const std::vector<std::string> lines = hostkit::model::ChangeReportLines(session.Monitor());
    if (json) {
        Json object = Json::object();
        AddChangeLinesJson(session.Monitor(), lines, &object);
        terminal.out.Write(JsonDocument(object));
    } else {
        if (!lines.empty()) terminal.out.WriteLine(kReportHint);
        PrintChangeLines(lines, terminal.out);
    }
    return true;
}

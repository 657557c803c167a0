#include <stdio.h>

#include "hostkit/vornhost/change_lines.h"
#include "hostkit/vornhost/commands.h"
#include "hostkit/vornhost/terminal_text.h"

using hostkit::cli::AddChangeReport;
using hostkit::cli::Json;
using hostkit::cli::JsonDocument;

namespace {

const char kLineEnd[] = "\r\n";

}  // namespace

std::vector<std::string> ChangeReportLines(IMonitorObject& monitor) {
    char* report = monitor.GetChangeReport();
    std::vector<std::string> lines;
    if (report == nullptr) return lines;
    std::string text = report;
    HeapFree(GetProcessHeap(), 0, report);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(kLineEnd, start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + sizeof kLineEnd - 1;
    }
    return lines;
}

void PrintChangeLines(const std::vector<std::string>& lines) {
    if (lines.empty()) puts("No changes.");
    for (const std::string& line : lines) puts(ForTerminal(line).c_str());
}

void AddChangeLinesJson(IMonitorObject& monitor, const std::vector<std::string>& lines, Json* object) {
    std::vector<std::string> current = {monitor.GetTitle(), monitor.GetTable(),
                                        std::to_string(monitor.GetLayerCount())};
    for (int32_t i = 0; i < monitor.GetLayerCount(); ++i) current.push_back(monitor.GetLayerName(i));
    AddChangeReport(object, lines, current);
}

bool ReportCommand(hostkit::session::MonitorSession& session, bool json, std::string* error) {
    if (!session.CheckTableImage(error)) return false;
    const std::vector<std::string> lines = ChangeReportLines(session.Monitor());
    if (json) {
        Json object = Json::object();
        AddChangeLinesJson(session.Monitor(), lines, &object);
        fputs(JsonDocument(object).c_str(), stdout);
    } else {
        PrintChangeLines(lines);
    }
    return true;
}

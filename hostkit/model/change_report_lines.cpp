#include "hostkit/model/change_report_lines.h"

namespace hostkit::model {

namespace {

const char kLineEnd[] = "\r\n";

}  // namespace

std::vector<std::string> SplitChangeReport(const std::string& report) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < report.size()) {
        size_t end = report.find(kLineEnd, start);
        if (end == std::string::npos) end = report.size();
        lines.push_back(report.substr(start, end - start));
        start = end + sizeof kLineEnd - 1;
    }
    return lines;
}

std::vector<std::string> ChangeReportLines(IMonitorObject& monitor) {
    char* report = monitor.GetChangeReport();
    if (report == nullptr) return {};
    const std::string text = report;
    HeapFree(GetProcessHeap(), 0, report);
    return SplitChangeReport(text);
}

std::vector<std::string> ChangeReportCurrentValues(IMonitorObject& monitor) {
    std::vector<std::string> current = {monitor.GetTitle(), monitor.GetTable(),
                                        std::to_string(monitor.GetLayerCount())};
    for (int32_t i = 0; i < monitor.GetLayerCount(); ++i) current.push_back(monitor.GetLayerName(i));
    return current;
}

}  // namespace hostkit::model

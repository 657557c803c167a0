#include "hostkit/validate/result_files.h"

#include <stdio.h>

#include <nlohmann/json.hpp>

#include "hostkit/cli/code_page.h"

namespace validate {

namespace {

int Failures(const RunSummary& summary) {
    int failed = 0;
    for (const CheckResult& result : summary.results) failed += result.passed ? 0 : 1;
    return failed;
}

// A control character that XML 1.0 cannot hold even as a reference, written visibly instead.
std::string VisibleControl(char c) {
    char text[8];
    snprintf(text, sizeof text, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    return text;
}

// Text for an attribute or element of the UTF-8 document. The plug-in's bytes need not be UTF-8:
// text that is not is read as Windows-1252, the plug-in's code page, and converted.
std::string XmlEscaped(const std::string& text) {
    const unsigned char kFirstPrintable = 0x20;
    std::string escaped;
    for (char c : hostkit::cli::Utf8FromConfigText(text)) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\r':
                escaped += "&#13;";
                break;
            case '\n':
                escaped += "&#10;";
                break;
            case '\t':
                escaped += "&#9;";
                break;
            default:
                escaped += static_cast<unsigned char>(c) < kFirstPrintable ? VisibleControl(c) : std::string(1, c);
        }
    }
    return escaped;
}

// Rounds to milliseconds: 1.23456 gives "1.235".
std::string Seconds(double seconds) {
    char text[32];
    snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

}  // namespace

std::string ResultsAsJson(const RunSummary& summary) {
    nlohmann::json checks = nlohmann::json::array();
    for (const CheckResult& result : summary.results) {
        // A braced list whose items are all pairs starting with a string becomes a JSON object, so
        // each check is one object in the array.
        checks.push_back({{"name", result.name},
                          {"level", result.level},
                          {"passed", result.passed},
                          {"message", result.message},
                          {"seconds", result.seconds}});
    }
    const int failed = Failures(summary);
    // Passed is derived from the total, so passed and failed add up to the number of checks: 10
    // results with 3 failures give 7.
    nlohmann::json document = {
        {"plugin", summary.plugin}, {"level", summary.level},
        {"seed", summary.seed},     {"passed", static_cast<int>(summary.results.size()) - failed},
        {"failed", failed},         {"checks", checks}};
    // Messages may quote the plug-in's own bytes, which need not be UTF-8.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string ResultsAsJunit(const RunSummary& summary) {
    const std::string tests = std::to_string(summary.results.size());
    const std::string failures = std::to_string(Failures(summary));
    double total = 0;
    for (const CheckResult& result : summary.results) total += result.seconds;
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<testsuites name=\"vornhost validate\" tests=\"" + tests + "\" failures=\"" + failures + "\" time=\"" +
           Seconds(total) + "\">\n";
    xml += "  <testsuite name=\"" + XmlEscaped(summary.plugin) + "\" tests=\"" + tests + "\" failures=\"" + failures +
           "\" errors=\"0\" skipped=\"0\" time=\"" + Seconds(total) + "\">\n";
    // The run's settings, as the JSON results give them: the seed repeats level 5's sequences.
    xml += "    <properties>\n";
    xml += "      <property name=\"level\" value=\"" + std::to_string(summary.level) + "\"/>\n";
    xml += "      <property name=\"seed\" value=\"" + std::to_string(summary.seed) + "\"/>\n";
    xml += "    </properties>\n";
    for (const CheckResult& result : summary.results) {
        xml += "    <testcase name=\"" + XmlEscaped(result.name) + "\" classname=\"level" +
               std::to_string(result.level) + "\" time=\"" + Seconds(result.seconds) + "\"";
        if (result.passed) {
            xml += "/>\n";
            continue;
        }
        xml += ">\n      <failure message=\"" + XmlEscaped(result.message) + "\">" + XmlEscaped(result.message) +
               "</failure>\n    </testcase>\n";
    }
    xml += "  </testsuite>\n</testsuites>\n";
    return xml;
}

}  // namespace validate

/*
 * Turns configuration text and change report lines into JSON. Every string passes through
 * JsonText, so that the library's dump, which throws on invalid UTF-8, is given only valid text.
 * Lines are split while still in their original bytes, because the current values they are
 * compared with are in the same form.
 */
#include "hostkit/cli/json_text.h"

#include <stdint.h>

#include "hostkit/cli/code_page.h"

namespace hostkit::cli {

namespace {

const char kWhatSeparator[] = " : ";
const char kValueSeparator[] = " -> ";
const int kIndent = 2;

Json ReportLine(const std::string& line, const std::vector<std::string>& currentValues) {
    const size_t colon = line.find(kWhatSeparator);
    const size_t arrow = line.find(kValueSeparator);
    if (colon == std::string::npos || arrow == std::string::npos) {
        return {{"what", JsonText(line)}, {"old", nullptr}, {"new", nullptr}};
    }
    const std::string values = line.substr(colon + sizeof kWhatSeparator - 1);
    // The longest current value that ends the line after an arrow; the first arrow otherwise.
    size_t split = values.find(kValueSeparator);
    // With the values "A -> B -> C" and the current value "C", the tail " -> C" matches and the
    // split is at 6: old "A -> B", new "C". If "B -> C" is current too, it is longer and wins
    // whatever the order, with the split at 1.
    size_t longest = 0;
    for (const std::string& value : currentValues) {
        const std::string tail = kValueSeparator + value;
        // The size check also keeps the subtraction in the comparison below from wrapping around.
        if (tail.size() > values.size() || value.size() < longest) continue;
        if (values.compare(values.size() - tail.size(), tail.size(), tail) != 0) continue;
        split = values.size() - tail.size();
        longest = value.size();
    }
    return {{"what", JsonText(line.substr(0, colon))},
            {"old", JsonText(values.substr(0, split))},
            {"new", JsonText(values.substr(split + sizeof kValueSeparator - 1))}};
}

}  // namespace

Json JsonText(const std::string& text) { return hostkit::cli::Utf8FromConfigText(text); }

Json JsonTexts(const std::vector<std::string>& texts) {
    Json array = Json::array();
    for (const std::string& text : texts) array.push_back(JsonText(text));
    return array;
}

void AddChangeReport(Json* object, const std::vector<std::string>& lines,
                     const std::vector<std::string>& currentValues) {
    Json report = Json::array();
    for (const std::string& line : lines) report.push_back(ReportLine(line, currentValues));
    (*object)["changes"] = JsonTexts(lines);
    (*object)["report"] = report;
}

std::string JsonDocument(const Json& value) { return value.dump(kIndent) + "\n"; }

}  // namespace hostkit::cli

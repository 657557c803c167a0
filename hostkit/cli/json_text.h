// vornhost's --json output, written with nlohmann-json. Configuration text is 8-bit: text that is
// valid UTF-8 passes as it is, other text is read as Windows-1252 (the code page of these
// configurations) and converted, so the output is always valid UTF-8 JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hostkit::cli {

// Objects keep their members in the order they were added.
using Json = nlohmann::ordered_json;

// A JSON string of configuration text.
Json JsonText(const std::string& text);
Json JsonTexts(const std::vector<std::string>& texts);

// The change report as JSON: "changes", the plug-in's lines as text, and "report", each line as
// an object {"what", "old", "new"} ("old" and "new" null for a line without values).
// `currentValues` are the monitor's current title, table, layer count and layer names: a line's
// value after " -> " is one of them, which tells where a line splits when a value holds " -> ".
void AddChangeReport(Json* object, const std::vector<std::string>& lines,
                     const std::vector<std::string>& currentValues);

// The value indented by two, with a final line end.
std::string JsonDocument(const Json& value);

}  // namespace hostkit::cli

/*
 * Takes a snapshot of a loaded monitor and prints it as aligned text or as JSON.
 * TakeMonitorOverview has the monitor load its links and bounds, then copies texts, sizes and
 * names into a MonitorOverview that both writers work from. The cells of the scene table are not
 * copied: Shows asks the monitor for each one while it is printed, so an overview must be written
 * before the session's monitor is destroyed. The text output escapes the names before it measures
 * any column, because escaping can change their length.
 */
#include "hostkit/session/monitor_overview.h"

#include <string>
#include <vector>

#include "hostkit/cli/json_text.h"
#include "vorn/vocabulary.h"

namespace hostkit::session {

using cli::Json;
using cli::JsonDocument;
using cli::JsonText;
using cli::JsonTexts;

namespace {

const char kPresent[] = "x";
const char kAbsent[] = ".";
// Spaces between the columns of the layer list and the scene table, and before each row.
const size_t kColumnGap = 2;
// sizeof counts the ending zero too, so the indent's length is written as sizeof kRowIndent - 1,
// which is 2.
const char kRowIndent[] = "  ";

void TakeLinks(IMonitorObject& monitor, MonitorOverview* s) {
    monitor.LoadPathLinks();
    monitor.LoadPointLinks();
    // A link without a target is a null entry and adds 0: three links of which one is null count
    // as 2.
    for (int32_t i = 0; i < monitor.GetPathCount(); ++i) s->pathLinks += monitor.GetPath(i) != nullptr ? 1 : 0;
    for (int32_t i = 0; i < monitor.GetPointCount(); ++i) s->pointLinks += monitor.GetPoint(i) != nullptr ? 1 : 0;
    // The position is read after the point links are loaded, because loading them can move the
    // monitor.
    s->x = monitor.GetX();
    s->y = monitor.GetY();
}

std::string RectText(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

std::string Counted(size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string RegionText(const MonitorOverview& s) {
    if (!s.hasRegion) return "none";
    return RectText(s.region.box) + ", " + Counted(s.region.rectangles.size(), "rectangle", "rectangles");
}

// Never cuts: a text as wide as the column or wider comes back unchanged, which also keeps the
// unsigned subtraction from wrapping round.
std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string WithoutTrailingSpaces(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Writes the scene table to `out` row by row: a table of thousands of scenes by hundreds of
// layers has a million cells, and is never held whole.
void WriteSceneTable(const MonitorOverview& s, cli::TerminalSink& out) {
    size_t nameWidth = 0;
    for (const std::string& scene : s.scenes) nameWidth = scene.size() > nameWidth ? scene.size() : nameWidth;
    // The number of layers, not the highest index, sets the width: 120 layers give 3 digits and a
    // gap of 2, so 5. With 10 layers the columns are 4 wide although the last index, 9, has one
    // digit.
    const size_t columnWidth = std::to_string(s.layers.size()).size() + kColumnGap;
    std::string row = "Scenes (" + std::to_string(s.scenes.size()) + "):\n";
    out.Write(row);
    // As many blanks as a row has before its first cell: with names up to 5 wide, 2 + 5 + 2 = 9.
    std::string header(sizeof kRowIndent - 1 + nameWidth + kColumnGap, ' ');
    for (size_t layer = 0; layer < s.layers.size(); ++layer) header += Padded(std::to_string(layer), columnWidth);
    out.WriteLine(WithoutTrailingSpaces(header));
    // One buffer serves every row and is sized once for the longest. The zero byte that sizeof
    // counts leaves room for the newline.
    row.reserve(sizeof kRowIndent + nameWidth + kColumnGap + s.layers.size() * columnWidth);
    for (size_t scene = 0; scene < s.scenes.size(); ++scene) {
        row.assign(kRowIndent);
        row += s.scenes[scene];
        // This cannot go below zero, since nameWidth is the length of the longest of these names.
        row.append(nameWidth + kColumnGap - s.scenes[scene].size(), ' ');
        // Every cell is its mark followed by blanks: the blanks first, then each mark in its place.
        const size_t cells = row.size();
        row.append(s.layers.size() * columnWidth, ' ');
        for (size_t layer = 0; layer < s.layers.size(); ++layer) {
            // With columns 3 wide, the mark of layer 2 goes 6 places after the first cell.
            row[cells + layer * columnWidth] = s.Shows(scene, layer) ? kPresent[0] : kAbsent[0];
        }
        while (!row.empty() && row.back() == ' ') row.pop_back();
        row += '\n';
        out.Write(row);
    }
}

void WriteText(const MonitorOverview& s, cli::TerminalSink& out) {
    std::string text;
    text += "Title:     " + s.title + "\n";
    text += "Table:     " + s.table + "\n";
    text += "Size:      " + std::to_string(s.width) + " x " + std::to_string(s.height) + "\n";
    text += "Region:    " + RegionText(s) + "\n";
    text += "Bounds:    " + (s.hasBounds ? RectText(s.bounds) : std::string("none")) + "\n";
    text += "Links:     " + Counted(static_cast<size_t>(s.pathLinks), "path", "paths") + ", " +
            Counted(static_cast<size_t>(s.pointLinks), "point", "points") + "; position " + std::to_string(s.x) + ", " +
            std::to_string(s.y) + "\n";
    text += "\nLayers (" + std::to_string(s.layers.size()) + "):\n";
    // The same width rule as the scene table's columns, so an index never touches the layer name
    // after it.
    const size_t indexWidth = std::to_string(s.layers.size()).size() + kColumnGap;
    for (size_t i = 0; i < s.layers.size(); ++i) {
        text += kRowIndent + Padded(std::to_string(i), indexWidth) + s.layers[i] + "\n";
    }
    text += "\n";
    out.Write(text);
    WriteSceneTable(s, out);
}

// The overview's configuration text as the text output prints it (TerminalSink::Safe); the scene
// table's columns follow the escaped names.
void EscapeForTerminal(MonitorOverview* s, const cli::TerminalSink& out) {
    s->title = out.Safe(s->title);
    s->table = out.Safe(s->table);
    for (std::string& layer : s->layers) layer = out.Safe(layer);
    for (std::string& scene : s->scenes) scene = out.Safe(scene);
}

Json RectJson(const RECT& r) { return Json::array({r.left, r.top, r.right, r.bottom}); }

}  // namespace

// A const array is local to its source file by default; the extern declaration in the header is
// what lets load_warnings.cpp use this one.
const char kBoundsKey[] = "bounds";

// Both indices must be below the sizes of `scenes` and `layers`. Those sizes came from the
// monitor's int32_t counts, so the casts lose nothing.
bool MonitorOverview::Shows(size_t scene, size_t layer) const {
    return monitor->SceneHasLayer(static_cast<int32_t>(scene), static_cast<int32_t>(layer)) != 0;
}

MonitorOverview TakeMonitorOverview(MonitorSession& session) {
    IMonitorObject& monitor = session.Monitor();
    MonitorOverview s;
    TakeLinks(monitor, &s);
    s.title = monitor.GetTitle();
    s.table = monitor.GetTable();
    s.width = monitor.GetWidth();
    s.height = monitor.GetHeight();
    s.hasRegion = session.Region(&s.region);
    monitor.LoadBounds(kBoundsKey);
    // The rectangle shown comes from the store, whose answer also tells whether there is one to
    // show.
    s.hasBounds = session.Store().GetRect(VORN_SECTION_MONITOR, kBoundsKey, &s.bounds) != 0;
    const int32_t layers = monitor.GetLayerCount();
    for (int32_t i = 0; i < layers; ++i) s.layers.push_back(monitor.GetLayerName(i));
    const int32_t scenes = monitor.GetSceneCount();
    s.scenes.reserve(static_cast<size_t>(scenes));
    for (int32_t scene = 0; scene < scenes; ++scene) s.scenes.push_back(monitor.GetSceneName(scene));
    // Borrowed from the session, not owned: Shows must not be called once the session has
    // destroyed its monitor.
    s.monitor = &monitor;
    return s;
}

// The overview is taken by value because escaping rewrites its names; the caller's own copy keeps
// the plain text that OverviewJson needs.
void WriteOverviewText(MonitorOverview overview, cli::TerminalSink& out) {
    EscapeForTerminal(&overview, out);
    WriteText(overview, out);
}

std::string OverviewJson(const MonitorOverview& s) {
    Json json = Json::object();
    json[VORN_KEY_TITLE] = JsonText(s.title);
    json[VORN_KEY_TABLE] = JsonText(s.table);
    json["width"] = s.width;
    json["height"] = s.height;
    // Set to null first, so that the key is there for a monitor without a region too.
    json["region"] = nullptr;
    if (s.hasRegion) json["region"] = {{"box", RectJson(s.region.box)}, {"rectangles", s.region.rectangles.size()}};
    // The explicit Json(nullptr) gives both branches of the conditional one type.
    json["bounds"] = s.hasBounds ? RectJson(s.bounds) : Json(nullptr);
    json["links"] = {{"paths", s.pathLinks}, {"points", s.pointLinks}};
    json["position"] = {{"x", s.x}, {"y", s.y}};
    json[VORN_KEY_LAYERS] = JsonTexts(s.layers);
    Json scenes = Json::array();
    for (size_t scene = 0; scene < s.scenes.size(); ++scene) {
        // A scene lists the names of the layers it shows, in layer order; one that shows none gets
        // an empty array.
        std::vector<std::string> shown;
        for (size_t layer = 0; layer < s.layers.size(); ++layer) {
            if (s.Shows(scene, layer)) shown.push_back(s.layers[layer]);
        }
        scenes.push_back({{"name", JsonText(s.scenes[scene])}, {VORN_KEY_LAYERS, JsonTexts(shown)}});
    }
    json[VORN_SECTION_SCENES] = scenes;
    return JsonDocument(json);
}

}  // namespace hostkit::session

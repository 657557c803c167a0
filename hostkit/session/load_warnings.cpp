/*
 * Compares what a configuration says with what the monitor and the host made of it, and returns
 * one line for each difference. LoadWarnings runs the checks in a fixed order over one shared
 * WarningList, which drops repeated lines and keeps the rest in the order found. The layer and
 * bounds checks read the store's text alone, while the link and region checks also ask the
 * session's monitor, so the session must be open and its monitor not yet destroyed. A finding
 * never stops the checks after it.
 */
#include "hostkit/session/load_warnings.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "hostkit/ini/config_values.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/name_rules.h"
#include "hostkit/session/monitor_overview.h"
#include "hostkit/session/raster_image.h"
#include "vorn/vocabulary.h"

namespace hostkit::session {

namespace {

// The link lists hold bare names: an entry "a" of the path links is looked for in the section
// [path:a].
const char kPathPrefix[] = "path:";
const char kPointPrefix[] = "point:";
// The reference controller makes no region from more rectangles than this, and counts a pixel
// with at least this alpha as opaque.
const size_t kMaxRegionRectangles = 262144;
const int kOpaqueAlpha = 128;

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Two faults count as the same only when their whole text is equal, so a message must name its
// section, key or entry to stay distinct. The set tells whether a text is new; the vector keeps
// the order.
class WarningList {
public:
    explicit WarningList(ini::IniStore& store) : store_(store) {}

    // One warning per fault: a name listed twice, or a repeated scene key read twice, is told once.
    void Add(const std::string& warning) {
        if (told_.insert(warning).second) warnings_.push_back(warning);
    }
    // Warns when the key is present and not an integer; answers whether it is present at all.
    bool CheckInt(const std::string& section, const std::string& key, const std::string& fallback) {
        std::string text;
        // An absent key gives no warning here, since only the caller knows what absence means:
        // CheckLayers adds a line of its own.
        if (!store_.Lookup(section, key, &text)) return false;
        int32_t value = 0;
        if (!ini::ParseInt(text, &value)) {
            Add("[" + section + "] " + key + " = " + Quoted(text) + " is not an integer; " + fallback);
        }
        // True even for a malformed value, so that CheckLayers does not also report the key as
        // missing.
        return true;
    }
    std::vector<std::string> Take() { return warnings_; }

private:
    ini::IniStore& store_;
    std::vector<std::string> warnings_;
    std::unordered_set<std::string> told_;
};

void CheckLayers(ini::IniStore& store, WarningList* warnings) {
    const std::string keys = std::to_string(VORN_DEFAULT_LAYER_KEYS);
    const std::string reads = "the monitor reads " + keys + " layer keys";
    const bool present = warnings->CheckInt(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, reads);
    if (!present) {
        warnings->Add("[" + std::string(VORN_SECTION_MONITOR) + "] has no \"" + VORN_KEY_LAYERS + "\" key: " + reads +
                      ", and each one missing gives a layer named after its number (the " + keys +
                      " default layers 0 to " + std::to_string(VORN_DEFAULT_LAYER_KEYS - 1) + " without any)");
    }
    std::string text;
    for (const char* key : {VORN_KEY_TITLE, VORN_KEY_TABLE}) {
        // A text of exactly the limit is kept whole and gives no warning.
        if (store.Lookup(VORN_SECTION_MONITOR, key, &text) && text.size() > model::kMonitorTextLimit) {
            warnings->Add(std::string("[monitor] ") + key + " is " + std::to_string(text.size()) +
                          " characters long; the monitor keeps the first " + std::to_string(model::kMonitorTextLimit));
        }
    }
}

void CheckScenes(const std::vector<model::SceneEntry>& scenes, WarningList* warnings) {
    for (const model::SceneEntry& scene : scenes) {
        for (const std::string& name : scene.unknownNames) {
            warnings->Add("scene " + Quoted(scene.name) + " lists " + Quoted(name) + ", which no layer has");
        }
    }
}

void CheckLinks(MonitorSession& session, WarningList* warnings) {
    const std::string section = session.Monitor().GetFullName();
    std::string text;
    if (session.Store().Lookup(section, VORN_KEY_LINK_TO_PATH, &text)) {
        for (const std::string& name : ini::SplitList(text)) {
            // The cause is told before the effect: a duration such as "abc" is reported first,
            // then, when the owner has no such path, that the link is ignored.
            warnings->CheckInt(kPathPrefix + name, "duration", "the path is not defined");
            if (session.Owner().FindPath(name.c_str()) == nullptr) {
                warnings->Add("the link to path " + Quoted(name) + " is ignored: [" + kPathPrefix + name +
                              "] is missing or has no valid points and duration");
            }
        }
    }
    if (session.Store().Lookup(section, VORN_KEY_LINK_TO_POINT, &text)) {
        for (const std::string& name : ini::SplitList(text)) {
            // x and y are checked apart, so that a point with two bad values gives a line for
            // each.
            warnings->CheckInt(kPointPrefix + name, "x", "the point is not defined");
            warnings->CheckInt(kPointPrefix + name, "y", "the point is not defined");
            if (session.Owner().FindObject(VORN_TYPE_POINT, name.c_str()) == nullptr) {
                warnings->Add("the link to point " + Quoted(name) + " is ignored: [" + kPointPrefix + name +
                              "] is missing or has no integer x and y");
            }
        }
    }
}

// The controller makes no region for an image whose opaque pixels need too many rectangles; an
// image without opaque pixels has none either, and is no reason to warn.
void CheckRegion(MonitorSession& session, WarningList* warnings) {
    IMonitorObject& monitor = session.Monitor();
    // A monitor with a region needs no explanation, and one without a width is left out before the
    // image file is read and decoded.
    if (monitor.GetRegion() != nullptr || monitor.GetWidth() <= 0) return;
    RasterImage image;
    std::string error;
    // The image is decoded again here because a null region carries no reason. When that fails the
    // check ends silently and the message is dropped.
    if (!image.Read(session.TableImagePath(), &error) || !image.HasOpaquePixel(kOpaqueAlpha)) return;
    // The cause is found by elimination: the monitor has a width, the image decodes and has an
    // opaque pixel, yet there is no region.
    warnings->Add("the table image's opaque area needs more than " + std::to_string(kMaxRegionRectangles) +
                  " rectangles: the monitor has no region");
}

void CheckBounds(ini::IniStore& store, WarningList* warnings) {
    std::string text;
    RECT bounds;
    // ParseRect runs only when the key is present, so a configuration without bounds gives no
    // warning.
    if (store.Lookup(VORN_SECTION_MONITOR, kBoundsKey, &text) && !ini::ParseRect(text, &bounds)) {
        warnings->Add(std::string("[monitor] ") + kBoundsKey + " = " + Quoted(text) +
                      " is not four integers; vornhost loads no bounds");
    }
}

}  // namespace

std::vector<std::string> LoadWarnings(MonitorSession& session, const std::vector<model::SceneEntry>& scenes) {
    WarningList warnings(session.Store());
    CheckLayers(session.Store(), &warnings);
    CheckScenes(scenes, &warnings);
    CheckLinks(session, &warnings);
    CheckBounds(session.Store(), &warnings);
    CheckRegion(session, &warnings);
    return warnings.Take();
}

}  // namespace hostkit::session

/*
 * Reads a monitor through its interface into plain strings, so that two monitors compare with ==
 * and print in readable form. TakeSnapshot joins two views of the scenes: what the getters answer
 * for each index, and what Save writes to a RecordingWriter. Where the views disagree, it puts a
 * marker text into the snapshot instead of failing, so the disagreement shows when the snapshot is
 * printed.
 */
#include "hostkit/fakes/monitor_snapshot.h"

#include <windows.h>

#include "hostkit/fakes/recording_writer.h"
#include "vorn/vocabulary.h"

using hostkit::fakes::RecordingWriter;

bool operator==(const SceneSnapshot& a, const SceneSnapshot& b) {
    return a.name == b.name && a.layers == b.layers && a.shows == b.shows;
}

bool operator==(const MonitorSnapshot& a, const MonitorSnapshot& b) {
    return a.title == b.title && a.table == b.table && a.layers == b.layers && a.scenes == b.scenes;
}

void PrintTo(const SceneSnapshot& scene, std::ostream* out) {
    *out << "{\"" << scene.name << "\": \"" << scene.layers << "\" shows " << scene.shows << "}";
}

void PrintTo(const MonitorSnapshot& snapshot, std::ostream* out) {
    *out << "title \"" << snapshot.title << "\", table \"" << snapshot.table << "\", layers [";
    for (size_t i = 0; i < snapshot.layers.size(); ++i) *out << (i ? ", \"" : "\"") << snapshot.layers[i] << "\"";
    *out << "], scenes [";
    for (size_t i = 0; i < snapshot.scenes.size(); ++i) {
        if (i) *out << ", ";
        PrintTo(snapshot.scenes[i], out);
    }
    *out << "]";
}

std::vector<std::string> LayerNames(IMonitorObject& monitor) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < monitor.GetLayerCount(); ++i) names.push_back(monitor.GetLayerName(i));
    return names;
}

std::vector<std::pair<std::string, std::string>> SavedScenes(IMonitorObject& monitor) {
    RecordingWriter writer;
    monitor.Save(&writer);
    return writer.Written(VORN_SECTION_SCENES);
}

MonitorSnapshot TakeSnapshot(IMonitorObject& monitor) {
    MonitorSnapshot snapshot;
    snapshot.title = monitor.GetTitle();
    snapshot.table = monitor.GetTable();
    snapshot.layers = LayerNames(monitor);
    std::vector<std::pair<std::string, std::string>> saved = SavedScenes(monitor);
    for (int32_t i = 0; i < monitor.GetSceneCount(); ++i) {
        SceneSnapshot scene;
        scene.name = monitor.GetSceneName(i);
        const size_t index = static_cast<size_t>(i);
        // Saved pairs are matched to scenes by position, not by name, so that two scenes of the
        // same name stay apart.
        if (index < saved.size()) scene.layers = saved[index].second;
        // A scene "b" that Save wrote as "a" with the layers "x,y" gets "x,y <saved as a>".
        if (index < saved.size() && saved[index].first != scene.name)
            scene.layers += " <saved as " + saved[index].first + ">";
        for (int32_t layer = 0; layer < monitor.GetLayerCount(); ++layer) {
            scene.shows += monitor.SceneHasLayer(i, layer) ? '1' : '0';
        }
        snapshot.scenes.push_back(scene);
    }
    // The loop covers only the scenes the getters count, so an extra entry records a different
    // number of saved ones: with 2 scenes and 3 saved, a third entry named "<Save wrote 3
    // scenes>".
    if (saved.size() != snapshot.scenes.size()) {
        snapshot.scenes.push_back(SceneSnapshot{"<Save wrote " + std::to_string(saved.size()) + " scenes>", "", ""});
    }
    return snapshot;
}

std::string ChangeReportText(IMonitorObject& monitor) {
    char* report = monitor.GetChangeReport();
    if (report == nullptr) return "<null>";
    // A block of another heap is named, and left as it is: freeing it would corrupt the heap.
    if (HeapValidate(GetProcessHeap(), 0, report) == 0) return "<not a block of the process heap>";
    // The text is copied first, as the block may not be read once it is freed.
    std::string text = report;
    HeapFree(GetProcessHeap(), 0, report);
    return text;
}

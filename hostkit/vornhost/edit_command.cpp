/*
 * Runs the edit command: EditCommand applies the requested changes to the live monitor one by one,
 * collects the change report, lets WriteSection make the diff and the save, and prints last. A
 * failure on the way returns before PrintResult, so standard output stays empty. A change refused
 * midway leaves the earlier ones in the monitor, but WriteSection has not run by then.
 */
#include <stdio.h>

#include "hostkit/objects/held_writer.h"
#include "hostkit/vornhost/change_lines.h"
#include "hostkit/vornhost/commands.h"
#include "hostkit/vornhost/editor.h"
#include "hostkit/vornhost/output_files.h"
#include "hostkit/vornhost/unified_diff.h"

namespace {

// A text stays empty when its step was not asked for; PrintResult takes an empty savedTo to mean
// that nothing was saved.
struct SaveResult {
    std::string savedTo;
    std::string diff;
};

// Lets the monitor write its section through a writer that holds the Flush, makes the diff of the
// first file as it was read and the text a save writes, and, when asked, saves.
bool WriteSection(hostkit::session::MonitorSession& session, const EditOptions& options, SaveResult* result,
                  std::string* error) {
    // A saveAs path asks for a save even without the save flag. A diff alone goes through the same
    // writer but returns before the real Flush.
    const bool saving = options.save || !options.saveAs.empty();
    if (!saving && !options.diff) return true;
    if (!options.saveAs.empty() && !CheckOutputFile(options.saveAs, session.InputPaths(), options.force, error)) {
        return false;
    }
    hostkit::objects::IniWriter writer(session.Store(), options.saveAs);
    hostkit::objects::HeldWriter held(writer);
    session.Monitor().Save(&held);
    if (!held.FlushAsked()) {
        *error = "the plug-in did not flush its changes; nothing was saved";
        return false;
    }
    // The diff is made before the Flush, so a failure to build the pending text ends the command
    // with the destination still unwritten.
    if (options.diff) {
        std::string after;
        if (!writer.PendingText(&after, error)) return false;
        result->diff = UnifiedDiff(session.Store().File(0).Path(), writer.Destination(), writer.OriginalText(), after);
    }
    if (!saving) return true;
    if (!writer.Flush()) {
        *error = writer.Error();
        return false;
    }
    result->savedTo = writer.Destination();
    return true;
}

void PrintResult(IMonitorObject& monitor, const std::vector<std::string>& lines, const SaveResult& result, bool json) {
    if (!json) {
        PrintChangeLines(lines);
        fputs(result.diff.c_str(), stdout);
        if (!result.savedTo.empty()) printf("Saved %s\n", result.savedTo.c_str());
        return;
    }
    Json object = Json::object();
    AddChangeLinesJson(monitor, lines, &object);
    object["diff"] = JsonText(result.diff);
    object["saved"] = result.savedTo.empty() ? Json(nullptr) : JsonText(result.savedTo);
    fputs(JsonDocument(object).c_str(), stdout);
}

}  // namespace

bool EditCommand(hostkit::session::MonitorSession& session, const std::vector<hostkit::model::SceneEntry>& scenes,
                 const EditOptions& options, std::string* error) {
    Editor editor(session.Monitor(), scenes, session.ConfigPaths());
    for (const EditAction& action : options.actions) {
        if (!editor.Apply(action, error)) return false;
    }
    // One reload serves however many table changes were made, and it comes before the table image
    // is checked.
    if (editor.TableChanged()) session.Monitor().ReloadGraphics();
    if (!session.CheckTableImage(error)) return false;
    const std::vector<std::string> lines = ChangeReportLines(session.Monitor());
    SaveResult result;
    if (!WriteSection(session, options, &result, error)) return false;
    PrintResult(session.Monitor(), lines, result, options.json);
    return true;
}

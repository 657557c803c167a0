#include <filesystem>

#include "hostkit/cli/program_arguments.h"
#include "hostkit/cli/terminal.h"
#include "hostkit/cli/unified_diff.h"
#include "hostkit/ini/output_file.h"
#include "hostkit/model/change_report_lines.h"
#include "hostkit/model/editor.h"
#include "hostkit/objects/held_writer.h"
#include "hostkit/objects/module_paths.h"
#include "hostkit/session/monitor_save_proof.h"
#include "hostkit/session/table_rebase.h"
#include "hostkit/vornhost/change_lines.h"
#include "hostkit/vornhost/commands.h"

using hostkit::cli::Json;
using hostkit::cli::JsonDocument;
using hostkit::cli::JsonText;
using hostkit::cli::UnifiedDiff;
using hostkit::model::Editor;

namespace {

// What the edit prints, taken from the edited monitor before the monitor is destroyed.
struct SaveResult {
    std::vector<std::string> lines;
    // The change report's lines and current values for --json.
    Json json = Json::object();
    std::string savedTo;
    // Whether the save wrote the file: one that would get the bytes it holds is left alone.
    bool written = false;
    std::string diff;
};

// A --save-as file goes into a folder that must be there: checked before anything else is said
// about the save, so that a missing folder is the one error, named as the user typed it.
bool CheckSaveAsFolder(const std::string& saveAs, std::string* error) {
    const std::filesystem::path typed = std::filesystem::path(saveAs).parent_path();
    std::error_code failed;
    if (typed.empty() || std::filesystem::is_directory(hostkit::objects::FolderOf(saveAs), failed)) return true;
    *error = "cannot save '" + saveAs + "': the folder '" + typed.string() + "' does not exist";
    return false;
}

// A configuration saved as a file in another folder names its table image so that the new file
// finds it (hostkit/session/table_rebase.h). Says so, since no edit asked for it.
bool RebaseTable(hostkit::session::MonitorSession& session, Editor& editor, const std::string& saveAs,
                 Terminal& terminal, std::string* error) {
    std::string rebased;
    if (!hostkit::session::TableNameForSaveAs(session, saveAs, &rebased, error)) return false;
    if (rebased.empty()) return true;
    const std::string table = session.Monitor().GetTable();
    if (!editor.Apply(hostkit::model::EditAction{hostkit::model::EditKind::kTable, rebased, "--save-as"}, error))
        return false;
    terminal.messages.Warning("the table image '" + table + "' is saved as '" + rebased + "', where '" + saveAs +
                              "' finds it");
    return true;
}

// Takes what the edit prints from the edited monitor, lets it write its section through a writer
// that holds the Flush, and destroys it: the proof's fresh monitor is the only one while it reads
// the new text back. The proven text, parsed once, then gives what the save changes that no edit
// asked for, the diff of the first file as it was read, and, when asked, the file saved.
bool WriteSection(hostkit::session::MonitorSession& session, Editor& editor, const EditOptions& options,
                  Terminal& terminal, SaveResult* result, std::string* error) {
    const bool saving = options.save || !options.saveAs.empty();
    if (!saving && !options.diff) {
        if (options.json) AddChangeLinesJson(session.Monitor(), result->lines, &result->json);
        session.DestroyMonitor();
        return true;
    }
    if (!options.saveAs.empty() && !CheckSaveAsFolder(options.saveAs, error)) return false;
    if (!options.saveAs.empty() &&
        !hostkit::ini::MayWriteOutput(options.saveAs, session.InputPaths(), options.force, error)) {
        return false;
    }
    if (!options.saveAs.empty() && !RebaseTable(session, editor, options.saveAs, terminal, error)) return false;
    if (options.json) AddChangeLinesJson(session.Monitor(), result->lines, &result->json);
    hostkit::session::MonitorSaveProof proof(session, editor.Intended());
    hostkit::objects::IniWriter writer(session.Store(), options.saveAs);
    writer.SetProof(&proof);
    writer.AllowReplace(options.force);
    hostkit::objects::HeldWriter held(writer);
    session.Monitor().Save(&held);
    if (!held.FlushAsked()) {
        *error = "the plug-in did not flush its changes; nothing was saved";
        return false;
    }
    session.DestroyMonitor();
    const hostkit::ini::IniFile* after = writer.ProvenText(error);
    if (after == nullptr) return false;
    for (const std::string& change : hostkit::model::ForcedChanges(session.Store(), *after, editor.Scenes()))
        terminal.messages.Warning(change);
    if (options.diff) {
        result->diff =
            UnifiedDiff(session.Store().File(0).Path(), writer.Destination(), writer.OriginalText(), after->Text());
    }
    if (!saving) return true;
    if (!writer.Flush()) {
        *error = writer.Error();
        return false;
    }
    result->savedTo = writer.Destination();
    result->written = writer.Wrote();
    return true;
}

void PrintResult(SaveResult& result, bool json, hostkit::cli::TerminalSink& out) {
    if (!json) {
        PrintChangeLines(result.lines, out);
        // A diff that goes to a file or a pipe keeps its bytes, so that patch applies it; at a
        // terminal its lines are escaped as all configuration text printed there.
        out.Write(hostkit::cli::StdoutIsTerminal() ? out.SafeLines(result.diff) : result.diff);
        if (!result.savedTo.empty()) {
            const std::string file = out.Safe(result.savedTo);
            out.WriteLine(result.written ? "Saved " + file
                                         : "Unchanged " + file + ": it holds what the save would write");
        }
        return;
    }
    Json& object = result.json;
    object["diff"] = JsonText(result.diff);
    object["saved"] = result.savedTo.empty() ? Json(nullptr) : JsonText(result.savedTo);
    object["written"] = result.written;
    out.Write(JsonDocument(object));
}

}  // namespace

bool EditCommand(hostkit::session::MonitorSession& session, std::vector<hostkit::model::SceneEntry> scenes,
                 const EditOptions& options, Terminal& terminal, std::string* error) {
    Editor editor(session.Monitor(), session.Store(), std::move(scenes), session.ConfigPaths());
    for (EditAction action : options.actions) {
        std::string why;
        if (!hostkit::cli::ConfigTextFromArgument(action.argument, &action.argument, &why)) {
            *error = action.option + ": " + why;
            return false;
        }
        if (!editor.Apply(action, error)) return false;
    }
    if (editor.TableChanged() && !session.ReloadTable(error)) return false;
    if (!session.CheckTableImage(error)) return false;
    SaveResult result;
    result.lines = hostkit::model::ChangeReportLines(session.Monitor());
    if (!WriteSection(session, editor, options, terminal, &result, error)) return false;
    PrintResult(result, options.json, terminal.out);
    return true;
}

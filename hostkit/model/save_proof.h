// The save's proof: what a save must prove of its new text before it replaces a file. SaveProof
// is the proof that IniWriter asks of the text it composed; the functions give the state the edit
// intends (from the host's model of the original and the edits), how a fresh monitor loaded from
// the saved text differs from it, which keys of the file the edit meant to change, and the whole
// proof (ProveSave). A monitor's state is what a host sees of it through its interface; the
// scenes' whole name lists, which the interface does not show, come from the scene model.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "hostkit/ini/ini_file.h"
#include "hostkit/ini/ini_store.h"
#include "hostkit/ini/untouched_lines.h"
#include "hostkit/model/scene_model.h"
#include "vorn/monitor_object.h"

namespace hostkit::model {

// The proof that IniWriter asks of the text it composed, before it shows it as the text a save
// writes and before it replaces any file: the text must read back as the edit intended.
class SaveProof {
public:
    virtual ~SaveProof() = default;
    // Whether `text`, the new contents of the first file `original`, may be saved; false, with the
    // reason in /*out*/ *error, when not. The proof takes the text: once proven, Proven() holds it
    // parsed, for the diff, the forced changes and the write.
    virtual bool Prove(const ini::IniFile& original, std::string text, std::string* error) = 0;
    // The text that the last Prove accepted, parsed; valid until the next Prove.
    virtual const ini::IniFile& Proven() const = 0;
};

struct SceneState {
    std::string name;
    // One entry per layer of the monitor: whether the scene has it.
    std::vector<bool> layers;
};

struct MonitorState {
    std::string title;
    std::string table;
    std::vector<std::string> layers;
    std::vector<SceneState> scenes;
};

MonitorState ReadMonitorState(IMonitorObject& monitor);

// The first way in which `read` differs from `intended`, as words ("layer 2 reads 'X' instead of
// 'Y'"), or empty when they are the same.
std::string StateDifference(const MonitorState& intended, const MonitorState& read);

// The first way in which the model's reading of the title and the layers of `store` differs from
// `intended`, or empty.
std::string ReadingDifference(const ini::IniStore& store, const MonitorState& intended);

// The title, the table name and the layers as the host's model has them: read from the
// configuration as the monitor's load reads it, then changed by the edits.
struct MonitorSettings {
    std::string title;
    std::string table;
    std::vector<std::string> layers;
};
MonitorSettings ReadMonitorSettings(const ini::IniStore& store);

// What an edit means a save to give, all from the host's model of the original and the edits,
// none from the plug-in: the settings before and after, the scenes after (the editor's model,
// held by reference, never copied), and the names of the scenes the edit touched (as the
// configuration's keys compare: added, removed, renamed from or to, or given other names).
struct IntendedEdit {
    MonitorSettings before;
    MonitorSettings after;
    const std::vector<SceneEntry>* scenes = nullptr;
    std::set<std::string> touchedScenes;
};

// The order in which the next load lists the scenes after a save: a save writes the first file
// only, so the scenes it holds or adds come before those of the later files. Indexes into `scenes`.
std::vector<size_t> SavedSceneOrder(const std::vector<SceneEntry>& scenes);

// The first way in which `fresh`, a monitor loaded from `saved`, differs from what the load must
// give of the edit: the title (with "%casname%" replaced by the company name, as a load reads
// it), the table name, the layers, and the scenes in SavedSceneOrder, each scene's layers
// compared in place with the names its packed list holds. Empty when they agree.
std::string FreshDifference(IMonitorObject& fresh, const ini::IniStore& saved, const IntendedEdit& edit);

// What a save changes that no edit asked for, because of how the monitor reads its files, one text
// each: scenes that come before the later files' ones, the default scene written out, layer keys
// split into one layer per key. `before` is the store read, `after` the first file's new text.
std::vector<std::string> ForcedChanges(const ini::IniStore& before, const ini::IniFile& after,
                                       const std::vector<SceneEntry>& intended);

// The keys of the first file that the edit means to change: the title, the table and the layer
// keys when those changed, the key of a scene it touched, and the monitor's default scene, which
// no file holds and a save writes out. Nothing else.
ini::ChangedKey IntendedChanges(const IntendedEdit& edit);

// Loads a fresh monitor from `store`, has `check` say how it differs from the intended state
// (empty when it does not), and destroys it; false, with the reason (the difference, or why no
// monitor could be loaded), when the check fails.
using FreshCheck = std::function<std::string(IMonitorObject& fresh)>;
using FreshLoad = std::function<bool(ini::IniStore& store, const FreshCheck& check, std::string* why)>;

// The whole proof of a save's new text `saved` (a store whose first file is the new text, parsed
// once) for the first file of `store`: it keeps every line that the edit did not mean to change
// (untouched_lines.h); and a fresh monitor (`load`), reading it with the store's later files,
// gives exactly the intended state (FreshDifference). Empty when it passes, else why not. The
// later files are added to `saved`.
std::string ProveSave(const ini::IniStore& store, ini::IniStore& saved, const IntendedEdit& edit,
                      const FreshLoad& load);

}  // namespace hostkit::model

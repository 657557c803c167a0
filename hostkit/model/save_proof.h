// The save's proof: what a save must prove of its new text before it replaces a file. SaveProof
// is the proof that IniWriter asks of the text it composed; the functions give the state the edit
// intended, the state a fresh load of the saved text gives, which keys of the file the edit meant
// to change, and the whole proof (ProveSave). The state is what a host sees of a monitor through
// its interface; the scenes' whole name lists, which the interface does not show, come from the
// scene model.
#pragma once

#include <functional>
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
    // reason in /*out*/ *error, when not.
    virtual bool Prove(const ini::IniFile& original, const std::string& text, std::string* error) const = 0;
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

// The first way in which the model's reading of the scenes differs from the intended scenes
// (names and lists), or empty.
std::string ScenesDifference(const std::vector<SceneEntry>& intended, const std::vector<SceneEntry>& read);

// The first way in which the model's reading of the title and the layers of `store` differs from
// `intended`, or empty.
std::string ReadingDifference(const ini::IniStore& store, const MonitorState& intended);

// The order in which the next load lists the scenes after a save: a save writes the first file
// only, so the scenes it holds or adds come before those of the later files. Indexes into `scenes`.
std::vector<size_t> SavedSceneOrder(const std::vector<SceneEntry>& scenes);
// What the next load from `saved` must read of the edited `state` and `scenes`: the scenes in
// SavedSceneOrder, and the title with "%casname%" replaced by the company name, as a load reads it.
void ExpectLoadFrom(const ini::IniStore& saved, MonitorState* state, std::vector<SceneEntry>* scenes);

// What a save changes that no edit asked for, because of how the monitor reads its files, one text
// each: scenes that come before the later files' ones, the default scene written out, layer keys
// split into one layer per key. `before` is the store read, `after` the first file's new text.
std::vector<std::string> ForcedChanges(const ini::IniStore& before, const ini::IniFile& after,
                                       const std::vector<SceneEntry>& intended);

// The keys of the first file that an edit from `before` to `after` means to change: the title,
// the table and the layer keys when those changed, a scene's key when the scene is new, gone, or
// lists other names. Nothing else.
ini::ChangedKey IntendedChanges(const MonitorState& before, const std::vector<SceneEntry>& beforeScenes,
                                const MonitorState& after, const std::vector<SceneEntry>& afterScenes);

// Loads a fresh monitor from `store` and reads its state and its scene model (with name lists);
// false, with the reason, when it cannot.
using FreshLoad =
    std::function<bool(ini::IniStore& store, MonitorState* state, std::vector<SceneEntry>* scenes, std::string* why)>;

// The whole proof of a save's new text for the first file of `store`: it parses; it keeps every
// line that the edit from `before` to `intended` did not mean to change (untouched_lines.h); and,
// read with the store's later files, both the host's model and a fresh monitor (`load`) read the
// state that a load must give of `intended` (ExpectLoadFrom). Empty when it passes, else why not.
std::string ProveSave(const ini::IniStore& store, const std::string& text, const MonitorState& before,
                      const std::vector<SceneEntry>& beforeScenes, MonitorState intended,
                      std::vector<SceneEntry> intendedScenes, const FreshLoad& load);

}  // namespace hostkit::model

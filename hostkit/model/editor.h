// The edits a host makes to a loaded monitor (those of `vornhost edit`), composed from the monitor's
// operations so that the configuration stays consistent: a renamed or removed layer is renamed or
// removed in every scene too. Each edit is checked completely before it changes anything; a
// refused edit changes nothing.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "hostkit/ini/ini_store.h"
#include "hostkit/model/save_proof.h"
#include "hostkit/model/scene_model.h"
#include "vorn/monitor_object.h"

namespace hostkit::model {

// One change of the edit command, in the order the command line gave them.
enum class EditKind {
    kTitle,
    kTable,
    kAddLayer,
    kRenameLayer,
    kRemoveLayer,
    kAddScene,
    kRenameScene,
    kRemoveScene,
    kClearScene,
    kAddSceneLayer,
    kRemoveSceneLayer,
};

struct EditAction {
    EditKind kind;
    std::string argument;
    // The option as typed, for messages.
    std::string option;
};

// Whether the edit takes two names, A=B (renames, and a scene's layer added or removed), and
// whether `argument` gives two, neither of them empty. The command line refuses a pair edit without them before it
// loads anything; Apply refuses it too.
bool TakesPair(EditKind kind);
bool GivesPair(const std::string& argument);

class Editor {
public:
    // `store` is the configuration the monitor loaded, whose title, table and layers the editor
    // reads as the monitor's load reads them; `scenes` its scene model, which the editor takes.
    // `files` are the configuration files in order (for naming where a scene came from).
    Editor(IMonitorObject& monitor, const ini::IniStore& store, std::vector<SceneEntry> scenes,
           std::vector<std::string> files);

    // Applies one edit; false, with the reason in *error, and nothing changed when it is refused.
    bool Apply(const EditAction& action, std::string* error);
    bool TableChanged() const { return tableChanged_; }
    // The scenes with the names each lists, as the edits left them.
    const std::vector<SceneEntry>& Scenes() const { return scenes_; }
    // What the edits mean a save to give, as the host's model has it (never read from the
    // plug-in); its scenes refer to the editor's, which must outlive it.
    IntendedEdit Intended() const { return IntendedEdit{before_, settings_, &scenes_, touchedScenes_}; }

private:
    bool Fail(const std::string& message);
    bool Pair(const EditAction& action, std::string* left, std::string* right);
    bool FindScene(const std::string& name, int32_t* scene);
    // The layer of that name; a name typed without the double quotes of a layer's name matches
    // it when it matches no other layer.
    bool FindLayer(const std::string& name, int32_t* layer);
    bool HasLayerNamed(const std::string& name, int32_t except);
    bool HasSceneNamed(const std::string& name, int32_t except);
    // Refuses changing a scene that a later configuration file holds: a save could not write it.
    bool CheckEditable(int32_t scene);
    bool CheckLayerName(const std::string& name);
    bool CheckSceneName(const std::string& name);
    // Gives the monitor's scene exactly the names of the model's scene, in order.
    void RewriteScene(int32_t scene);
    // Records that the edit changes the scene of that name.
    void Touch(const std::string& scene);

    bool SetTitle(const std::string& title);
    bool SetTable(const std::string& table);
    bool AddLayer(const std::string& name);
    bool RenameLayer(const EditAction& action);
    bool RemoveLayer(const std::string& name);
    bool AddScene(const std::string& name);
    bool RenameScene(const EditAction& action);
    bool RemoveScene(const std::string& name);
    bool ClearScene(const std::string& name);
    bool AddSceneLayer(const EditAction& action);
    bool RemoveSceneLayer(const EditAction& action);

    IMonitorObject& monitor_;
    // The title, table and layers as read from the configuration, and as the edits left them.
    const MonitorSettings before_;
    MonitorSettings settings_;
    std::vector<SceneEntry> scenes_;
    std::set<std::string> touchedScenes_;
    std::vector<std::string> files_;
    std::string* error_ = nullptr;
    const char* option_ = "";
    bool tableChanged_ = false;
};

}  // namespace hostkit::model

#include <stdio.h>

#include "hostkit/ini_writer.h"
#include "hostkit/vornhost/change_lines.h"
#include "hostkit/vornhost/commands.h"
#include "hostkit/vornhost/json_writer.h"

namespace {

// What the monitor can hold: title and table name 255 characters, a layer name that scenes list
// 63 (their name blocks are 64 bytes), a scene name 255.
const size_t kMaxTextLength = 255;
const size_t kMaxLayerNameLength = 63;
const char kPairSeparator = '=';

bool EqualIgnoringAsciiCase(const std::string& first, const std::string& second) {
    if (first.size() != second.size()) return false;
    for (size_t i = 0; i < first.size(); ++i) {
        char a = first[i];
        char b = second[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

bool HasControlCharacter(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) return true;
    }
    return false;
}

class Editor {
public:
    Editor(IMonitorObject& monitor, std::string* error) : monitor_(monitor), error_(error) {}

    bool Apply(const EditAction& action);
    bool TableChanged() const { return tableChanged_; }

private:
    bool Fail(const std::string& message) {
        *error_ = message;
        return false;
    }
    bool CheckText(const std::string& what, const std::string& text, size_t limit);
    bool CheckSceneName(const std::string& name);
    bool Pair(const EditAction& action, const char* option, std::string* left, std::string* right);
    bool FindScene(const std::string& name, int32_t* scene);
    bool FindLayer(const std::string& name, int32_t* layer);

    bool RenameLayer(const EditAction& action);
    bool RenameScene(const EditAction& action);
    bool AddSceneLayer(const EditAction& action);
    bool RemoveScene(const EditAction& action);
    bool ClearScene(const EditAction& action);

    IMonitorObject& monitor_;
    std::string* error_;
    bool tableChanged_ = false;
};

bool Editor::CheckText(const std::string& what, const std::string& text, size_t limit) {
    if (HasControlCharacter(text)) return Fail(what + " '" + text + "' holds a control character");
    if (text.size() > limit) return Fail(what + " is longer than " + std::to_string(limit) + " characters");
    return true;
}

// A scene name is a key of the [scenes] section, so it must survive being written as one.
bool Editor::CheckSceneName(const std::string& name) {
    if (!CheckText("scene name", name, kMaxTextLength)) return false;
    const bool unstorable = name.empty() || name.find(kPairSeparator) != std::string::npos || name[0] == '[' ||
                            name[0] == ';' || name[0] == '#' || name.front() == ' ' || name.back() == ' ';
    if (unstorable) return Fail("scene name '" + name + "' cannot be stored as an INI key");
    return true;
}

bool Editor::Pair(const EditAction& action, const char* option, std::string* left, std::string* right) {
    size_t separator = action.argument.find(kPairSeparator);
    if (separator == std::string::npos) return Fail(std::string(option) + " wants A=B, not '" + action.argument + "'");
    *left = action.argument.substr(0, separator);
    *right = action.argument.substr(separator + 1);
    return true;
}

bool Editor::FindScene(const std::string& name, int32_t* scene) {
    for (int32_t i = 0; i < monitor_.GetSceneCount(); ++i) {
        if (EqualIgnoringAsciiCase(monitor_.GetSceneName(i), name)) {
            *scene = i;
            return true;
        }
    }
    return Fail("no scene named '" + name + "'");
}

bool Editor::FindLayer(const std::string& name, int32_t* layer) {
    for (int32_t i = 0; i < monitor_.GetLayerCount(); ++i) {
        if (EqualIgnoringAsciiCase(monitor_.GetLayerName(i), name)) {
            *layer = i;
            return true;
        }
    }
    return Fail("no layer named '" + name + "'");
}

bool Editor::RenameLayer(const EditAction& action) {
    std::string from;
    std::string to;
    int32_t layer = 0;
    if (!Pair(action, "--rename-layer", &from, &to) || !CheckText("layer name", to, kMaxLayerNameLength)) return false;
    if (!FindLayer(from, &layer)) return false;
    monitor_.SetLayerName(layer, to.c_str());
    return true;
}

bool Editor::RenameScene(const EditAction& action) {
    std::string from;
    std::string to;
    int32_t scene = 0;
    if (!Pair(action, "--rename-scene", &from, &to) || !CheckSceneName(to) || !FindScene(from, &scene)) return false;
    monitor_.SetSceneName(scene, to.c_str());
    return true;
}

bool Editor::AddSceneLayer(const EditAction& action) {
    std::string sceneName;
    std::string layerName;
    int32_t scene = 0;
    int32_t layer = 0;
    if (!Pair(action, "--add-scene-layer", &sceneName, &layerName)) return false;
    if (!FindScene(sceneName, &scene) || !FindLayer(layerName, &layer)) return false;
    monitor_.AddSceneLayer(scene, monitor_.GetLayerName(layer));
    return true;
}

bool Editor::RemoveScene(const EditAction& action) {
    int32_t scene = 0;
    if (!FindScene(action.argument, &scene)) return false;
    monitor_.RemoveScene(scene);
    return true;
}

bool Editor::ClearScene(const EditAction& action) {
    int32_t scene = 0;
    if (!FindScene(action.argument, &scene)) return false;
    monitor_.ClearSceneLayers(scene);
    return true;
}

bool Editor::Apply(const EditAction& action) {
    const std::string& text = action.argument;
    switch (action.kind) {
        case EditKind::kTitle:
            if (!CheckText("title", text, kMaxTextLength)) return false;
            monitor_.SetTitle(text.c_str());
            return true;
        case EditKind::kTable:
            if (!CheckText("table name", text, kMaxTextLength)) return false;
            monitor_.SetTable(text.c_str());
            tableChanged_ = true;
            return true;
        case EditKind::kAddLayer:
            if (!CheckText("layer name", text, kMaxLayerNameLength)) return false;
            if (monitor_.FindOrAddLayer(text.c_str()) < 0) return Fail("no room for the layer '" + text + "'");
            return true;
        case EditKind::kRenameLayer:
            return RenameLayer(action);
        case EditKind::kAddScene:
            if (!CheckSceneName(text)) return false;
            monitor_.AddScene(text.c_str());
            return true;
        case EditKind::kRenameScene:
            return RenameScene(action);
        case EditKind::kRemoveScene:
            return RemoveScene(action);
        case EditKind::kClearScene:
            return ClearScene(action);
        case EditKind::kAddSceneLayer:
            return AddSceneLayer(action);
    }
    return Fail("unknown change");
}

bool Save(MonitorSession& session, const std::string& saveAs, std::string* savedTo, std::string* error) {
    hostkit::IniWriter writer(session.Store(), saveAs);
    session.Monitor().Save(&writer);
    if (!writer.Flushed()) {
        *error = "the plug-in did not flush its changes; nothing was saved";
        return false;
    }
    if (!writer.Error().empty()) {
        *error = writer.Error();
        return false;
    }
    *savedTo = writer.Destination();
    return true;
}

void PrintResult(const std::vector<std::string>& lines, const std::string& savedTo, bool json) {
    if (!json) {
        PrintChangeLines(lines);
        if (!savedTo.empty()) printf("Saved %s\n", savedTo.c_str());
        return;
    }
    JsonWriter writer;
    writer.BeginObject().Key("changes").StringArray(lines).Key("saved");
    if (savedTo.empty()) {
        writer.Null();
    } else {
        writer.String(savedTo);
    }
    writer.EndObject();
    fputs(writer.Text().c_str(), stdout);
}

}  // namespace

bool EditCommand(MonitorSession& session, const EditOptions& options, std::string* error) {
    Editor editor(session.Monitor(), error);
    for (const EditAction& action : options.actions) {
        if (!editor.Apply(action)) return false;
    }
    if (editor.TableChanged()) session.Monitor().ReloadGraphics();
    if (!session.CheckTableImage(error)) return false;
    const std::vector<std::string> lines = ChangeReportLines(session.Monitor());
    std::string savedTo;
    if ((options.save || !options.saveAs.empty()) && !Save(session, options.saveAs, &savedTo, error)) return false;
    PrintResult(lines, savedTo, options.json);
    return true;
}

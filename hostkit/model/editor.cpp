#include "hostkit/model/editor.h"

#include <utility>

#include "hostkit/cli/near_word.h"
#include "hostkit/ini/config_values.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/name_rules.h"
#include "vorn/vocabulary.h"

namespace hostkit::model {

namespace {

const char kPairSeparator = '=';

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

}  // namespace

Editor::Editor(IMonitorObject& monitor, const ini::IniStore& store, std::vector<SceneEntry> scenes,
               std::vector<std::string> files)
    : monitor_(monitor),
      before_(ReadMonitorSettings(store)),
      settings_(before_),
      scenes_(std::move(scenes)),
      files_(std::move(files)) {}

void Editor::Touch(const std::string& scene) { touchedScenes_.insert(ini::IniName(scene)); }

bool Editor::Fail(const std::string& message) {
    *error_ = std::string(option_) + ": " + message;
    return false;
}

bool TakesPair(EditKind kind) {
    return kind == EditKind::kRenameLayer || kind == EditKind::kRenameScene || kind == EditKind::kAddSceneLayer ||
           kind == EditKind::kRemoveSceneLayer;
}

bool GivesPair(const std::string& argument) {
    const size_t separator = argument.find(kPairSeparator);
    return separator != std::string::npos && separator > 0 && separator + 1 < argument.size();
}

bool Editor::Pair(const EditAction& action, std::string* left, std::string* right) {
    if (!GivesPair(action.argument)) return Fail("wants A=B, not " + Quoted(action.argument));
    const size_t separator = action.argument.find(kPairSeparator);
    *left = action.argument.substr(0, separator);
    *right = action.argument.substr(separator + 1);
    return true;
}

bool Editor::FindScene(const std::string& name, int32_t* scene) {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (SameSceneName(scenes_[i].name, name)) {
            *scene = static_cast<int32_t>(i);
            return true;
        }
    }
    std::vector<std::string> names;
    for (const SceneEntry& entry : scenes_) names.push_back(entry.name);
    return Fail("no scene named " + Quoted(name) + hostkit::cli::DidYouMean(name, names));
}

bool Editor::FindLayer(const std::string& name, int32_t* layer) {
    const std::vector<std::string>& layers = settings_.layers;
    const int32_t count = static_cast<int32_t>(layers.size());
    for (int32_t i = 0; i < count; ++i) {
        if (SameLayerName(layers[static_cast<size_t>(i)], name)) {
            *layer = i;
            return true;
        }
    }
    int32_t found = -1;
    int matches = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (SameLayerName(WithoutDoubleQuotes(layers[static_cast<size_t>(i)]), name)) {
            found = i;
            ++matches;
        }
    }
    if (matches == 1) {
        *layer = found;
        return true;
    }
    if (matches > 1) return Fail(Quoted(name) + " matches several layers once their double quotes are left out");
    return Fail("no layer named " + Quoted(name) + hostkit::cli::DidYouMean(name, layers));
}

bool Editor::HasLayerNamed(const std::string& name, int32_t except) {
    for (size_t i = 0; i < settings_.layers.size(); ++i) {
        if (static_cast<int32_t>(i) != except && SameLayerName(settings_.layers[i], name)) return true;
    }
    return false;
}

bool Editor::HasSceneNamed(const std::string& name, int32_t except) {
    for (size_t i = 0; i < scenes_.size(); ++i) {
        if (static_cast<int32_t>(i) != except && SameSceneName(scenes_[i].name, name)) return true;
    }
    return false;
}

bool Editor::CheckEditable(int32_t scene) {
    const SceneEntry& entry = scenes_[static_cast<size_t>(scene)];
    if (entry.file <= 0) return true;
    return Fail("scene " + Quoted(entry.name) + " comes from " + files_[static_cast<size_t>(entry.file)] +
                ", which a save does not write; change it there");
}

bool Editor::CheckLayerName(const std::string& name) {
    const std::string problem = ProblemWithLayerName(name);
    return problem.empty() || Fail(problem);
}

bool Editor::CheckSceneName(const std::string& name) {
    const std::string problem = ProblemWithSceneName(name);
    return problem.empty() || Fail(problem);
}

void Editor::RewriteScene(int32_t scene) {
    Touch(scenes_[static_cast<size_t>(scene)].name);
    monitor_.ClearSceneLayers(scene);
    for (std::string_view name : scenes_[static_cast<size_t>(scene)].names) {
        monitor_.AddSceneLayer(scene, std::string(name).c_str());
    }
}

bool Editor::SetTitle(const std::string& title) {
    const std::string problem = ProblemWithTitleOrTable(VORN_KEY_TITLE, title);
    if (!problem.empty()) return Fail(problem);
    monitor_.SetTitle(title.c_str());
    settings_.title = MonitorText(title);
    return true;
}

bool Editor::SetTable(const std::string& table) {
    const std::string problem = ProblemWithTitleOrTable("table name", table);
    if (!problem.empty()) return Fail(problem);
    monitor_.SetTable(table.c_str());
    settings_.table = MonitorText(table);
    tableChanged_ = true;
    return true;
}

bool Editor::AddLayer(const std::string& name) {
    if (!CheckLayerName(name)) return false;
    if (HasLayerNamed(name, -1)) return Fail("a layer named " + Quoted(name) + " exists");
    if (settings_.layers.size() >= kMonitorMaxLayers) {
        return Fail("the monitor holds at most " + std::to_string(kMonitorMaxLayers) + " layers");
    }
    // The plug-in also lists a new layer in a first scene named "All".
    SceneEntry& first = scenes_.front();
    const bool intoFirst = IsAllScene(first.name);
    if (intoFirst && first.names.size() >= kMonitorMaxSceneNames) {
        return Fail("scene " + Quoted(first.name) + " already lists " + std::to_string(kMonitorMaxSceneNames) +
                    " names");
    }
    if (intoFirst && !CheckEditable(0)) return false;
    if (monitor_.FindOrAddLayer(name.c_str()) < 0) return Fail("the plug-in refused the layer " + Quoted(name));
    settings_.layers.push_back(name);
    if (!intoFirst) return true;
    first.names.push_back(name);
    Touch(first.name);
    return true;
}

bool Editor::RenameLayer(const EditAction& action) {
    std::string from;
    std::string to;
    int32_t layer = 0;
    if (!Pair(action, &from, &to) || !CheckLayerName(to) || !FindLayer(from, &layer)) return false;
    const std::string old = settings_.layers[static_cast<size_t>(layer)];
    if (HasLayerNamed(to, layer)) return Fail("a layer named " + Quoted(to) + " exists");
    for (size_t s = 0; s < scenes_.size(); ++s) {
        if (SceneLists(scenes_[s], old) && !CheckEditable(static_cast<int32_t>(s))) return false;
    }
    monitor_.SetLayerName(layer, to.c_str());
    settings_.layers[static_cast<size_t>(layer)] = to;
    for (size_t s = 0; s < scenes_.size(); ++s) {
        if (!SceneLists(scenes_[s], old)) continue;
        NameList renamed;
        for (std::string_view name : scenes_[s].names) {
            renamed.push_back(SameLayerName(std::string(name), old) ? std::string_view(to) : name);
        }
        scenes_[s].names = std::move(renamed);
        RewriteScene(static_cast<int32_t>(s));
    }
    return true;
}

bool Editor::RemoveLayer(const std::string& name) {
    int32_t layer = 0;
    if (!FindLayer(name, &layer)) return false;
    const std::string old = settings_.layers[static_cast<size_t>(layer)];
    // Another layer of the same name (a configuration may hold one) keeps the scenes' entries.
    const bool nameStays = HasLayerNamed(old, layer);
    for (size_t s = 0; s < scenes_.size(); ++s) {
        if (!nameStays && SceneLists(scenes_[s], old) && !CheckEditable(static_cast<int32_t>(s))) return false;
    }
    const int32_t count = static_cast<int32_t>(settings_.layers.size());
    for (int32_t i = layer; i + 1 < count; ++i)
        monitor_.SetLayerName(i, settings_.layers[static_cast<size_t>(i) + 1].c_str());
    monitor_.RemoveLastLayer();
    settings_.layers.erase(settings_.layers.begin() + layer);
    if (nameStays) return true;
    for (size_t s = 0; s < scenes_.size(); ++s) {
        if (!SceneLists(scenes_[s], old)) continue;
        NameList kept;
        for (std::string_view listed : scenes_[s].names) {
            if (!SameLayerName(std::string(listed), old)) kept.push_back(listed);
        }
        scenes_[s].names = std::move(kept);
        RewriteScene(static_cast<int32_t>(s));
    }
    return true;
}

bool Editor::AddScene(const std::string& name) {
    if (!CheckSceneName(name)) return false;
    if (HasSceneNamed(name, -1)) return Fail("a scene named " + Quoted(name) + " exists");
    monitor_.AddScene(name.c_str());
    scenes_.push_back(SceneEntry{name, {}, 0, {}});
    Touch(name);
    return true;
}

bool Editor::RenameScene(const EditAction& action) {
    std::string from;
    std::string to;
    int32_t scene = 0;
    if (!Pair(action, &from, &to) || !CheckSceneName(to) || !FindScene(from, &scene)) return false;
    if (HasSceneNamed(to, scene)) return Fail("a scene named " + Quoted(to) + " exists");
    if (!CheckEditable(scene)) return false;
    monitor_.SetSceneName(scene, to.c_str());
    Touch(scenes_[static_cast<size_t>(scene)].name);
    Touch(to);
    scenes_[static_cast<size_t>(scene)].name = to;
    return true;
}

bool Editor::RemoveScene(const std::string& name) {
    int32_t scene = 0;
    if (!FindScene(name, &scene) || !CheckEditable(scene)) return false;
    monitor_.RemoveScene(scene);
    Touch(scenes_[static_cast<size_t>(scene)].name);
    scenes_.erase(scenes_.begin() + scene);
    return true;
}

bool Editor::ClearScene(const std::string& name) {
    int32_t scene = 0;
    if (!FindScene(name, &scene) || !CheckEditable(scene)) return false;
    monitor_.ClearSceneLayers(scene);
    Touch(scenes_[static_cast<size_t>(scene)].name);
    scenes_[static_cast<size_t>(scene)].names.clear();
    return true;
}

bool Editor::AddSceneLayer(const EditAction& action) {
    std::string sceneName;
    std::string layerName;
    int32_t scene = 0;
    int32_t layer = 0;
    if (!Pair(action, &sceneName, &layerName) || !FindScene(sceneName, &scene) || !FindLayer(layerName, &layer)) {
        return false;
    }
    SceneEntry& entry = scenes_[static_cast<size_t>(scene)];
    const std::string name = settings_.layers[static_cast<size_t>(layer)];
    if (SceneLists(entry, name)) return Fail("scene " + Quoted(entry.name) + " already lists " + Quoted(name));
    if (entry.names.size() >= kMonitorMaxSceneNames) {
        return Fail("scene " + Quoted(entry.name) + " already lists " + std::to_string(kMonitorMaxSceneNames) +
                    " names");
    }
    if (name.size() > kMaxLayerNameLength) {
        return Fail("layer name " + Quoted(name) + " is longer than the " + std::to_string(kMaxLayerNameLength) +
                    " characters a scene holds");
    }
    if (!CheckEditable(scene)) return false;
    monitor_.AddSceneLayer(scene, name.c_str());
    entry.names.push_back(name);
    Touch(entry.name);
    return true;
}

bool Editor::RemoveSceneLayer(const EditAction& action) {
    std::string sceneName;
    std::string layerName;
    int32_t scene = 0;
    if (!Pair(action, &sceneName, &layerName) || !FindScene(sceneName, &scene)) return false;
    SceneEntry& entry = scenes_[static_cast<size_t>(scene)];
    // The scene may list a name that no layer has; it can be taken out all the same.
    std::string name = layerName;
    int32_t layer = 0;
    if (!SceneLists(entry, name)) {
        if (!FindLayer(layerName, &layer)) return false;
        name = settings_.layers[static_cast<size_t>(layer)];
    }
    if (!SceneLists(entry, name)) return Fail("scene " + Quoted(entry.name) + " does not list " + Quoted(name));
    if (!CheckEditable(scene)) return false;
    NameList kept;
    for (std::string_view listed : entry.names) {
        if (!SameLayerName(std::string(listed), name)) kept.push_back(listed);
    }
    entry.names = std::move(kept);
    RewriteScene(scene);
    return true;
}

bool Editor::Apply(const EditAction& action, std::string* error) {
    error_ = error;
    option_ = action.option.c_str();
    const std::string& text = action.argument;
    switch (action.kind) {
        case EditKind::kTitle:
            return SetTitle(text);
        case EditKind::kTable:
            return SetTable(text);
        case EditKind::kAddLayer:
            return AddLayer(text);
        case EditKind::kRenameLayer:
            return RenameLayer(action);
        case EditKind::kRemoveLayer:
            return RemoveLayer(text);
        case EditKind::kAddScene:
            return AddScene(text);
        case EditKind::kRenameScene:
            return RenameScene(action);
        case EditKind::kRemoveScene:
            return RemoveScene(text);
        case EditKind::kClearScene:
            return ClearScene(text);
        case EditKind::kAddSceneLayer:
            return AddSceneLayer(action);
        case EditKind::kRemoveSceneLayer:
            return RemoveSceneLayer(action);
    }
    return Fail("unknown change");
}

}  // namespace hostkit::model

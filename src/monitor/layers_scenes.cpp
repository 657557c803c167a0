#include <string.h>

#include <new>

#include "monitor/scene_names.h"
#include "monitor/scene_record.h"
#include "object/cmonitor_object.h"
#include "text/text_utils.h"
#include "vorn/vocabulary.h"

namespace {

const char kEmptyText[] = "";

// Frees the record and its table; the table's end frees the name blocks the entries point to.
void FreeScene(IndexedScene& scene) {
    delete[] scene.record->name;
    delete scene.record;
    delete scene.names;
}

}  // namespace

bool SceneIsAll(const SceneRecord* scene) {
    return scene != nullptr && EqualsIgnoringAsciiCase(scene->name ? scene->name : kEmptyText, VORN_SCENE_ALL);
}

IndexedScene* CMonitorObject::FindScene(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= sceneIndex_.size()) return nullptr;
    return &sceneIndex_[static_cast<size_t>(index)];
}

IndexedScene* CMonitorObject::AppendNewScene(const char* name) {
    SceneRecord* scene = new (std::nothrow) SceneRecord();
    SceneNames* names = new (std::nothrow) SceneNames(keySlots_);
    if (scene != nullptr && name != nullptr) scene->name = NewText(name);
    bool indexed = scene != nullptr && names != nullptr && (name == nullptr || scene->name != nullptr);
    if (indexed) {
        try {
            IndexedScene entry{scene, names, scene->name, {}};
            ShowSceneKeys(entry);
            sceneIndex_.push_back(entry);
        } catch (const std::bad_alloc&) {
            indexed = false;
        }
    }
    if (!indexed) {
        if (scene != nullptr) delete[] scene->name;
        delete scene;
        delete names;
        return nullptr;
    }
    SceneRecord** link = sceneIndex_.size() == 1 ? &scenes_ : &sceneIndex_[sceneIndex_.size() - 2].record->next;
    *link = scene;
    ++sceneCount_;
    return &sceneIndex_.back();
}

void CMonitorObject::FreeScenes() {
    for (IndexedScene& scene : sceneIndex_) FreeScene(scene);
    sceneIndex_.clear();
    // No table is taken any more: the next scenes get theirs from fresh chunks, in order.
    keySlots_.Reset();
    scenes_ = nullptr;
    sceneCount_ = 0;
}

const NameKey& CMonitorObject::LayerKey(int32_t layer) const {
    if (layer < 0 || layer >= kMaxLayers || layerNames_[layer] == nullptr) return emptyKey_;
    return layerKeys_[layer];
}

void CMonitorObject::FreeLayerNames() {
    for (int32_t i = 0; i < kMaxLayers; ++i) {
        delete[] layerNames_[i];
        layerNames_[i] = nullptr;
    }
}

void CMonitorObject::AddLayerToFirstAllScene(const char* name) {
    if (SceneIsAll(scenes_)) AppendSceneLayer(sceneIndex_.front(), name, keyCache_);
}

int32_t VORN_CALL CMonitorObject::GetLayerCount() { return layerCount_; }
int32_t VORN_CALL CMonitorObject::GetSceneCount() { return sceneCount_; }

const char* VORN_CALL CMonitorObject::GetLayerName(int32_t layer) {
    if (layer < 0 || layer >= kMaxLayers || layerNames_[layer] == nullptr) return kEmptyText;
    return layerNames_[layer];
}

const char* VORN_CALL CMonitorObject::GetSceneName(int32_t scene) {
    IndexedScene* found = FindScene(scene);
    return found && found->name ? found->name : kEmptyText;
}

// Layers are matched by key where both names have one, by lstrcmpiA otherwise.
int32_t VORN_CALL CMonitorObject::FindOrAddLayer(const char* name) {
    NameKey key;
    CopyNameKey(keyCache_.KeyOf(name), &key);
    for (int32_t i = 0; i < GetLayerCount(); ++i) {
        const NameKey& layerKey = LayerKey(i);
        const bool equal = key.valid && layerKey.valid ? SameKey(layerKey, key) : lstrcmpiA(GetLayerName(i), name) == 0;
        if (equal) return i;
    }
    if (layerCount_ >= kMaxLayers) return -1;
    // `name` may be the monitor's own text at the new index (the name that RemoveLastLayer left
    // there), which SetLayerName frees: the first scene copies the stored name instead.
    const int32_t added = layerCount_;
    SetLayerName(added, name);
    ++layerCount_;
    AddLayerToFirstAllScene(GetLayerName(added));
    return added;
}

VBOOL VORN_CALL CMonitorObject::SceneHasLayer(int32_t scene, int32_t layer) {
    IndexedScene* found = FindScene(scene);
    if (found == nullptr) return 0;
    return SceneListsName(*found, GetLayerName(layer), LayerKey(layer)) ? 1 : 0;
}

void VORN_CALL CMonitorObject::SetLayerName(int32_t layer, const char* name) { StoreLayerName(layer, name); }

bool CMonitorObject::StoreLayerName(int32_t layer, const char* name) {
    if (layer < 0 || layer >= kMaxLayers) return true;
    char* copy = NewText(name);
    if (copy == nullptr) return false;
    delete[] layerNames_[layer];
    layerNames_[layer] = copy;
    CopyNameKey(keyCache_.KeyOf(copy), &layerKeys_[layer]);
    return true;
}

void VORN_CALL CMonitorObject::RemoveLastLayer() {
    if (layerCount_ > 0) --layerCount_;
}

void VORN_CALL CMonitorObject::AddScene(const char* name) {
    if (AppendNewScene(name) != nullptr) scenesAltered_ = 1;
}

// The index closes up behind the removed scene: a move of its later entries, which hold two
// pointers each.
void VORN_CALL CMonitorObject::RemoveScene(int32_t scene) {
    IndexedScene* found = FindScene(scene);
    if (found == nullptr) return;
    SceneRecord* record = found->record;
    if (scene == 0) {
        scenes_ = record->next;
    } else {
        sceneIndex_[static_cast<size_t>(scene) - 1].record->next = record->next;
    }
    FreeScene(*found);
    sceneIndex_.erase(sceneIndex_.begin() + scene);
    --sceneCount_;
    scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::SetSceneName(int32_t scene, const char* name) {
    IndexedScene* found = FindScene(scene);
    if (found == nullptr) return;
    char* copy = NewText(name);
    if (copy == nullptr) return;
    delete[] found->record->name;
    found->record->name = copy;
    found->name = copy;
    scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::ClearSceneLayers(int32_t scene) {
    IndexedScene* found = FindScene(scene);
    if (found == nullptr) return;
    EmptySceneLayers(*found);
    scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::AddSceneLayer(int32_t scene, const char* name) {
    IndexedScene* found = FindScene(scene);
    if (found == nullptr) return;
    if (AppendSceneLayer(*found, name, keyCache_)) scenesAltered_ = 1;
}

#include <string.h>

#include <new>

#include "monitor/scene_record.h"
#include "object/cmonitor_object.h"
#include "text/text_utils.h"

namespace {

const char kEmptyText[] = "";

void FreeSceneLayers(SceneRecord* scene) {
    for (int32_t i = 0; i < kMaxSceneLayers; ++i) {
        delete[] scene->layerNames[i];
        scene->layerNames[i] = nullptr;
    }
    scene->layerCount = 0;
}

void FreeScene(SceneRecord* scene) {
    delete[] scene->name;
    FreeSceneLayers(scene);
    delete scene;
}

}  // namespace

bool SceneIsAll(const SceneRecord* scene) {
    return scene != nullptr && EqualsIgnoringAsciiCase(scene->name ? scene->name : kEmptyText, kAllSceneName);
}

bool AppendSceneLayer(SceneRecord* scene, const char* name) {
    if (scene->layerCount >= kMaxSceneLayers) return false;
    char* block = NewText(name, kSceneLayerBlock);
    if (block == nullptr) return false;
    scene->layerNames[scene->layerCount++] = block;
    return true;
}

bool SceneListsName(const SceneRecord* scene, const char* name) {
    for (int32_t i = 0; i < scene->layerCount; ++i) {
        if (lstrcmpiA(scene->layerNames[i], name) == 0) return true;
    }
    return false;
}

SceneRecord* CMonitorObject::FindScene(int32_t index) const {
    if (index < 0) return nullptr;
    SceneRecord* scene = scenes_;
    for (int32_t i = 0; scene != nullptr && i < index; ++i) scene = scene->next;
    return scene;
}

SceneRecord* CMonitorObject::AppendNewScene(const char* name) {
    SceneRecord* scene = new (std::nothrow) SceneRecord();
    if (scene == nullptr) return nullptr;
    if (name != nullptr) {
        scene->name = NewText(name);
        if (scene->name == nullptr) {
            delete scene;
            return nullptr;
        }
    }
    SceneRecord** tail = &scenes_;
    while (*tail != nullptr) tail = &(*tail)->next;
    *tail = scene;
    ++sceneCount_;
    return scene;
}

void CMonitorObject::FreeScenes() {
    SceneRecord* scene = scenes_;
    while (scene != nullptr) {
        SceneRecord* next = scene->next;
        FreeScene(scene);
        scene = next;
    }
    scenes_ = nullptr;
    sceneCount_ = 0;
}

void CMonitorObject::FreeLayerNames() {
    for (int32_t i = 0; i < kMaxLayers; ++i) {
        delete[] layerNames_[i];
        layerNames_[i] = nullptr;
    }
}

void CMonitorObject::AddLayerToFirstAllScene(const char* name) {
    if (SceneIsAll(scenes_)) AppendSceneLayer(scenes_, name);
}

int32_t VORN_CALL CMonitorObject::GetLayerCount() { return layerCount_; }
int32_t VORN_CALL CMonitorObject::GetSceneCount() { return sceneCount_; }

const char* VORN_CALL CMonitorObject::GetLayerName(int32_t layer) {
    if (layer < 0 || layer >= kMaxLayers || layerNames_[layer] == nullptr) return kEmptyText;
    return layerNames_[layer];
}

const char* VORN_CALL CMonitorObject::GetSceneName(int32_t scene) {
    SceneRecord* record = FindScene(scene);
    return record && record->name ? record->name : kEmptyText;
}

int32_t VORN_CALL CMonitorObject::FindOrAddLayer(const char* name) {
    for (int32_t i = 0; i < GetLayerCount(); ++i) {
        if (lstrcmpiA(GetLayerName(i), name) == 0) return i;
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
    SceneRecord* record = FindScene(scene);
    if (record == nullptr) return 0;
    return SceneListsName(record, GetLayerName(layer)) ? 1 : 0;
}

void VORN_CALL CMonitorObject::SetLayerName(int32_t layer, const char* name) {
    if (layer < 0 || layer >= kMaxLayers) return;
    char* copy = NewText(name);
    if (copy == nullptr) return;
    delete[] layerNames_[layer];
    layerNames_[layer] = copy;
}

void VORN_CALL CMonitorObject::RemoveLastLayer() {
    if (layerCount_ > 0) --layerCount_;
}

void VORN_CALL CMonitorObject::AddScene(const char* name) {
    if (AppendNewScene(name) != nullptr) scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::RemoveScene(int32_t scene) {
    SceneRecord* record = FindScene(scene);
    if (record == nullptr) return;
    if (record == scenes_) {
        scenes_ = record->next;
    } else {
        FindScene(scene - 1)->next = record->next;
    }
    FreeScene(record);
    --sceneCount_;
    scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::SetSceneName(int32_t scene, const char* name) {
    SceneRecord* record = FindScene(scene);
    if (record == nullptr) return;
    char* copy = NewText(name);
    if (copy == nullptr) return;
    delete[] record->name;
    record->name = copy;
    scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::ClearSceneLayers(int32_t scene) {
    SceneRecord* record = FindScene(scene);
    if (record == nullptr) return;
    FreeSceneLayers(record);
    scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::AddSceneLayer(int32_t scene, const char* name) {
    SceneRecord* record = FindScene(scene);
    if (record == nullptr) return;
    if (AppendSceneLayer(record, name)) scenesAltered_ = 1;
}

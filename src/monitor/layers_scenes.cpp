// The monitor's layer and scene operations: the layer count and the scenes-altered flag are the
// monitor's own, the names and the scenes the scene table's.
#include "monitor/cmonitor_object.h"

void CMonitorObject::AddLayerToFirstAllScene(const char* name) {
    if (scenes_.FirstSceneIsAll()) scenes_.AddSceneLayer(0, name);
}

int32_t VORN_CALL CMonitorObject::GetLayerCount() { return layerCount_; }
int32_t VORN_CALL CMonitorObject::GetSceneCount() { return scenes_.SceneCount(); }

const char* VORN_CALL CMonitorObject::GetLayerName(int32_t layer) { return scenes_.LayerName(layer); }

const char* VORN_CALL CMonitorObject::GetSceneName(int32_t scene) { return scenes_.SceneName(scene); }

int32_t VORN_CALL CMonitorObject::FindOrAddLayer(const char* name) {
    const int32_t found = scenes_.FindLayer(name, GetLayerCount());
    if (found >= 0) return found;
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
    return scenes_.ListsLayer(scene, layer) ? 1 : 0;
}

void VORN_CALL CMonitorObject::SetLayerName(int32_t layer, const char* name) { scenes_.SetLayerName(layer, name); }

void VORN_CALL CMonitorObject::RemoveLastLayer() {
    if (layerCount_ > 0) --layerCount_;
}

void VORN_CALL CMonitorObject::AddScene(const char* name) {
    if (scenes_.AppendScene(name)) scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::RemoveScene(int32_t scene) {
    if (scenes_.RemoveScene(scene)) scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::SetSceneName(int32_t scene, const char* name) {
    if (scenes_.RenameScene(scene, name)) scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::ClearSceneLayers(int32_t scene) {
    if (scenes_.ClearSceneLayers(scene)) scenesAltered_ = 1;
}

void VORN_CALL CMonitorObject::AddSceneLayer(int32_t scene, const char* name) {
    if (scenes_.AddSceneLayer(scene, name)) scenesAltered_ = 1;
}

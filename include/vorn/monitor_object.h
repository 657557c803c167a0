// IMonitorObject: the monitor's interface, IDisplayObject's 68 slots followed by 21 of its own.
// The slot order is the ABI: append only, never reorder. The pointer that QueryVornInterface
// hands out is this interface and, through its first 68 slots, an IDisplayObject as well.
//
// GetChangeReport (slot 45) returns a text that passes to the caller. It is allocated from the
// process heap: release it with HeapFree(GetProcessHeap(), 0, report) on Windows, and with
// free(report) on other platforms.
#pragma once

#include "vorn/controller_interfaces.h"
#include "vorn/display_object.h"

struct IMonitorObject : IDisplayObject {
    // 68: the title; the monitor's own field.
    virtual const char* VORN_CALL GetTitle() = 0;
    // 69: the table image name; the monitor's own field.
    virtual const char* VORN_CALL GetTable() = 0;
    // 70: the table image object, may be null; the monitor keeps it.
    virtual IImageObject* VORN_CALL GetImageObject() = 0;
    // 71: number of layers.
    virtual int32_t VORN_CALL GetLayerCount() = 0;
    // 72: number of scenes.
    virtual int32_t VORN_CALL GetSceneCount() = 0;
    // 73: the name stored at `layer`, or ""; never null.
    virtual const char* VORN_CALL GetLayerName(int32_t layer) = 0;
    // 74: the name of scene `scene`, or ""; never null.
    virtual const char* VORN_CALL GetSceneName(int32_t scene) = 0;
    // 75: index of the layer named `name` (case ignored), appended when missing; -1 when full.
    virtual int32_t VORN_CALL FindOrAddLayer(const char* name) = 0;
    // 76: whether the scene lists the layer's name.
    virtual VBOOL VORN_CALL SceneHasLayer(int32_t scene, int32_t layer) = 0;
    // 77: the region taken from the table image, may be null; the monitor keeps it.
    virtual HRGN VORN_CALL GetRegion() = 0;
    // 78: copies the title (cut to 255 characters).
    virtual void VORN_CALL SetTitle(const char* title) = 0;
    // 79: copies the table image name (cut to 255 characters); does not reload.
    virtual void VORN_CALL SetTable(const char* table) = 0;
    // 80: replaces the name at `layer` (0-255).
    virtual void VORN_CALL SetLayerName(int32_t layer, const char* name) = 0;
    // 81: lowers the layer count by one.
    virtual void VORN_CALL RemoveLastLayer() = 0;
    // 82: appends an empty scene.
    virtual void VORN_CALL AddScene(const char* name) = 0;
    // 83: unlinks and frees a scene.
    virtual void VORN_CALL RemoveScene(int32_t scene) = 0;
    // 84: renames a scene.
    virtual void VORN_CALL SetSceneName(int32_t scene, const char* name) = 0;
    // 85: empties a scene's layer list.
    virtual void VORN_CALL ClearSceneLayers(int32_t scene) = 0;
    // 86: appends a layer name to a scene.
    virtual void VORN_CALL AddSceneLayer(int32_t scene, const char* name) = 0;
    // 87: 1 when the point lies in the bounds rectangle, else 0.
    virtual int32_t VORN_CALL PointInBounds(int32_t x, int32_t y) = 0;
    // 88: reads the bounds rectangle from "monitor"/key; IConfigStore::GetRect's result.
    virtual VBOOL VORN_CALL LoadBounds(const char* key) = 0;
};

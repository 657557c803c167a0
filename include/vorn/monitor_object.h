/// @file
/// IMonitorObject: the monitor's interface, IDisplayObject's 68 slots followed by 21 of its own.
/// The slot order is the ABI: append only, never reorder. The pointer that QueryVornInterface
/// hands out is this interface and, through its first 68 slots, an IDisplayObject as well.
///
/// GetChangeReport (slot 45) returns a text that passes to the caller. It is allocated from the
/// process heap: release it with HeapFree(GetProcessHeap(), 0, report) on Windows, and with
/// free(report) on other platforms.
#pragma once

#include "vorn/controller_interfaces.h"
#include "vorn/display_object.h"

/// The monitor's interface: IDisplayObject's 68 slots, then the monitor's own 21.
struct IMonitorObject : IDisplayObject {
    /// Slot 68: the title; the monitor's own field.
    virtual const char* VORN_CALL GetTitle() = 0;
    /// Slot 69: the table image name; the monitor's own field.
    virtual const char* VORN_CALL GetTable() = 0;
    /// Slot 70: the table image object, may be null; the monitor keeps it.
    virtual IImageObject* VORN_CALL GetImageObject() = 0;
    /// Slot 71: number of layers.
    virtual int32_t VORN_CALL GetLayerCount() = 0;
    /// Slot 72: number of scenes.
    virtual int32_t VORN_CALL GetSceneCount() = 0;
    /// Slot 73: the name stored at `layer`, or ""; never null.
    /// @param[in] layer the layer's index, 0-255
    virtual const char* VORN_CALL GetLayerName(int32_t layer) = 0;
    /// Slot 74: the name of scene `scene`, or ""; never null.
    /// @param[in] scene the scene's index, from 0
    virtual const char* VORN_CALL GetSceneName(int32_t scene) = 0;
    /// Slot 75: index of the layer named `name` (case ignored), appended when missing; -1 when full.
    /// @param[in] name the layer's name, compared ignoring case
    virtual int32_t VORN_CALL FindOrAddLayer(const char* /*in*/ name) = 0;
    /// Slot 76: whether the scene lists the layer's name.
    /// @param[in] scene the scene's index, from 0
    /// @param[in] layer the layer's index, 0-255
    virtual VBOOL VORN_CALL SceneHasLayer(int32_t scene, int32_t layer) = 0;
    /// Slot 77: the region taken from the table image, may be null; the monitor keeps it.
    virtual HRGN VORN_CALL GetRegion() = 0;
    /// Slot 78: copies the title (cut to 255 characters).
    /// @param[in] title the title, copied
    virtual void VORN_CALL SetTitle(const char* /*in*/ title) = 0;
    /// Slot 79: copies the table image name (cut to 255 characters); does not reload.
    /// @param[in] table the table image name, copied
    virtual void VORN_CALL SetTable(const char* /*in*/ table) = 0;
    /// Slot 80: replaces the name at `layer` (0-255).
    /// @param[in] layer the layer's index, 0-255
    /// @param[in] name the new name, copied
    virtual void VORN_CALL SetLayerName(int32_t layer, const char* /*in*/ name) = 0;
    /// Slot 81: lowers the layer count by one.
    virtual void VORN_CALL RemoveLastLayer() = 0;
    /// Slot 82: appends an empty scene.
    /// @param[in] name the new scene's name, copied
    virtual void VORN_CALL AddScene(const char* /*in*/ name) = 0;
    /// Slot 83: unlinks and frees a scene.
    /// @param[in] scene the scene's index, from 0
    virtual void VORN_CALL RemoveScene(int32_t scene) = 0;
    /// Slot 84: renames a scene.
    /// @param[in] scene the scene's index, from 0
    /// @param[in] name the new name, copied
    virtual void VORN_CALL SetSceneName(int32_t scene, const char* /*in*/ name) = 0;
    /// Slot 85: empties a scene's layer list.
    /// @param[in] scene the scene's index, from 0
    virtual void VORN_CALL ClearSceneLayers(int32_t scene) = 0;
    /// Slot 86: appends a layer name to a scene.
    /// @param[in] scene the scene's index, from 0
    /// @param[in] name the layer name to append, copied
    virtual void VORN_CALL AddSceneLayer(int32_t scene, const char* /*in*/ name) = 0;
    /// Slot 87: 1 when the point lies in the bounds rectangle, else 0.
    /// @param[in] x the point's x
    /// @param[in] y the point's y
    virtual int32_t VORN_CALL PointInBounds(int32_t x, int32_t y) = 0;
    /// Slot 88: reads the bounds rectangle from "monitor"/key; IConfigStore::GetRect's result.
    /// @param[in] key the key in the "monitor" section
    virtual VBOOL VORN_CALL LoadBounds(const char* /*in*/ key) = 0;
};

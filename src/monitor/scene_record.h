// One scene of the monitor's singly linked scene list.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "vorn/vocabulary.h"

const int32_t kMaxSceneLayers = VORN_MAX_SCENE_LAYERS;
// The smallest block a scene's layer name is kept in; a longer name gets a block that fits it.
const size_t kSceneLayerBlock = VORN_SCENE_LAYER_BLOCK;

struct SceneRecord {
    // Entries 0 to layerCount - 1 hold the scene's layer names; the others are null.
    char* layerNames[kMaxSceneLayers];
    // The scene's name, or null.
    char* name;
    int32_t layerCount;
    SceneRecord* next;
};

// Whether the scene is named "All", ignoring the case of the ASCII letters; a scene without a
// name counts as the empty text, a null scene as none.
bool SceneIsAll(const SceneRecord* scene);

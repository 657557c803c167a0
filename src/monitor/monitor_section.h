// The configuration that the monitor reads, writes back and compares against: the section and key
// names, limits and defaults of vorn/vocabulary.h, and the format of a layer key's default value.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "vorn/vocabulary.h"

// Every text read from the configuration, the title and the table name fit this many bytes.
const size_t kTextCapacity = VORN_TEXT_CAPACITY;
const int32_t kMaxLayers = VORN_MAX_LAYERS;
const int32_t kMaxSceneLayers = VORN_MAX_SCENE_LAYERS;
// The smallest block a scene's layer name is kept in; a longer name gets a block that fits it.
const size_t kSceneLayerBlock = VORN_SCENE_LAYER_BLOCK;

// An absent numbered layer key stands for its number minus one, in decimal.
const char kDecimalFormat[] = "%d";

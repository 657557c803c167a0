/// @file
/// The words and limits that the plug-in and a host share beyond the interfaces: object type ids,
/// the configuration sections and keys the monitor reads and writes, the name of its default
/// scene, and the sizes of its text fields. Every part of the project spells them from here only.
#pragma once

#include <stdint.h>

/// Type id of the controller's image object.
const int32_t VORN_TYPE_IMAGE = 4;
/// Type id of the monitor, the one type the plug-in makes.
const int32_t VORN_TYPE_MONITOR = 5;
/// Type id of the host's point objects, looked up with IObjectOwner::FindObject.
const int32_t VORN_TYPE_POINT = 6;

/// The type name and the name of a new monitor, and its full name ("%s.%s" of the two), which
/// names the section of its link lists.
const char VORN_MONITOR_NAME[] = "monitor";
/// The full name of a new monitor.
const char VORN_MONITOR_FULL_NAME[] = "monitor.monitor";

/// The section of the monitor's title, table image and layer lines.
const char VORN_SECTION_MONITOR[] = "monitor";
/// The section of the company name that replaces the title's placeholder.
const char VORN_SECTION_CONSTANTS[] = "constants";
/// The section of the scenes: one key per scene, its value the scene's layer names.
const char VORN_SECTION_SCENES[] = "scenes";

/// Key of VORN_SECTION_MONITOR: the title.
const char VORN_KEY_TITLE[] = "title";
/// Key of VORN_SECTION_MONITOR: the name of the table image.
const char VORN_KEY_TABLE[] = "table";
/// How many numbered layer keys are read.
const char VORN_KEY_LAYERS[] = "layers";
/// The numbered layer keys are this prefix and a number from 1: "layer1", "layer2", ...
const char VORN_LAYER_KEY_PREFIX[] = "layer";
/// The numbered layer key as a format of its number.
const char VORN_LAYER_KEY_FORMAT[] = "layer%d";
/// The numbered layer keys read when VORN_KEY_LAYERS is absent.
const int32_t VORN_DEFAULT_LAYER_KEYS = 8;
/// Key of VORN_SECTION_CONSTANTS.
const char VORN_KEY_COMPANY_NAME[] = "CompanyName";
/// The placeholder in the title that the company name replaces, matched with case.
const char VORN_COMPANY_PLACEHOLDER[] = "%casname%";

/// The list of linked paths, in the section named by a display object's full name.
const char VORN_KEY_LINK_TO_PATH[] = "_linktopath";
/// The list of linked points, in the same section.
const char VORN_KEY_LINK_TO_POINT[] = "_linktopoint";

/// Items of a list value are separated by this; a separator between these quotes does not
/// separate, and the quotes stay part of the item.
const char VORN_LIST_SEPARATOR = ',';
/// The quote of list items; see VORN_LIST_SEPARATOR.
const char VORN_LIST_QUOTE = '"';

/// The scene that lists every layer: the default scene, and a first scene of this name (ASCII
/// case ignored) receives each new layer.
const char VORN_SCENE_ALL[] = "All";

/// Layer names a monitor holds.
const int32_t VORN_MAX_LAYERS = 256;
/// Layer names one scene holds.
const int32_t VORN_MAX_SCENE_LAYERS = 256;
/// The monitor's text fields (title, table name, every value read) hold this many bytes with
/// their NUL, so a text of at most VORN_MAX_TEXT_LENGTH characters.
const int32_t VORN_TEXT_CAPACITY = 256;
/// The longest text a monitor's text field holds.
const int32_t VORN_MAX_TEXT_LENGTH = VORN_TEXT_CAPACITY - 1;
/// A layer name that a scene holds is copied into a block of this many bytes, so a name of at
/// most VORN_MAX_SCENE_LAYER_NAME_LENGTH characters.
const int32_t VORN_SCENE_LAYER_BLOCK = 64;
/// The longest layer name a scene holds.
const int32_t VORN_MAX_SCENE_LAYER_NAME_LENGTH = VORN_SCENE_LAYER_BLOCK - 1;

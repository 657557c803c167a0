#include <string.h>

#include <new>

#include "monitor/cmonitor_object.h"
#include "monitor/monitor_section.h"

namespace {

const char kEmptyText[] = "";

// The scene's layer names joined by the separator, in a block that holds them all (release
// with delete[]), or null when memory runs out. A scene without layer names gives "".
char* JoinSceneLayers(const SceneRecord* scene) {
    size_t size = 1;
    for (int32_t i = 0; i < scene->layerCount; ++i) size += strlen(scene->layerNames[i]) + 1;
    char* value = new (std::nothrow) char[size];
    if (value == nullptr) return nullptr;
    size_t length = 0;
    for (int32_t i = 0; i < scene->layerCount; ++i) {
        if (i > 0) value[length++] = VORN_LIST_SEPARATOR;
        const size_t nameLength = strlen(scene->layerNames[i]);
        memcpy(value + length, scene->layerNames[i], nameLength);
        length += nameLength;
    }
    value[length] = '\0';
    return value;
}

}  // namespace

// Writes title, table name and one key per layer to "monitor", then rewrites "scenes" with one
// key per scene, and flushes. A scene's value is built to its full length, however many names
// it joins, so that the next Load reads every one of them back.
VBOOL VORN_CALL CMonitorObject::Save(IConfigWriter* writer) {
    writer->WriteString(VORN_SECTION_MONITOR, VORN_KEY_TITLE, GetTitle());
    writer->WriteString(VORN_SECTION_MONITOR, VORN_KEY_TABLE, GetTable());
    writer->WriteInt(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, GetLayerCount());
    for (int32_t i = 0; i < GetLayerCount(); ++i) {
        char key[kTextCapacity];
        wsprintfA(key, VORN_LAYER_KEY_FORMAT, i + 1);
        writer->WriteString(VORN_SECTION_MONITOR, key, GetLayerName(i));
    }
    writer->ClearSection(VORN_SECTION_SCENES);
    for (const SceneRecord* scene = scenes_.FirstScene(); scene != nullptr; scene = scene->next) {
        char* value = JoinSceneLayers(scene);
        if (value == nullptr) continue;
        writer->WriteString(VORN_SECTION_SCENES, scene->name ? scene->name : kEmptyText, value);
        delete[] value;
    }
    writer->Flush();
    return 1;
}

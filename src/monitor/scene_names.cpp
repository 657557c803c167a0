#include "monitor/scene_names.h"

#include <string.h>
#include <windows.h>

namespace {

// The blocks of a scene's first chunk when nothing was reserved: the All scene grows one name
// at a time.
const size_t kFirstChunkBlocks = 16;

bool Numbered(const NameKey& key) { return key.valid && key.id != kNoKeyId; }

bool ListsByComparing(const SceneRecord& scene, const char* name) {
    for (int32_t i = 0; i < scene.layerCount; ++i) {
        if (lstrcmpiA(scene.layerNames[i], name) == 0) return true;
    }
    return false;
}

}  // namespace

void SceneNames::Reserve(int32_t count) {
    if (count <= 0) return;
    nextChunkBlocks_ = static_cast<size_t>(count);
    if (complete_) keys_.Reserve(static_cast<size_t>(count));
}

char* SceneNames::NewBlock(const char* name, size_t length) {
    const size_t size = length + 1 > kSceneLayerBlock ? length + 1 : kSceneLayerBlock;
    const bool newChunk = !blocks_.Fits(size);
    const size_t chunkBlocks = nextChunkBlocks_ > 0 ? nextChunkBlocks_ : kFirstChunkBlocks;
    char* block = blocks_.Carve(size, chunkBlocks * kSceneLayerBlock);
    if (block == nullptr) return nullptr;
    if (newChunk) nextChunkBlocks_ = 2 * chunkBlocks;
    memcpy(block, name, length + 1);
    return block;
}

void SceneNames::Add(const NameKey& key) {
    if (!complete_) return;
    if (!Numbered(key) || !keys_.Add(key.id)) {
        // The set is of no more use: its table goes back to the pool.
        keys_.Clear();
        complete_ = false;
        return;
    }
    ++entries_;
}

void SceneNames::Clear() {
    blocks_.Clear();
    nextChunkBlocks_ = 0;
    entries_ = 0;
    keys_.Clear();
    complete_ = true;
}

KeySetView SceneNames::Keys() const {
    // A default view has no words.
    return complete_ ? keys_.View() : KeySetView();
}

void ShowSceneKeys(IndexedScene& scene) { scene.keys = scene.names->Keys(); }

void ReserveSceneLayers(IndexedScene& scene, int32_t count) {
    scene.names->Reserve(count);
    ShowSceneKeys(scene);
}

bool AppendSceneLayer(IndexedScene& scene, const char* name, NameKeyCache& keys) {
    SceneRecord& record = *scene.record;
    if (record.layerCount >= kMaxSceneLayers) return false;
    const size_t length = strlen(name);
    char* block = scene.names->NewBlock(name, length);
    if (block == nullptr) return false;
    record.layerNames[record.layerCount++] = block;
    // Keyed from the caller's text, which holds the same bytes: reading back the block just
    // written stalls on the writes still in flight (measured, 4 % of a large Load).
    scene.names->Add(keys.KeyOf(name, length));
    ShowSceneKeys(scene);
    return true;
}

void EmptySceneLayers(IndexedScene& scene) {
    SceneRecord& record = *scene.record;
    for (int32_t i = 0; i < kMaxSceneLayers; ++i) record.layerNames[i] = nullptr;
    record.layerCount = 0;
    scene.names->Clear();
    ShowSceneKeys(scene);
}

// A hit is an answer: the table holds only keys of names the scene took. A miss is one only
// while the table holds a key for every entry of the record; the table's count and the record
// are read for that alone, so that a name the scene lists is answered from its index entry and
// the key numbers.
bool SceneListsName(const IndexedScene& scene, const char* name, const NameKey& key) {
    if (scene.keys.words != nullptr && Numbered(key)) {
        if (KeySetHolds(scene.keys, key.id)) return true;
        if (scene.names->Entries() == static_cast<size_t>(scene.record->layerCount)) return false;
    }
    return ListsByComparing(*scene.record, name);
}

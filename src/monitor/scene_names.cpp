#include "monitor/scene_names.h"

#include <string.h>
#include <windows.h>

#include <new>

namespace {

const size_t kSmallestTable = 8;
// The blocks of a scene's first chunk when nothing was reserved: the All scene grows one name
// at a time.
const size_t kFirstChunkBlocks = 16;

// Where a key number starts its probe: numbers come one after another, and this spreads them.
size_t SlotOf(uint32_t id, size_t mask) {
    const uint32_t spread = id * 0x9E3779B1u;
    return (spread ^ (spread >> 16)) & mask;
}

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
    if (complete_) Grow(ids_.size() + static_cast<size_t>(count));
}

char* SceneNames::NewBlock(const char* name) {
    const size_t length = strlen(name);
    const size_t size = length + 1 > kSceneLayerBlock ? length + 1 : kSceneLayerBlock;
    if (chunks_.empty() || chunkSize_ - chunkUsed_ < size) {
        const size_t blocks = nextChunkBlocks_ > 0 ? nextChunkBlocks_ : kFirstChunkBlocks;
        const size_t chunk = blocks * kSceneLayerBlock > size ? blocks * kSceneLayerBlock : size;
        char* memory = new (std::nothrow) char[chunk];
        if (memory == nullptr) return nullptr;
        try {
            chunks_.emplace_back(memory);
        } catch (const std::bad_alloc&) {
            delete[] memory;
            return nullptr;
        }
        chunkSize_ = chunk;
        chunkUsed_ = 0;
        nextChunkBlocks_ = 2 * blocks;
    }
    char* block = chunks_.back().get() + chunkUsed_;
    chunkUsed_ += size;
    memcpy(block, name, length + 1);
    return block;
}

bool SceneNames::Grow(size_t entries) {
    size_t size = slots_.empty() ? kSmallestTable : slots_.size();
    while (size < 2 * entries) size *= 2;
    try {
        ids_.reserve(entries);
        if (size == slots_.size()) return true;
        slots_.assign(size, 0);
    } catch (const std::bad_alloc&) {
        complete_ = false;
        return false;
    }
    for (size_t e = 0; e < ids_.size(); ++e) Place(static_cast<uint16_t>(e));
    return true;
}

void SceneNames::Place(uint16_t entry) {
    const size_t mask = slots_.size() - 1;
    size_t slot = SlotOf(ids_[entry], mask);
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<uint16_t>(entry + 1);
}

void SceneNames::Add(const NameKey& key) {
    if (!complete_) return;
    if (!Numbered(key) || !Grow(ids_.size() + 1)) {
        complete_ = false;
        return;
    }
    // Grow reserved room for one more entry, so this cannot fail.
    ids_.push_back(key.id);
    Place(static_cast<uint16_t>(ids_.size() - 1));
}

void SceneNames::Clear() {
    chunks_.clear();
    chunkSize_ = 0;
    chunkUsed_ = 0;
    nextChunkBlocks_ = 0;
    ids_.clear();
    slots_.assign(slots_.size(), 0);
    complete_ = true;
}

// The table answers only while it holds a key for every entry of the scene.
bool SceneNames::Indexed(const SceneRecord& scene) const {
    return complete_ && ids_.size() == static_cast<size_t>(scene.layerCount);
}

bool SceneNames::Lists(const SceneRecord& scene, const char* name, const NameKey& key) const {
    if (!Numbered(key) || !Indexed(scene)) return ListsByComparing(scene, name);
    if (slots_.empty()) return false;
    const size_t mask = slots_.size() - 1;
    for (size_t slot = SlotOf(key.id, mask); slots_[slot] != 0; slot = (slot + 1) & mask) {
        if (ids_[slots_[slot] - 1u] == key.id) return true;
    }
    return false;
}

bool AppendSceneLayer(IndexedScene& scene, const char* name, NameKeyCache& keys) {
    SceneRecord& record = *scene.record;
    if (record.layerCount >= kMaxSceneLayers) return false;
    char* block = scene.names->NewBlock(name);
    if (block == nullptr) return false;
    record.layerNames[record.layerCount++] = block;
    scene.names->Add(keys.KeyOf(block));
    return true;
}

bool SceneListsName(const IndexedScene& scene, const char* name, const NameKey& key) {
    return scene.names->Lists(*scene.record, name, key);
}

#include "monitor/scene_names.h"

#include <string.h>
#include <windows.h>

#include <new>

namespace {

const size_t kSmallestTable = 8;
// The blocks of a scene's first chunk when nothing was reserved: the All scene grows one name
// at a time.
const size_t kFirstChunkBlocks = 16;
const size_t kTypicalKeyBytes = 16;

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
    if (complete_) Grow(ends_.size() + static_cast<size_t>(count));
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
        // Room for keys of a typical length, so that filling the table seldom moves them.
        keys_.reserve(entries * kTypicalKeyBytes);
        ends_.reserve(entries);
        hashes_.reserve(entries);
        if (size == slots_.size()) return true;
        slots_.assign(size, 0);
    } catch (const std::bad_alloc&) {
        complete_ = false;
        return false;
    }
    for (size_t e = 0; e < ends_.size(); ++e) Place(static_cast<uint16_t>(e));
    return true;
}

void SceneNames::Place(uint16_t entry) {
    const size_t mask = slots_.size() - 1;
    size_t slot = hashes_[entry] & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<uint16_t>(entry + 1);
}

void SceneNames::Add(const NameKey& key) {
    if (!complete_) return;
    if (!key.valid || !Grow(ends_.size() + 1)) {
        complete_ = false;
        return;
    }
    try {
        keys_ += key.bytes;
    } catch (const std::bad_alloc&) {
        complete_ = false;
        return;
    }
    // Grow reserved room for one more entry, so these cannot fail.
    ends_.push_back(static_cast<uint32_t>(keys_.size()));
    hashes_.push_back(key.hash);
    Place(static_cast<uint16_t>(ends_.size() - 1));
}

void SceneNames::Clear() {
    chunks_.clear();
    chunkSize_ = 0;
    chunkUsed_ = 0;
    nextChunkBlocks_ = 0;
    keys_.clear();
    ends_.clear();
    hashes_.clear();
    slots_.assign(slots_.size(), 0);
    complete_ = true;
}

// The table answers only while it holds a key for every entry of the scene.
bool SceneNames::Indexed(const SceneRecord& scene) const {
    return complete_ && ends_.size() == static_cast<size_t>(scene.layerCount);
}

bool SceneNames::Lists(const SceneRecord& scene, const char* name, const NameKey& key) const {
    if (!key.valid || !Indexed(scene)) return ListsByComparing(scene, name);
    if (slots_.empty()) return false;
    const size_t mask = slots_.size() - 1;
    for (size_t slot = key.hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const size_t entry = slots_[slot] - 1u;
        if (hashes_[entry] != key.hash) continue;
        const size_t start = entry == 0 ? 0 : ends_[entry - 1];
        if (keys_.compare(start, ends_[entry] - start, key.bytes) == 0) return true;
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

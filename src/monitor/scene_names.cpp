#include "monitor/scene_names.h"

#include <string.h>
#include <windows.h>

#include <new>

namespace {

// A table starts at 2^3 slots.
const unsigned kSmallestTableBits = 3;
// The blocks of a scene's first chunk when nothing was reserved: the All scene grows one name
// at a time.
const size_t kFirstChunkBlocks = 16;

// Where a key number starts its probe in a table of 2^bits slots. Numbers are given one after
// another, and a host asks a scene for its layers in order, so consecutive numbers take
// consecutive slots: the probes of a whole scene then walk its table from start to end, which
// the processor reads ahead. The part of the number above the table's bits moves the run, so
// that numbers a multiple of the table's size apart do not pile up in one place.
size_t SlotOf(uint32_t id, unsigned bits) {
    const uint32_t high = bits < 32 ? id >> bits : 0;
    return static_cast<size_t>(id + ((high * 0x9E3779B1u) >> 7)) & ((size_t{1} << bits) - 1);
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
    if (complete_) Grow(entries_ + static_cast<size_t>(count));
}

char* SceneNames::NewBlock(const char* name, size_t length) {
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
    unsigned bits = slots_ == nullptr ? kSmallestTableBits : bits_;
    while ((size_t{1} << bits) < 2 * entries) ++bits;
    if (slots_ != nullptr && bits == bits_) return true;
    uint32_t* grown = pool_.Take(bits, kNoKeyId);
    if (grown == nullptr) {
        complete_ = false;
        return false;
    }
    uint32_t* old = slots_;
    const size_t oldSlots = old == nullptr ? 0 : size_t{1} << bits_;
    const unsigned oldBits = bits_;
    slots_ = grown;
    bits_ = bits;
    for (size_t i = 0; i < oldSlots; ++i) {
        if (old[i] != kNoKeyId) Place(old[i]);
    }
    pool_.Give(old, oldBits);
    return true;
}

void SceneNames::Place(uint32_t id) {
    const size_t mask = (size_t{1} << bits_) - 1;
    size_t slot = SlotOf(id, bits_);
    for (; slots_[slot] != kNoKeyId; slot = (slot + 1) & mask) {
        if (slots_[slot] == id) return;
    }
    slots_[slot] = id;
}

void SceneNames::Add(const NameKey& key) {
    if (!complete_) return;
    if (!Numbered(key) || !Grow(entries_ + 1)) {
        complete_ = false;
        return;
    }
    Place(key.id);
    ++entries_;
}

void SceneNames::Clear() {
    chunks_.clear();
    chunkSize_ = 0;
    chunkUsed_ = 0;
    nextChunkBlocks_ = 0;
    entries_ = 0;
    if (slots_ != nullptr) {
        for (size_t i = 0; i < (size_t{1} << bits_); ++i) slots_[i] = kNoKeyId;
    }
    complete_ = true;
}

SceneNames::~SceneNames() { pool_.Give(slots_, bits_); }

// A table not made yet answers as an empty one: a single free slot.
const uint32_t* SceneNames::Slots() const {
    static const uint32_t kEmptyTable[1] = {kNoKeyId};
    if (!complete_) return nullptr;
    return slots_ != nullptr ? slots_ : kEmptyTable;
}

void ShowSceneKeys(IndexedScene& scene) {
    scene.keySlots = scene.names->Slots();
    scene.keyBits = scene.names->Bits();
    scene.keyEntries = scene.names->Entries();
}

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
// while the table holds a key for every entry of the record; the record is read for that alone,
// so that a scene listing the names asked for is answered from its index entry and table.
bool SceneListsName(const IndexedScene& scene, const char* name, const NameKey& key) {
    if (scene.keySlots != nullptr && Numbered(key)) {
        const size_t mask = (size_t{1} << scene.keyBits) - 1;
        for (size_t slot = SlotOf(key.id, scene.keyBits); scene.keySlots[slot] != kNoKeyId; slot = (slot + 1) & mask) {
            if (scene.keySlots[slot] == key.id) return true;
        }
        if (scene.keyEntries == static_cast<size_t>(scene.record->layerCount)) return false;
    }
    return ListsByComparing(*scene.record, name);
}

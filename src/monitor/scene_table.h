// The monitor's scene table: its layer names and its scenes, each scene with its name and the
// layer names it lists, and what answers "does this scene list that name" fast (the key cache,
// the key of each layer name, each scene's table of key numbers from one pool). The monitor's
// layer and scene operations, Load and Save (src/monitor/) are its callers;
// bench/scene_table_benchmark.cpp measures it through the plug-in.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "containers/chunk_arena.h"
#include "containers/key_set.h"
#include "monitor/monitor_section.h"
#include "text/name_key.h"

// One scene of the singly linked scene list.
struct SceneRecord {
    // Entries 0 to layerCount - 1 hold the scene's layer names; the others are null.
    char* layerNames[kMaxSceneLayers];
    // The scene's name, or null.
    char* name;
    int32_t layerCount;
    SceneRecord* next;
};

// The key numbers of one scene's layer names in a KeySet, so that whether the scene lists a name
// is answered in constant time on average instead of by comparing it with every entry. The
// numbers are those of the table's NameKeyCache: equal numbers, equal keys. The key sets of all
// scenes come from the table's KeySlotPool.
class SceneNames {
public:
    explicit SceneNames(KeySlotPool& pool) : keys_(pool) {}
    SceneNames(const SceneNames&) = delete;
    SceneNames& operator=(const SceneNames&) = delete;

    // Makes room for `count` more names; a failure only costs later growth.
    void Reserve(int32_t count);
    // A copy of `name`, `length` characters up to its NUL, in a block of at least kSceneLayerBlock bytes, which lives
    // until Clear or the table's end: the scene's name blocks are carved from a few large allocations instead of one
    // each. Null when memory runs out.
    char* NewBlock(const char* name, size_t length) {
        // Inline for a name of one block while the chunk has room, as most are.
        if (length >= kSceneLayerBlock || !blocks_.Fits(kSceneLayerBlock)) return NewBlockOfAnySize(name, length);
        // The chunk fits the block: Carve starts no chunk, whatever size it is given for one.
        char* block = blocks_.Carve(kSceneLayerBlock, kSceneLayerBlock);
        memcpy(block, name, length + 1);
        return block;
    }
    // Takes the key number (NameKeyCache::NumberOf) of the name just stored at the scene's next
    // entry. When memory runs out, or the name has no number (kNoKeyId), the table gives up and
    // the scene is answered by comparing every entry with lstrcmpiA.
    // Inline, as Load takes the number of every name it reads.
    void Add(uint32_t number) {
        if (!complete_) return;
        if (number == kNoKeyId || !keys_.Add(number)) {
            GiveUp();
            return;
        }
        ++entries_;
    }
    // Forgets every name and frees every block; the table works again.
    void Clear();

    // What a probe reads of the key numbers; null words while the table has given up.
    KeySetView Keys() const;
    // How many entries the table has taken keys of (a name listed twice counts twice).
    size_t Entries() const { return entries_; }

private:
    // NewBlock for a longer name or a new chunk.
    char* NewBlockOfAnySize(const char* name, size_t length);
    // Stops keeping the table: it goes back to the pool, and the scene is answered by comparing.
    void GiveUp();

    KeySet keys_;
    size_t entries_ = 0;
    bool complete_ = true;
    // The name blocks.
    ChunkArena<char> blocks_;
    // How many blocks the next chunk is made for: what Reserve announced, or twice the last.
    size_t nextChunkBlocks_ = 0;
};

// One entry of the table's index of its scene list: the record and the keys of its names.
struct IndexedScene {
    SceneRecord* record;
    SceneNames* names;
    // The record's name, kept here as well, so that a walk over the scenes' names reads the
    // index alone: the records are 2 KB each, and thousands of them outrun the processor's
    // address cache. Set wherever the record's name is.
    const char* name;
    // What a probe reads of the scene's key numbers, kept here for the same reason: null words
    // while the scene's table has given up. Set by the functions below whenever the table
    // changes.
    KeySetView keys;
};

// The functions below change a scene's names and its table together and refresh what the index
// entry keeps of the table, so that a probe reads the entry and the table alone.

// Copies what a probe reads of the scene's table into its index entry; for a new entry, and
// after any change of the table made without the functions below.
void ShowSceneKeys(IndexedScene& scene);

// Makes room for `count` more names in the scene.
void ReserveSceneLayers(IndexedScene& scene, int32_t count);

// Appends a copy of `name` to the scene's layer names, kept whole in a block of at least 64
// bytes that the scene's table holds, and its key, from `keys`, to that table; false when the
// scene is full at 256 names or memory runs out.
bool AppendSceneLayer(IndexedScene& scene, const char* name, NameKeyCache& keys);

// Appends names[0] to names[count - 1] as AppendSceneLayer does one by one, until the scene is
// full, and refreshes the index entry once; false when memory runs out, the names appended
// before kept.
bool AppendSceneLayers(IndexedScene& scene, const char* const* names, int32_t count, NameKeyCache& keys);

// Empties the scene's entries and its table, and frees its name blocks.
void EmptySceneLayers(IndexedScene& scene);

// Whether a scene's table can take or be asked about the key: a valid key with a number.
inline bool HasKeyNumber(const NameKey& key) { return key.valid && key.id != kNoKeyId; }

// Whether one of the scene's layer names equals `name` by lstrcmpiA, comparing every entry.
bool SceneListsNameByComparing(const SceneRecord& scene, const char* name);

// Whether one of the scene's layer names equals `name` by lstrcmpiA; `key` is the key of `name`
// from the cache the scene's names were keyed with. A hit is an answer: the table holds only
// keys of names the scene took. A miss is one only while the table holds a key for every entry
// of the record; the table's count and the record are read for that alone, so that a name the
// scene lists is answered from its index entry and the key numbers. Inline, with the comparing
// out of line, as a host drawing the scene-by-layer table asks it for every cell.
inline bool SceneListsName(const IndexedScene& scene, const char* name, const NameKey& key) {
    if (scene.keys.words != nullptr && HasKeyNumber(key)) {
        if (KeySetHolds(scene.keys, key.id)) return true;
        if (scene.names->Entries() == static_cast<size_t>(scene.record->layerCount)) return false;
    }
    return SceneListsNameByComparing(*scene.record, name);
}

// The layer names, indexed 0 to kMaxLayers - 1, and the scenes, indexed from 0 in list order.
// Names are compared with lstrcmpiA. An index that names no layer or scene finds nothing: a
// lookup answers the empty text, 0 or false and an edit changes nothing. Every text argument
// is copied.
class SceneTable {
public:
    // `numberedKeys`: how many distinct names the key cache numbers (NameKeyCache).
    explicit SceneTable(uint32_t numberedKeys = NameKeyCache::kNumberedKeys);
    // Frees the scenes, then the layer names.
    ~SceneTable();
    SceneTable(const SceneTable&) = delete;
    SceneTable& operator=(const SceneTable&) = delete;

    // The layer names.

    // The name stored at `layer`, or the empty text when none is; never null. Valid until that
    // layer's name is next set. Inline like the lookups below that a host asks most.
    const char* LayerName(int32_t layer) const {
        if (layer < 0 || layer >= kMaxLayers || layerNames_[layer] == nullptr) return "";
        return layerNames_[layer];
    }
    // Stores a copy of `name` at `layer`; an index outside the table stores nothing. False, the
    // layer left as it was, when memory runs out.
    bool SetLayerName(int32_t layer, const char* name);
    // The first of layers 0 to count - 1 whose name equals `name`, or -1.
    int32_t FindLayer(const char* name, int32_t count);

    // The scenes: counts and lookups.

    int32_t SceneCount() const { return sceneCount_; }
    // The scene's name, or the empty text when it has none or there is no such scene; never
    // null. Valid until the scene is renamed or removed. Inline, as a walk over thousands of
    // scenes' names reads the index alone.
    const char* SceneName(int32_t scene) const {
        const IndexedScene* found = FindScene(scene);
        return found && found->name ? found->name : "";
    }
    // How many layer names the scene lists; 0 for no scene.
    int32_t SceneLayerCount(int32_t scene) const;
    // Whether the first scene is named "All", ignoring the case of the ASCII letters (a scene
    // without a name counts as the empty text); false without scenes.
    bool FirstSceneIsAll() const;
    // The head of the scene list, for a walk along its links; null without scenes.
    const SceneRecord* FirstScene() const { return scenes_; }

    // The lists of a name.

    // Whether the scene lists `name`.
    bool Lists(int32_t scene, const char* name);
    // Whether the scene lists the name stored at `layer` (the empty text when none is). Inline,
    // as a host drawing the scene-by-layer table asks it for every cell.
    bool ListsLayer(int32_t scene, int32_t layer) const {
        const IndexedScene* found = FindScene(scene);
        return found != nullptr && ::SceneListsName(*found, LayerName(layer), LayerKey(layer));
    }

    // The scenes: edits, each false when it changed nothing.

    // Appends a scene named by a copy of `name`, or without a name for null; false when memory
    // runs out. Names may repeat.
    bool AppendScene(const char* name);
    bool RemoveScene(int32_t scene);
    // False also when memory runs out, the old name kept.
    bool RenameScene(int32_t scene, const char* name);
    // Empties the scene's layer names; the scene and its name stay.
    bool ClearSceneLayers(int32_t scene);
    // Appends a copy of `name` to the scene's layer names, compared with nothing; false also when
    // the scene is full at kMaxSceneLayers names or memory runs out.
    bool AddSceneLayer(int32_t scene, const char* name);
    // Appends copies of names[0] to names[count - 1] as AddSceneLayer does one by one, until the
    // scene is full; false only when memory runs out, the names appended before kept. A whole
    // list read from the configuration: the scene is found once, not once a name.
    bool AddSceneLayers(int32_t scene, const char* const* names, int32_t count);
    // Makes room for `count` more layer names in the scene; a failure only costs later growth.
    void Reserve(int32_t scene, int32_t count);
    // Removes every scene.
    void ClearScenes();

private:
    // Scene `index` of the list, or null; valid until the list next changes.
    const IndexedScene* FindScene(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= sceneIndex_.size()) return nullptr;
        return &sceneIndex_[static_cast<size_t>(index)];
    }
    IndexedScene* FindScene(int32_t index) {
        return const_cast<IndexedScene*>(static_cast<const SceneTable*>(this)->FindScene(index));
    }
    // The key of the text LayerName (layer) returns.
    const NameKey& LayerKey(int32_t layer) const {
        if (layer < 0 || layer >= kMaxLayers || layerNames_[layer] == nullptr) return emptyKey_;
        return layerKeys_[layer];
    }
    void FreeLayerNames();

    SceneRecord* scenes_ = nullptr;
    int32_t sceneCount_ = 0;
    // The key tables of the scenes, side by side in the order the scenes took them.
    KeySlotPool keySlots_;
    // Entry i is scene i of the list, kept in step with it, so that a scene index is found in
    // constant time and the tail is the last entry.
    std::vector<IndexedScene> sceneIndex_;
    char* layerNames_[kMaxLayers] = {};
    // The key of each stored layer name, refreshed by SetLayerName; the empty text's for the rest.
    NameKey layerKeys_[kMaxLayers];
    NameKeyCache keyCache_;
    // The key of the empty text, from keyCache_ like every key a scene is asked about.
    NameKey emptyKey_;
};

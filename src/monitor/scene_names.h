// The key numbers of one scene's layer names in a KeySet, so that whether the scene lists a name
// is answered in constant time on average instead of by comparing it with every entry. The
// numbers are those of the monitor's NameKeyCache: equal numbers, equal keys. The tables of all
// scenes come from the monitor's KeySlotPool.
#pragma once

#include <stdint.h>

#include "containers/chunk_arena.h"
#include "containers/key_set.h"
#include "monitor/scene_record.h"
#include "object/cmonitor_object.h"
#include "text/name_key.h"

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
    char* NewBlock(const char* name, size_t length);
    // Takes the key of the name just stored at the scene's next entry. When memory runs out, or
    // the name has no numbered key, the table gives up and the scene is answered by comparing
    // every entry with lstrcmpiA.
    void Add(const NameKey& key);
    // Forgets every name and frees every block; the table works again.
    void Clear();

    // What a probe reads of the key numbers; null words while the table has given up.
    KeySetView Keys() const;
    // How many entries the table has taken keys of (a name listed twice counts twice).
    size_t Entries() const { return entries_; }

private:
    KeySet keys_;
    size_t entries_ = 0;
    bool complete_ = true;
    // The name blocks.
    ChunkArena<char> blocks_;
    // How many blocks the next chunk is made for: what Reserve announced, or twice the last.
    size_t nextChunkBlocks_ = 0;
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

// Empties the scene's entries and its table, and frees its name blocks.
void EmptySceneLayers(IndexedScene& scene);

// Whether one of the scene's layer names equals `name` by lstrcmpiA; `key` is the key of `name`
// from the cache the scene's names were keyed with.
bool SceneListsName(const IndexedScene& scene, const char* name, const NameKey& key);

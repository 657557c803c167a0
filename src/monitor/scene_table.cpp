#include "monitor/scene_table.h"

#include <string.h>
#include <windows.h>

#include <new>

#include "text/text_utils.h"

namespace {

// The blocks of a scene's first chunk when nothing was reserved: the All scene grows one name
// at a time.
const size_t kFirstChunkBlocks = 16;

const char kEmptyText[] = "";

// Whether the scene is named "All", ignoring the case of the ASCII letters; a scene without a
// name counts as the empty text, a null scene as none.
bool SceneIsAll(const SceneRecord* scene) {
    return scene != nullptr && EqualsIgnoringAsciiCase(scene->name ? scene->name : kEmptyText, VORN_SCENE_ALL);
}

// Frees the record and its table; the table's end frees the name blocks the entries point to.
void FreeScene(IndexedScene& scene) {
    delete[] scene.record->name;
    delete scene.record;
    delete scene.names;
}

}  // namespace

void SceneNames::Reserve(int32_t count) {
    if (count <= 0) return;
    nextChunkBlocks_ = static_cast<size_t>(count);
    if (complete_) keys_.Reserve(static_cast<size_t>(count));
}

char* SceneNames::NewBlockOfAnySize(const char* name, size_t length) {
    const size_t size = length + 1 > kSceneLayerBlock ? length + 1 : kSceneLayerBlock;
    const bool newChunk = !blocks_.Fits(size);
    const size_t chunkBlocks = nextChunkBlocks_ > 0 ? nextChunkBlocks_ : kFirstChunkBlocks;
    char* block = blocks_.Carve(size, chunkBlocks * kSceneLayerBlock);
    if (block == nullptr) return nullptr;
    if (newChunk) nextChunkBlocks_ = 2 * chunkBlocks;
    memcpy(block, name, length + 1);
    return block;
}

void SceneNames::GiveUp() {
    keys_.Clear();
    complete_ = false;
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

namespace {

// Stores a copy of `name` at the scene's next entry, which the caller has seen is free, and its
// key in the scene's table; the caller refreshes the index entry's view of the table. False when
// memory runs out.
bool StoreSceneLayer(IndexedScene& scene, const char* name, NameKeyCache& keys) {
    SceneRecord& record = *scene.record;
    const size_t length = strlen(name);
    char* block = scene.names->NewBlock(name, length);
    if (block == nullptr) return false;
    record.layerNames[record.layerCount++] = block;
    // Keyed from the caller's text, which holds the same bytes: reading back the block just
    // written stalls on the writes still in flight (measured, 4 % of a large Load).
    scene.names->Add(keys.NumberOf(name, length));
    return true;
}

}  // namespace

bool AppendSceneLayer(IndexedScene& scene, const char* name, NameKeyCache& keys) {
    if (scene.record->layerCount >= kMaxSceneLayers) return false;
    const bool stored = StoreSceneLayer(scene, name, keys);
    ShowSceneKeys(scene);
    return stored;
}

bool AppendSceneLayers(IndexedScene& scene, const char* const* names, int32_t count, NameKeyCache& keys) {
    bool stored = true;
    for (int32_t i = 0; i < count && stored && scene.record->layerCount < kMaxSceneLayers; ++i) {
        stored = StoreSceneLayer(scene, names[i], keys);
    }
    ShowSceneKeys(scene);
    return stored;
}

void EmptySceneLayers(IndexedScene& scene) {
    SceneRecord& record = *scene.record;
    for (int32_t i = 0; i < kMaxSceneLayers; ++i) record.layerNames[i] = nullptr;
    record.layerCount = 0;
    scene.names->Clear();
    ShowSceneKeys(scene);
}

bool SceneListsNameByComparing(const SceneRecord& scene, const char* name) {
    for (int32_t i = 0; i < scene.layerCount; ++i) {
        if (lstrcmpiA(scene.layerNames[i], name) == 0) return true;
    }
    return false;
}

SceneTable::SceneTable(uint32_t numberedKeys) : keyCache_(numberedKeys) {
    CopyNameKey(keyCache_.KeyOf(""), &emptyKey_);
}

SceneTable::~SceneTable() {
    ClearScenes();
    FreeLayerNames();
}

bool SceneTable::SetLayerName(int32_t layer, const char* name) {
    if (layer < 0 || layer >= kMaxLayers) return true;
    char* copy = NewText(name);
    if (copy == nullptr) return false;
    delete[] layerNames_[layer];
    layerNames_[layer] = copy;
    CopyNameKey(keyCache_.KeyOf(copy), &layerKeys_[layer]);
    return true;
}

// Layers are matched by key where both names have one, by lstrcmpiA otherwise.
int32_t SceneTable::FindLayer(const char* name, int32_t count) {
    NameKey key;
    CopyNameKey(keyCache_.KeyOf(name), &key);
    for (int32_t i = 0; i < count; ++i) {
        const NameKey& layerKey = LayerKey(i);
        const bool equal = key.valid && layerKey.valid ? SameKey(layerKey, key) : lstrcmpiA(LayerName(i), name) == 0;
        if (equal) return i;
    }
    return -1;
}

int32_t SceneTable::SceneLayerCount(int32_t scene) const {
    const IndexedScene* found = FindScene(scene);
    return found ? found->record->layerCount : 0;
}

bool SceneTable::FirstSceneIsAll() const { return SceneIsAll(scenes_); }

bool SceneTable::Lists(int32_t scene, const char* name) {
    const IndexedScene* found = FindScene(scene);
    return found != nullptr && ::SceneListsName(*found, name, keyCache_.KeyOf(name));
}

bool SceneTable::AppendScene(const char* name) {
    SceneRecord* scene = new (std::nothrow) SceneRecord();
    SceneNames* names = new (std::nothrow) SceneNames(keySlots_);
    if (scene != nullptr && name != nullptr) scene->name = NewText(name);
    bool indexed = scene != nullptr && names != nullptr && (name == nullptr || scene->name != nullptr);
    if (indexed) {
        try {
            IndexedScene entry{scene, names, scene->name, {}};
            ShowSceneKeys(entry);
            sceneIndex_.push_back(entry);
        } catch (const std::bad_alloc&) {
            indexed = false;
        }
    }
    if (!indexed) {
        if (scene != nullptr) delete[] scene->name;
        delete scene;
        delete names;
        return false;
    }
    SceneRecord** link = sceneIndex_.size() == 1 ? &scenes_ : &sceneIndex_[sceneIndex_.size() - 2].record->next;
    *link = scene;
    ++sceneCount_;
    return true;
}

// The index closes up behind the removed scene: a move of its later entries, which hold two
// pointers each.
bool SceneTable::RemoveScene(int32_t scene) {
    IndexedScene* found = FindScene(scene);
    if (found == nullptr) return false;
    SceneRecord* record = found->record;
    if (scene == 0) {
        scenes_ = record->next;
    } else {
        sceneIndex_[static_cast<size_t>(scene) - 1].record->next = record->next;
    }
    FreeScene(*found);
    sceneIndex_.erase(sceneIndex_.begin() + scene);
    --sceneCount_;
    return true;
}

bool SceneTable::RenameScene(int32_t scene, const char* name) {
    IndexedScene* found = FindScene(scene);
    if (found == nullptr) return false;
    char* copy = NewText(name);
    if (copy == nullptr) return false;
    delete[] found->record->name;
    found->record->name = copy;
    found->name = copy;
    return true;
}

bool SceneTable::ClearSceneLayers(int32_t scene) {
    IndexedScene* found = FindScene(scene);
    if (found == nullptr) return false;
    EmptySceneLayers(*found);
    return true;
}

bool SceneTable::AddSceneLayer(int32_t scene, const char* name) {
    IndexedScene* found = FindScene(scene);
    return found != nullptr && AppendSceneLayer(*found, name, keyCache_);
}

bool SceneTable::AddSceneLayers(int32_t scene, const char* const* names, int32_t count) {
    IndexedScene* found = FindScene(scene);
    return found == nullptr || AppendSceneLayers(*found, names, count, keyCache_);
}

void SceneTable::Reserve(int32_t scene, int32_t count) {
    IndexedScene* found = FindScene(scene);
    if (found != nullptr) ReserveSceneLayers(*found, count);
}

void SceneTable::ClearScenes() {
    for (IndexedScene& scene : sceneIndex_) FreeScene(scene);
    sceneIndex_.clear();
    // No table is taken any more: the next scenes get theirs from fresh chunks, in order.
    keySlots_.Reset();
    scenes_ = nullptr;
    sceneCount_ = 0;
}

void SceneTable::FreeLayerNames() {
    for (int32_t i = 0; i < kMaxLayers; ++i) {
        delete[] layerNames_[i];
        layerNames_[i] = nullptr;
    }
}

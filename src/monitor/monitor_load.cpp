#include "monitor/cmonitor_object.h"
#include "monitor/monitor_section.h"
#include "text/item_buffers.h"
#include "text/text_utils.h"
#include "text/token.h"

namespace {

// The size the monitor and its owner get before the table image gives its own.
const int32_t kDefaultWidth = 800;
const int32_t kDefaultHeight = 600;
// Traced when Load stops an exception that carries no message of its own.
const char kLoadStopped[] = "CMonitorObject::Load - exception stopped at the interface\n";
// Traced when memory runs out while Load reads: it stops there, and what it read stays.
const char kOutOfMemory[] = "CMonitorObject::Load - out of memory: the load stopped, what it read stays\n";
// Size passed with every text buffer read from the configuration.
const int32_t kTextSize = static_cast<int32_t>(kTextCapacity);
// Every scene item buffer holds at least its terminating NUL, whatever item size the file reports.
const int32_t kMinSceneItemSize = 1;
// Layer values: "," separates, but not between double quotes.
const bool kKeepQuotedSeparators = true;

// Ends a buffer that the host filled at its last byte, whatever the host wrote.
void Terminate(char* buffer) { buffer[kTextCapacity - 1] = '\0'; }

// Stops the load when an allocation it needs has failed.
void Require(bool allocated) {
    if (!allocated) throw kOutOfMemory;
}

}  // namespace

const char* VORN_CALL CMonitorObject::GetTitle() { return title_; }
const char* VORN_CALL CMonitorObject::GetTable() { return table_; }
void VORN_CALL CMonitorObject::SetTitle(const char* title) { CopyText(title_, sizeof title_, title); }
void VORN_CALL CMonitorObject::SetTable(const char* table) { CopyText(table_, sizeof table_, table); }

// Reads title, table name, scenes and layers, sets the default size and reloads the table
// image. A second Load rebuilds the scene list instead of adding to it. The store is asked for
// before each read. An allocation that fails stops the load where it is: the scenes and layers
// read so far stay, whole, and the failure is traced. The tokeniser throws only for a layer
// section longer than its window, which no 255-character value holds; the guard still keeps
// any exception from the host.
VBOOL VORN_CALL CMonitorObject::Load(int32_t unused) {
    (void)unused;
    try {
        LoadTexts();
        SetSize(kDefaultWidth, kDefaultHeight);
        CDisplayObject::GetOwner()->SetExtent(kDefaultWidth, kDefaultHeight);
        const bool allSceneConfigured = LoadScenes();
        LoadLayers(allSceneConfigured);
        ReloadGraphics();
    } catch (const char* message) {
        // Whatever was read stays; Load reports nothing to the host, only to the trace hook.
        Trace(message);
    } catch (...) {
        Trace(kLoadStopped);
    }
    return 1;
}

// Table name and title, then the company name put in place of every placeholder in the title.
void CMonitorObject::LoadTexts() {
    table_[0] = '\0';
    ConfigStore()->LookupString(VORN_SECTION_MONITOR, VORN_KEY_TABLE, table_, kTextSize);
    Terminate(table_);
    title_[0] = '\0';
    ConfigStore()->GetString(VORN_SECTION_MONITOR, VORN_KEY_TITLE, title_, kTextSize);
    Terminate(title_);
    char company[kTextCapacity] = {};
    ConfigStore()->LookupString(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, company, kTextSize);
    Terminate(company);
    Require(ReplaceAll(title_, sizeof title_, VORN_COMPANY_PLACEHOLDER, company));
}

// Replaces the scene list by one scene per non-empty "scenes" key of every file, in file and
// key order, or by the default scene "All" when there is none. Returns whether the first
// scene came from the configuration and is named "All".
bool CMonitorObject::LoadScenes() {
    scenes_.ClearScenes();
    // The lists' buffers, refilled for each list. The names are copied into the scene's own
    // blocks, so their buffers share one block.
    ItemBuffers buffers(0, 0, kMinSceneItemSize, ItemBuffers::Layout::kOneBlock);
    for (int32_t file = 0; file < ConfigStore()->GetFileCount(); ++file) {
        char key[kTextCapacity];
        for (int32_t index = 0;; ++index) {
            key[0] = '\0';
            if (!ConfigStore()->GetFile(file)->EnumKey(VORN_SECTION_SCENES, index, key, kTextSize, nullptr, 0)) break;
            Terminate(key);
            if (key[0] == '\0') continue;
            Require(scenes_.AppendScene(key));
            LoadSceneList(file, key, scenes_.SceneCount() - 1, buffers);
        }
    }
    if (scenes_.SceneCount() > 0) return scenes_.FirstSceneIsAll();
    Require(scenes_.AppendScene(VORN_SCENE_ALL));
    return false;
}

// The layer names of one scene key, read from its file in two passes into `buffers`; a full
// scene takes no more names.
void CMonitorObject::LoadSceneList(int32_t file, const char* key, int32_t scene, ItemBuffers& buffers) {
    int32_t count = 0;
    int32_t itemSize = 0;
    ConfigStore()->GetFile(file)->ReadList(nullptr, VORN_SECTION_SCENES, key, &count, &itemSize);
    buffers.Refill(count, itemSize);
    // No buffers: memory ran out, or the host's count and size ask for more than exists.
    Require(buffers.Items() != nullptr);
    ConfigStore()->GetFile(file)->ReadList(buffers.Items(), VORN_SECTION_SCENES, key, &count, &itemSize);
    const int32_t filled = count < buffers.Count() ? count : buffers.Count();
    scenes_.Reserve(scene, filled < kMaxSceneLayers ? filled : kMaxSceneLayers);
    Require(scenes_.AddSceneLayers(scene, buffers.EndedItems(filled), filled));
}

// The layers from index 0: each numbered key's value split at its separators, one layer per
// section, until the table is full.
void CMonitorObject::LoadLayers(bool allSceneConfigured) {
    layerCount_ = 0;
    const int32_t keys = ConfigStore()->LookupInt(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, VORN_DEFAULT_LAYER_KEYS);
    for (int32_t i = 0; i < keys && layerCount_ < kMaxLayers; ++i) {
        char key[kTextCapacity];
        wsprintfA(key, VORN_LAYER_KEY_FORMAT, i + 1);
        char value[kTextCapacity];
        wsprintfA(value, kDecimalFormat, i);
        ConfigStore()->LookupString(VORN_SECTION_MONITOR, key, value, kTextSize);
        Terminate(value);
        CToken token(value, VORN_LIST_SEPARATOR, kKeepQuotedSeparators);
        while (token.HasMoreSections() && layerCount_ < kMaxLayers) {
            AddLoadedLayer(token.GetNextSection(), allSceneConfigured);
        }
    }
}

// Stores the next layer and lists it in a first scene "All"; a configured "All" takes only the
// names it does not list yet, so that loading what Save wrote leaves it as it was.
void CMonitorObject::AddLoadedLayer(const char* name, bool allSceneConfigured) {
    Require(scenes_.SetLayerName(layerCount_, name));
    if (scenes_.FirstSceneIsAll()) {
        const bool listed = allSceneConfigured && scenes_.Lists(0, name);
        if (!listed && scenes_.SceneLayerCount(0) < kMaxSceneLayers) Require(scenes_.AddSceneLayer(0, name));
    }
    ++layerCount_;
}

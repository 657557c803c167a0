// CMonitorObject: the monitor, the one object type the plug-in makes (type 5). Its first base
// is IMonitorObject, so the object's address is the interface the host holds; its second is
// CDisplayObject, whose own table forwards every slot back to the monitor's operation.
#pragma once

#include "monitor/monitor_section.h"
#include "monitor/scene_table.h"
#include "object/cdisplay_object.h"
#include "object/controlled_object.h"
#include "vorn/monitor_object.h"

// Keeps a monitor's title, table name, layers and scenes, fills them from the owner's
// configuration store and writes them back through a config writer. Load and its private steps
// build the state; the layer and scene operations then edit it, and Save walks the result. Layer
// names and scenes live in the scene table, while the object itself counts the layers in use.
// Scenes list layers by name in copies of their own, so the two sides change independently except
// where a new layer joins a first scene "All".
class ItemBuffers;

class CMonitorObject final : public IMonitorObject, public CDisplayObject {
public:
    CMonitorObject();
    ~CMonitorObject() override;

    int32_t VORN_CALL QueryInterface(const void* iid, void** object) override;
    int32_t VORN_CALL AddRef() override;
    int32_t VORN_CALL Release() override;
    void VORN_CALL SetOwner(IObjectOwner* owner) override;
    void VORN_CALL SetCanvas(ICanvas* canvas) override;
    void VORN_CALL SetHandler(IObjectHandler* handler) override;
    // Needs an owner set beforehand, since the store and the extent call go through it. Scenes are
    // read before layers because each loaded layer may be added to the first scene. The result is
    // 1 even when the load stopped early.
    VBOOL VORN_CALL Load(int32_t unused) override;
    VBOOL VORN_CALL LoadPathLinks() override;
    VBOOL VORN_CALL LoadPointLinks() override;
    void VORN_CALL SetName(const char* name) override;
    void VORN_CALL SetType(const char* typeName, int32_t typeId) override;
    void VORN_CALL SetSize(int32_t width, int32_t height) override;
    void VORN_CALL SetAuxPair(int32_t first, int32_t second) override;
    void VORN_CALL SetFourthFlag(VBOOL value) override;
    void VORN_CALL SetFirstFlag(VBOOL value) override;
    VBOOL VORN_CALL ReloadGraphics() override;
    VBOOL VORN_CALL Save(IConfigWriter* writer) override;
    void VORN_CALL Invalidate() override;
    void VORN_CALL SetTagText(const char* text) override;
    void VORN_CALL SetTag(int32_t value) override;
    void VORN_CALL SetSecondFlag(VBOOL value) override;
    void VORN_CALL SetThirdFlag(VBOOL value) override;
    void VORN_CALL SelectPath(int32_t index) override;
    void VORN_CALL SelectPoint(int32_t index) override;
    void VORN_CALL SetPosition(int32_t x, int32_t y) override;
    VBOOL VORN_CALL StartMotion(VBOOL advance) override;
    const char* VORN_CALL GetFullName() override;
    const char* VORN_CALL GetName() override;
    const char* VORN_CALL GetTypeName() override;
    int32_t VORN_CALL GetTypeId() override;
    int32_t VORN_CALL GetX() override;
    int32_t VORN_CALL GetY() override;
    const char* VORN_CALL GetTagText() override;
    int32_t VORN_CALL GetWidth() override;
    int32_t VORN_CALL GetHeight() override;
    int32_t VORN_CALL GetAuxFirst() override;
    int32_t VORN_CALL GetAuxSecond() override;
    int32_t VORN_CALL GetTag() override;
    VBOOL VORN_CALL GetSecondFlag() override;
    VBOOL VORN_CALL GetFirstFlag() override;
    VBOOL VORN_CALL GetThirdFlag() override;
    int32_t VORN_CALL IntersectsRegion(HRGN region) override;
    VBOOL VORN_CALL ContainsPoint(int32_t x, int32_t y) override;
    IPathObject* VORN_CALL GetCurrentPath() override;
    VBOOL VORN_CALL IsMoving() override;
    char* VORN_CALL GetChangeReport() override;
    int32_t VORN_CALL HasPath() override;
    int32_t VORN_CALL GetPathValue() override;
    int32_t VORN_CALL GetPathIndex() override;
    int32_t VORN_CALL GetPointIndex() override;
    int32_t VORN_CALL GetPathCount() override;
    int32_t VORN_CALL GetPointCount() override;
    IPathObject* VORN_CALL GetPath(int32_t index) override;
    IDisplayObject* VORN_CALL GetPoint(int32_t index) override;
    VBOOL VORN_CALL HandleEventA(int32_t a, int32_t b, int32_t c) override;
    VBOOL VORN_CALL Tick(int32_t elapsed) override;
    VBOOL VORN_CALL HandleEventB(int32_t a, int32_t b) override;
    VBOOL VORN_CALL HandleEventC(int32_t a) override;
    VBOOL VORN_CALL HandleEventD(int32_t a, int32_t b) override;
    VBOOL VORN_CALL HandleEventE(int32_t a, int32_t b) override;
    VBOOL VORN_CALL HandleEventF(int32_t a, int32_t b) override;
    VBOOL VORN_CALL HandleEventG(int32_t a, int32_t b) override;
    VBOOL VORN_CALL HandleEventH(int32_t a, int32_t b) override;
    VBOOL VORN_CALL HandleEventI(int32_t a, int32_t b) override;
    VBOOL VORN_CALL HandleEventJ(int32_t a) override;
    void VORN_CALL SetCurrentPath(IPathObject* path) override;
    void VORN_CALL Reserved(int32_t value) override;
    void VORN_CALL Dispose() override;
    const char* VORN_CALL GetTitle() override;
    const char* VORN_CALL GetTable() override;
    IImageObject* VORN_CALL GetImageObject() override;
    int32_t VORN_CALL GetLayerCount() override;
    int32_t VORN_CALL GetSceneCount() override;
    const char* VORN_CALL GetLayerName(int32_t layer) override;
    const char* VORN_CALL GetSceneName(int32_t scene) override;
    // Returns the index of a matching layer, or -1 when the table is full. With three layers, a
    // new name is stored at index 3, the count becomes 4 and 3 is returned.
    int32_t VORN_CALL FindOrAddLayer(const char* name) override;
    VBOOL VORN_CALL SceneHasLayer(int32_t scene, int32_t layer) override;
    HRGN VORN_CALL GetRegion() override;
    void VORN_CALL SetTitle(const char* title) override;
    void VORN_CALL SetTable(const char* table) override;
    // Ignores an index outside the table but does not compare it with the layer count, which
    // FindOrAddLayer relies on to fill the slot just past the end. Scenes that list the old name
    // keep it.
    void VORN_CALL SetLayerName(int32_t layer, const char* name) override;
    // Lowers the count only: the text stays allocated in its slot, and scenes go on listing the
    // name.
    void VORN_CALL RemoveLastLayer() override;
    void VORN_CALL AddScene(const char* name) override;
    // Later scenes move down by one: after scene 1 of four is removed, the former scene 2 answers
    // to index 1.
    void VORN_CALL RemoveScene(int32_t scene) override;
    void VORN_CALL SetSceneName(int32_t scene, const char* name) override;
    void VORN_CALL ClearSceneLayers(int32_t scene) override;
    void VORN_CALL AddSceneLayer(int32_t scene, const char* name) override;
    int32_t VORN_CALL PointInBounds(int32_t x, int32_t y) override;
    VBOOL VORN_CALL LoadBounds(const char* key) override;

private:
    void ReleaseRegion();
    // Goes straight to the scene table, so unlike AddSceneLayer it leaves the altered flag alone.
    void AddLayerToFirstAllScene(const char* name);
    // The owner's configuration store, asked for anew on every call.
    IConfigStore* ConfigStore() const;
    // Load's steps: the title and table name, the scenes of every file (true when the first
    // one is a configured "All"), the numbered layers.
    void LoadTexts();
    bool LoadScenes();
    // Uses the smaller of the second pass's count and the buffer count: if the passes report 10
    // and then 12 items, 10 are taken.
    void LoadSceneList(int32_t file, const char* key, int32_t scene, ItemBuffers& buffers);
    // Key numbers are not layer indices: if key 1 holds two names and key 2 holds one, they become
    // layers 0, 1 and 2.
    void LoadLayers(bool allSceneConfigured);
    // The caller checks that the layer table has room. The test for a full scene comes first
    // because adding to one also returns false, which would be taken for lack of memory and stop
    // the load.
    void AddLoadedLayer(const char* name, bool allSceneConfigured);

    CControlledObject image_;
    char title_[kTextCapacity] = {};
    char table_[kTextCapacity] = {};
    RECT bounds_;
    VBOOL autoSize_ = 1;
    // The layer names and the scenes.
    SceneTable scenes_;
    // Names below this index are in use; slots from it upward may still hold old text.
    int32_t layerCount_ = 0;
    // Set when a public scene operation succeeds; Load's steps do not set it.
    VBOOL scenesAltered_ = 0;
    HRGN region_ = nullptr;
};

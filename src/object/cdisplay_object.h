// CDisplayObject: the generic display object behind IDisplayObject. It keeps identity,
// geometry, flags and tag values for the host, links to host paths and points, motion along a
// path, and passes events to its handler. Each object type supplies slots 0, 1, 2 (identity
// operations), 6 (Load), 15 (ReloadGraphics) and 66 (Reserved).
//
// Operations that use other operations of the same object (SetPosition asking Invalidate,
// ContainsPoint asking GetX, ...) call them through the object's table, so a type that replaces
// one is seen by every caller.
#pragma once

#include "vorn/display_object.h"

const size_t kNameCapacity = 512;
const size_t kTagTextCapacity = 64;

class CDisplayObject : public IDisplayObject {
public:
    CDisplayObject();
    // Releases the link lists and their entries; never the host's objects. Virtual so that a
    // display object can end itself through Dispose whatever its type.
    virtual ~CDisplayObject();
    CDisplayObject(const CDisplayObject&) = delete;
    CDisplayObject& operator=(const CDisplayObject&) = delete;

    void VORN_CALL SetOwner(IObjectOwner* owner) override;
    void VORN_CALL SetCanvas(ICanvas* canvas) override;
    void VORN_CALL SetHandler(IObjectHandler* handler) override;
    VBOOL VORN_CALL LoadPathLinks() override;
    VBOOL VORN_CALL LoadPointLinks() override;
    void VORN_CALL SetName(const char* name) override;
    void VORN_CALL SetType(const char* typeName, int32_t typeId) override;
    void VORN_CALL SetSize(int32_t width, int32_t height) override;
    void VORN_CALL SetAuxPair(int32_t first, int32_t second) override;
    void VORN_CALL SetFourthFlag(VBOOL value) override;
    void VORN_CALL SetFirstFlag(VBOOL value) override;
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
    void VORN_CALL Dispose() override;

protected:
    // The host's objects, for the operations of derived types.
    IObjectOwner* GetOwner() const { return owner_; }
    ICanvas* GetCanvas() const { return canvas_; }

private:
    // One list of link entries: an array of pointers to entries that the store fills.
    struct LinkList {
        char** entries = nullptr;
        int32_t count = 0;
        int32_t current = -1;
    };

    void RebuildFullName();
    void FillRect(RECT* rect) const;
    void LoadLinks(LinkList& list, const char* key);
    static void FreeLinks(LinkList& list);
    void MoveAlongPath(int32_t progress);
    void StepMotion();

    IObjectOwner* owner_ = nullptr;
    ICanvas* canvas_ = nullptr;
    IObjectHandler* handler_ = nullptr;
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t auxFirst_ = 0;
    int32_t auxSecond_ = 0;
    char name_[kNameCapacity] = {};
    char typeName_[kNameCapacity] = {};
    char fullName_[kNameCapacity] = {};
    int32_t typeId_ = 0;
    VBOOL firstFlag_ = 1;
    VBOOL secondFlag_ = 0;
    VBOOL thirdFlag_ = 0;
    int32_t tag_ = 0;
    VBOOL fourthFlag_ = 0;
    char tagText_[kTagTextCapacity] = {};
    VBOOL moving_ = 0;
    IPathObject* currentPath_ = nullptr;
    int32_t elapsed_ = 0;
    int32_t pathValue_ = 1000;
    LinkList paths_;
    LinkList points_;
};

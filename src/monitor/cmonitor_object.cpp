#include "monitor/cmonitor_object.h"

#include "vorn/vocabulary.h"

CMonitorObject::CMonitorObject() {
    scenesAltered_ = 0;
    region_ = nullptr;
    title_[0] = '\0';
    table_[0] = '\0';
    SetRect(&bounds_, 0, -1, 0, -1);
    autoSize_ = 1;
    layerCount_ = 0;
    CDisplayObject::SetType(VORN_MONITOR_NAME, VORN_TYPE_MONITOR);
    CDisplayObject::SetName(VORN_MONITOR_NAME);
}

CMonitorObject::~CMonitorObject() {
    ReleaseRegion();
    // The scene table frees the scenes and then the layer names as it is destroyed; the image
    // holder then returns the image object and releases the controller library; the
    // display-object part last frees the link lists.
}

int32_t VORN_CALL CMonitorObject::QueryInterface(const void* iid, void** object) {
    (void)iid;
    (void)object;
    return VORN_E_NOTIMPL;
}
int32_t VORN_CALL CMonitorObject::AddRef() { return 0; }
int32_t VORN_CALL CMonitorObject::Release() { return 0; }

// The monitor does not move on its own: its tick only answers.
VBOOL VORN_CALL CMonitorObject::Tick(int32_t elapsed) {
    (void)elapsed;
    return 1;
}

void VORN_CALL CMonitorObject::Reserved(int32_t value) { (void)value; }

// Without a handler the whole monitor is destroyed: the display object's Dispose deletes
// through the virtual destructor.
void VORN_CALL CMonitorObject::Dispose() { CDisplayObject::Dispose(); }

// The display-object operations the monitor keeps as they are.
void VORN_CALL CMonitorObject::SetOwner(IObjectOwner* owner) { CDisplayObject::SetOwner(owner); }
void VORN_CALL CMonitorObject::SetCanvas(ICanvas* canvas) { CDisplayObject::SetCanvas(canvas); }
void VORN_CALL CMonitorObject::SetHandler(IObjectHandler* handler) { CDisplayObject::SetHandler(handler); }
VBOOL VORN_CALL CMonitorObject::LoadPathLinks() { return CDisplayObject::LoadPathLinks(); }
VBOOL VORN_CALL CMonitorObject::LoadPointLinks() { return CDisplayObject::LoadPointLinks(); }
void VORN_CALL CMonitorObject::SetName(const char* name) { CDisplayObject::SetName(name); }
void VORN_CALL CMonitorObject::SetType(const char* typeName, int32_t typeId) {
    CDisplayObject::SetType(typeName, typeId);
}
void VORN_CALL CMonitorObject::SetSize(int32_t width, int32_t height) { CDisplayObject::SetSize(width, height); }
void VORN_CALL CMonitorObject::SetAuxPair(int32_t first, int32_t second) { CDisplayObject::SetAuxPair(first, second); }
void VORN_CALL CMonitorObject::SetFourthFlag(VBOOL value) { CDisplayObject::SetFourthFlag(value); }
void VORN_CALL CMonitorObject::SetFirstFlag(VBOOL value) { CDisplayObject::SetFirstFlag(value); }
void VORN_CALL CMonitorObject::Invalidate() { CDisplayObject::Invalidate(); }
void VORN_CALL CMonitorObject::SetTagText(const char* text) { CDisplayObject::SetTagText(text); }
void VORN_CALL CMonitorObject::SetTag(int32_t value) { CDisplayObject::SetTag(value); }
void VORN_CALL CMonitorObject::SetSecondFlag(VBOOL value) { CDisplayObject::SetSecondFlag(value); }
void VORN_CALL CMonitorObject::SetThirdFlag(VBOOL value) { CDisplayObject::SetThirdFlag(value); }
void VORN_CALL CMonitorObject::SelectPath(int32_t index) { CDisplayObject::SelectPath(index); }
void VORN_CALL CMonitorObject::SelectPoint(int32_t index) { CDisplayObject::SelectPoint(index); }
void VORN_CALL CMonitorObject::SetPosition(int32_t x, int32_t y) { CDisplayObject::SetPosition(x, y); }
VBOOL VORN_CALL CMonitorObject::StartMotion(VBOOL advance) { return CDisplayObject::StartMotion(advance); }
const char* VORN_CALL CMonitorObject::GetFullName() { return CDisplayObject::GetFullName(); }
const char* VORN_CALL CMonitorObject::GetName() { return CDisplayObject::GetName(); }
const char* VORN_CALL CMonitorObject::GetTypeName() { return CDisplayObject::GetTypeName(); }
int32_t VORN_CALL CMonitorObject::GetTypeId() { return CDisplayObject::GetTypeId(); }
int32_t VORN_CALL CMonitorObject::GetX() { return CDisplayObject::GetX(); }
int32_t VORN_CALL CMonitorObject::GetY() { return CDisplayObject::GetY(); }
const char* VORN_CALL CMonitorObject::GetTagText() { return CDisplayObject::GetTagText(); }
int32_t VORN_CALL CMonitorObject::GetWidth() { return CDisplayObject::GetWidth(); }
int32_t VORN_CALL CMonitorObject::GetHeight() { return CDisplayObject::GetHeight(); }
int32_t VORN_CALL CMonitorObject::GetAuxFirst() { return CDisplayObject::GetAuxFirst(); }
int32_t VORN_CALL CMonitorObject::GetAuxSecond() { return CDisplayObject::GetAuxSecond(); }
int32_t VORN_CALL CMonitorObject::GetTag() { return CDisplayObject::GetTag(); }
VBOOL VORN_CALL CMonitorObject::GetSecondFlag() { return CDisplayObject::GetSecondFlag(); }
VBOOL VORN_CALL CMonitorObject::GetFirstFlag() { return CDisplayObject::GetFirstFlag(); }
VBOOL VORN_CALL CMonitorObject::GetThirdFlag() { return CDisplayObject::GetThirdFlag(); }
int32_t VORN_CALL CMonitorObject::IntersectsRegion(HRGN region) { return CDisplayObject::IntersectsRegion(region); }
VBOOL VORN_CALL CMonitorObject::ContainsPoint(int32_t x, int32_t y) { return CDisplayObject::ContainsPoint(x, y); }
IPathObject* VORN_CALL CMonitorObject::GetCurrentPath() { return CDisplayObject::GetCurrentPath(); }
VBOOL VORN_CALL CMonitorObject::IsMoving() { return CDisplayObject::IsMoving(); }
int32_t VORN_CALL CMonitorObject::HasPath() { return CDisplayObject::HasPath(); }
int32_t VORN_CALL CMonitorObject::GetPathValue() { return CDisplayObject::GetPathValue(); }
int32_t VORN_CALL CMonitorObject::GetPathIndex() { return CDisplayObject::GetPathIndex(); }
int32_t VORN_CALL CMonitorObject::GetPointIndex() { return CDisplayObject::GetPointIndex(); }
int32_t VORN_CALL CMonitorObject::GetPathCount() { return CDisplayObject::GetPathCount(); }
int32_t VORN_CALL CMonitorObject::GetPointCount() { return CDisplayObject::GetPointCount(); }
IPathObject* VORN_CALL CMonitorObject::GetPath(int32_t index) { return CDisplayObject::GetPath(index); }
IDisplayObject* VORN_CALL CMonitorObject::GetPoint(int32_t index) { return CDisplayObject::GetPoint(index); }
VBOOL VORN_CALL CMonitorObject::HandleEventA(int32_t a, int32_t b, int32_t c) {
    return CDisplayObject::HandleEventA(a, b, c);
}
VBOOL VORN_CALL CMonitorObject::HandleEventB(int32_t a, int32_t b) { return CDisplayObject::HandleEventB(a, b); }
VBOOL VORN_CALL CMonitorObject::HandleEventC(int32_t a) { return CDisplayObject::HandleEventC(a); }
VBOOL VORN_CALL CMonitorObject::HandleEventD(int32_t a, int32_t b) { return CDisplayObject::HandleEventD(a, b); }
VBOOL VORN_CALL CMonitorObject::HandleEventE(int32_t a, int32_t b) { return CDisplayObject::HandleEventE(a, b); }
VBOOL VORN_CALL CMonitorObject::HandleEventF(int32_t a, int32_t b) { return CDisplayObject::HandleEventF(a, b); }
VBOOL VORN_CALL CMonitorObject::HandleEventG(int32_t a, int32_t b) { return CDisplayObject::HandleEventG(a, b); }
VBOOL VORN_CALL CMonitorObject::HandleEventH(int32_t a, int32_t b) { return CDisplayObject::HandleEventH(a, b); }
VBOOL VORN_CALL CMonitorObject::HandleEventI(int32_t a, int32_t b) { return CDisplayObject::HandleEventI(a, b); }
VBOOL VORN_CALL CMonitorObject::HandleEventJ(int32_t a) { return CDisplayObject::HandleEventJ(a); }
void VORN_CALL CMonitorObject::SetCurrentPath(IPathObject* path) { CDisplayObject::SetCurrentPath(path); }

#include "hostkit/objects/host_point.h"

namespace hostkit::objects {

namespace {

const char kPointTypeName[] = "point";

}  // namespace

HostPoint::HostPoint(const std::string& name, int32_t x, int32_t y)
    : name_(name), fullName_(std::string(kPointTypeName) + "." + name), x_(x), y_(y) {}

int32_t VORN_CALL HostPoint::QueryInterface(const void* iid, void** object) {
    (void)iid;
    (void)object;
    return VORN_E_NOTIMPL;
}
int32_t VORN_CALL HostPoint::AddRef() { return 0; }
int32_t VORN_CALL HostPoint::Release() { return 0; }
void VORN_CALL HostPoint::SetOwner(IObjectOwner*) {}
void VORN_CALL HostPoint::SetCanvas(ICanvas*) {}
void VORN_CALL HostPoint::SetHandler(IObjectHandler*) {}
VBOOL VORN_CALL HostPoint::Load(int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::LoadPathLinks() { return 1; }
VBOOL VORN_CALL HostPoint::LoadPointLinks() { return 1; }
void VORN_CALL HostPoint::SetName(const char*) {}
void VORN_CALL HostPoint::SetType(const char*, int32_t) {}
void VORN_CALL HostPoint::SetSize(int32_t, int32_t) {}
void VORN_CALL HostPoint::SetAuxPair(int32_t, int32_t) {}
void VORN_CALL HostPoint::SetFourthFlag(VBOOL) {}
void VORN_CALL HostPoint::SetFirstFlag(VBOOL) {}
VBOOL VORN_CALL HostPoint::ReloadGraphics() { return 1; }
VBOOL VORN_CALL HostPoint::Save(IConfigWriter*) { return 1; }
void VORN_CALL HostPoint::Invalidate() {}
void VORN_CALL HostPoint::SetTagText(const char*) {}
void VORN_CALL HostPoint::SetTag(int32_t) {}
void VORN_CALL HostPoint::SetSecondFlag(VBOOL) {}
void VORN_CALL HostPoint::SetThirdFlag(VBOOL) {}
void VORN_CALL HostPoint::SelectPath(int32_t) {}
void VORN_CALL HostPoint::SelectPoint(int32_t) {}
void VORN_CALL HostPoint::SetPosition(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
}
VBOOL VORN_CALL HostPoint::StartMotion(VBOOL) { return 0; }
const char* VORN_CALL HostPoint::GetFullName() { return fullName_.c_str(); }
const char* VORN_CALL HostPoint::GetName() { return name_.c_str(); }
const char* VORN_CALL HostPoint::GetTypeName() { return kPointTypeName; }
int32_t VORN_CALL HostPoint::GetTypeId() { return VORN_TYPE_POINT; }
int32_t VORN_CALL HostPoint::GetX() { return x_; }
int32_t VORN_CALL HostPoint::GetY() { return y_; }
const char* VORN_CALL HostPoint::GetTagText() { return ""; }
int32_t VORN_CALL HostPoint::GetWidth() { return 0; }
int32_t VORN_CALL HostPoint::GetHeight() { return 0; }
int32_t VORN_CALL HostPoint::GetAuxFirst() { return 0; }
int32_t VORN_CALL HostPoint::GetAuxSecond() { return 0; }
int32_t VORN_CALL HostPoint::GetTag() { return 0; }
VBOOL VORN_CALL HostPoint::GetSecondFlag() { return 0; }
VBOOL VORN_CALL HostPoint::GetFirstFlag() { return 0; }
VBOOL VORN_CALL HostPoint::GetThirdFlag() { return 0; }
int32_t VORN_CALL HostPoint::IntersectsRegion(HRGN) { return 0; }
VBOOL VORN_CALL HostPoint::ContainsPoint(int32_t, int32_t) { return 0; }
IPathObject* VORN_CALL HostPoint::GetCurrentPath() { return nullptr; }
VBOOL VORN_CALL HostPoint::IsMoving() { return 0; }
char* VORN_CALL HostPoint::GetChangeReport() { return nullptr; }
int32_t VORN_CALL HostPoint::HasPath() { return 0; }
int32_t VORN_CALL HostPoint::GetPathValue() { return 0; }
int32_t VORN_CALL HostPoint::GetPathIndex() { return -1; }
int32_t VORN_CALL HostPoint::GetPointIndex() { return -1; }
int32_t VORN_CALL HostPoint::GetPathCount() { return 0; }
int32_t VORN_CALL HostPoint::GetPointCount() { return 0; }
IPathObject* VORN_CALL HostPoint::GetPath(int32_t) { return nullptr; }
IDisplayObject* VORN_CALL HostPoint::GetPoint(int32_t) { return nullptr; }
VBOOL VORN_CALL HostPoint::HandleEventA(int32_t, int32_t, int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::Tick(int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::HandleEventB(int32_t, int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::HandleEventC(int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::HandleEventD(int32_t, int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::HandleEventE(int32_t, int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::HandleEventF(int32_t, int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::HandleEventG(int32_t, int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::HandleEventH(int32_t, int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::HandleEventI(int32_t, int32_t) { return 1; }
VBOOL VORN_CALL HostPoint::HandleEventJ(int32_t) { return 1; }
void VORN_CALL HostPoint::SetCurrentPath(IPathObject*) {}
void VORN_CALL HostPoint::Reserved(int32_t) {}
// A point belongs to its owner, which ends it; disposal asks for nothing more.
void VORN_CALL HostPoint::Dispose() {}

}  // namespace hostkit::objects

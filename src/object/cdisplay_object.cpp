#include "object/cdisplay_object.h"

#include <stdio.h>

#include "text/text_utils.h"

namespace {

// wsprintfA writes at most this many bytes; type name, "." and name (511 + 1 + 511) and the NUL
// fit, and the result is then cut to the full name's field.
const size_t kFormatCapacity = 1025;

// The far edge of the object, origin + extent, as the 32-bit sum that wraps round at the end of
// the coordinate range (the host's own arithmetic), never as an overflowing signed addition.
int32_t FarEdge(int32_t origin, int32_t extent) {
    return static_cast<int32_t>(static_cast<uint32_t>(origin) + static_cast<uint32_t>(extent));
}

}  // namespace

CDisplayObject::CDisplayObject() = default;

CDisplayObject::~CDisplayObject() {
    FreeLinks(paths_);
    FreeLinks(points_);
}

void CDisplayObject::RebuildFullName() {
    char joined[kFormatCapacity];
    wsprintfA(joined, "%s.%s", typeName_, name_);
    CopyText(fullName_, sizeof fullName_, joined);
}

void CDisplayObject::FillRect(RECT* rect) const {
    rect->left = x_;
    rect->top = y_;
    rect->right = FarEdge(x_, width_);
    rect->bottom = FarEdge(y_, height_);
}

void VORN_CALL CDisplayObject::SetOwner(IObjectOwner* owner) { owner_ = owner; }
void VORN_CALL CDisplayObject::SetCanvas(ICanvas* canvas) { canvas_ = canvas; }
void VORN_CALL CDisplayObject::SetHandler(IObjectHandler* handler) { handler_ = handler; }

void VORN_CALL CDisplayObject::SetName(const char* name) {
    CopyText(name_, sizeof name_, name);
    RebuildFullName();
}

void VORN_CALL CDisplayObject::SetType(const char* typeName, int32_t typeId) {
    CopyText(typeName_, sizeof typeName_, typeName);
    RebuildFullName();
    typeId_ = typeId;
}

void VORN_CALL CDisplayObject::SetSize(int32_t width, int32_t height) {
    width_ = width;
    height_ = height;
    Invalidate();
}

void VORN_CALL CDisplayObject::SetAuxPair(int32_t first, int32_t second) {
    auxFirst_ = first;
    auxSecond_ = second;
}

void VORN_CALL CDisplayObject::SetFourthFlag(VBOOL value) {
    fourthFlag_ = value;
    Invalidate();
}

void VORN_CALL CDisplayObject::SetFirstFlag(VBOOL value) {
    firstFlag_ = value;
    Invalidate();
}

void VORN_CALL CDisplayObject::Invalidate() {
    if (canvas_ == nullptr) return;
    RECT rect;
    FillRect(&rect);
    canvas_->InvalidateRect(&rect);
}

void VORN_CALL CDisplayObject::SetTagText(const char* text) { CopyText(tagText_, sizeof tagText_, text); }
void VORN_CALL CDisplayObject::SetTag(int32_t value) { tag_ = value; }

void VORN_CALL CDisplayObject::SetSecondFlag(VBOOL value) {
    // The redraw is asked while the old value is still stored.
    if (value != secondFlag_) Invalidate();
    secondFlag_ = value;
}

void VORN_CALL CDisplayObject::SetThirdFlag(VBOOL value) {
    thirdFlag_ = value;
    Invalidate();
}

void VORN_CALL CDisplayObject::SetPosition(int32_t x, int32_t y) {
    if (x == x_ && y == y_) return;
    Invalidate();
    x_ = x;
    y_ = y;
    Invalidate();
}

const char* VORN_CALL CDisplayObject::GetFullName() { return fullName_; }
const char* VORN_CALL CDisplayObject::GetName() { return name_; }
const char* VORN_CALL CDisplayObject::GetTypeName() { return typeName_; }
int32_t VORN_CALL CDisplayObject::GetTypeId() { return typeId_; }
int32_t VORN_CALL CDisplayObject::GetX() { return x_; }
int32_t VORN_CALL CDisplayObject::GetY() { return y_; }
const char* VORN_CALL CDisplayObject::GetTagText() { return tagText_; }
int32_t VORN_CALL CDisplayObject::GetWidth() { return width_; }
int32_t VORN_CALL CDisplayObject::GetHeight() { return height_; }
int32_t VORN_CALL CDisplayObject::GetAuxFirst() { return auxFirst_; }
int32_t VORN_CALL CDisplayObject::GetAuxSecond() { return auxSecond_; }
int32_t VORN_CALL CDisplayObject::GetTag() { return tag_; }
VBOOL VORN_CALL CDisplayObject::GetSecondFlag() { return secondFlag_; }
VBOOL VORN_CALL CDisplayObject::GetFirstFlag() { return firstFlag_; }
VBOOL VORN_CALL CDisplayObject::GetThirdFlag() { return thirdFlag_; }

int32_t VORN_CALL CDisplayObject::IntersectsRegion(HRGN region) {
    RECT rect;
    FillRect(&rect);
    return RectInRegion(region, &rect) ? 1 : 0;
}

VBOOL VORN_CALL CDisplayObject::ContainsPoint(int32_t x, int32_t y) {
    // Strict on every edge, each bound asked through the object's own getters: the extent
    // first, then the origin again.
    if (!(x > GetX())) return 0;
    const int32_t width = GetWidth();
    if (!(x < FarEdge(GetX(), width))) return 0;
    if (!(y > GetY())) return 0;
    const int32_t height = GetHeight();
    if (!(y < FarEdge(GetY(), height))) return 0;
    return 1;
}

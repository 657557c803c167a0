#include "cmonitor_object.h"

namespace {

const char kMonitorSection[] = "monitor";

}  // namespace

void CMonitorObject::ReleaseRegion() {
    if (region_ != nullptr) DeleteObject(region_);
    region_ = nullptr;
}

VBOOL VORN_CALL CMonitorObject::ReloadGraphics() {
    ReleaseRegion();
    IImageObject* image = image_.Get();
    if (image == nullptr) return 1;
    image->Load(CDisplayObject::GetCanvas(), CDisplayObject::GetOwner(), table_);
    region_ = image->CreateRegion(CDisplayObject::GetOwner(), table_);
    if (autoSize_) {
        SetSize(image->GetWidth(), image->GetHeight());
        CDisplayObject::GetOwner()->SetExtent(image->GetWidth(), image->GetHeight());
    }
    return 1;
}

IImageObject* VORN_CALL CMonitorObject::GetImageObject() { return image_.Get(); }
HRGN VORN_CALL CMonitorObject::GetRegion() { return region_; }

int32_t VORN_CALL CMonitorObject::PointInBounds(int32_t x, int32_t y) {
    POINT point = {x, y};
    return PtInRect(&bounds_, point) ? 1 : 0;
}

VBOOL VORN_CALL CMonitorObject::LoadBounds(const char* key) {
    return CDisplayObject::GetOwner()->GetConfigStore()->GetRect(kMonitorSection, key, &bounds_);
}

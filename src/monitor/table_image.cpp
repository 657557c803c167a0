#include "monitor/cmonitor_object.h"
#include "monitor/monitor_section.h"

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
        // The image is asked for width, then height, once for the monitor and again for the
        // owner; locals fix that order, which argument evaluation would leave open.
        const int32_t width = image->GetWidth();
        const int32_t height = image->GetHeight();
        SetSize(width, height);
        const int32_t extentWidth = image->GetWidth();
        const int32_t extentHeight = image->GetHeight();
        CDisplayObject::GetOwner()->SetExtent(extentWidth, extentHeight);
    }
    return 1;
}

IImageObject* VORN_CALL CMonitorObject::GetImageObject() { return image_.Get(); }
HRGN VORN_CALL CMonitorObject::GetRegion() { return region_; }

int32_t VORN_CALL CMonitorObject::PointInBounds(int32_t x, int32_t y) {
    POINT point = {x, y};
    // PtInRect leaves out the right and bottom edges: with left 0 and right 800, x = 799 can be
    // inside, 800 cannot.
    return PtInRect(&bounds_, point) ? 1 : 0;
}

VBOOL VORN_CALL CMonitorObject::LoadBounds(const char* key) {
    return ConfigStore()->GetRect(VORN_SECTION_MONITOR, key, &bounds_);
}

IConfigStore* CMonitorObject::ConfigStore() const { return CDisplayObject::GetOwner()->GetConfigStore(); }

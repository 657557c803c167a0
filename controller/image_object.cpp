#include "image_object.h"

#include "image_catalog.h"

VBOOL VORN_CALL CImageObject::Load(ICanvas* canvas, IObjectOwner* owner, const char* name) {
    (void)canvas;
    (void)owner;
    const ImageDefinition* image = FindImage(name);
    width_ = image ? image->width : 0;
    height_ = image ? image->height : 0;
    return image != nullptr;
}

int32_t VORN_CALL CImageObject::GetWidth() { return width_; }
int32_t VORN_CALL CImageObject::GetHeight() { return height_; }

HRGN VORN_CALL CImageObject::CreateRegion(IObjectOwner* owner, const char* name) {
    (void)owner;
    const ImageDefinition* image = FindImage(name);
    if (image == nullptr) return nullptr;
    const RECT& r = image->region;
    if (r.left >= r.right || r.top >= r.bottom) return nullptr;
    return CreateRectRgn(r.left, r.top, r.right, r.bottom);
}

// The reference controller's image object (type 4): the table image's size and region.
#pragma once

#include <string>

#include "controller_interfaces.h"

class CImageObject final : public IImageObject {
public:
    VBOOL VORN_CALL Load(ICanvas* canvas, IObjectOwner* owner, const char* name) override;
    int32_t VORN_CALL GetWidth() override;
    int32_t VORN_CALL GetHeight() override;
    HRGN VORN_CALL CreateRegion(IObjectOwner* owner, const char* name) override;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
};

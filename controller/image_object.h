// The reference controller's image object (type 4): the table image's size and region.
//
// A name defined with KestraneDefineImage (kestrane_testing.h) gives the defined size and
// rectangle. Any other name is a PNG or BMP file, resolved as image_folder.h says: its size is the
// image's, and its region covers the pixels whose alpha is at least half (all of them when the
// image has no alpha). A name that cannot be opened or decoded gives 0 x 0 and a null region, and
// so does an image without any opaque pixel or one too intricate for a region.
#pragma once

#include <string>
#include <vector>

#include "vorn/controller_interfaces.h"

class CImageObject final : public IImageObject {
public:
    VBOOL VORN_CALL Load(ICanvas* canvas, IObjectOwner* owner, const char* name) override;
    int32_t VORN_CALL GetWidth() override;
    int32_t VORN_CALL GetHeight() override;
    HRGN VORN_CALL CreateRegion(IObjectOwner* owner, const char* name) override;

private:
    bool LoadFile(const char* name);
    HRGN RegionOfFile(const char* name);
    void Forget();

    int32_t width_ = 0;
    int32_t height_ = 0;
    // The file decoded last, and its opaque rectangles; CreateRegion of the same file reuses them.
    std::string loadedPath_;
    std::vector<RECT> opaque_;
    bool regionTooComplex_ = false;
};

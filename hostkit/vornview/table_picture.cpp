/*
 * Reorders a decoded image into GDI's byte order once, in Read, so that each Draw only hands the
 * stored rows to StretchDIBits.
 */
#include "hostkit/vornview/table_picture.h"

#include "hostkit/session/raster_image.h"
#include "imaging/image_decode.h"

namespace {

const int kChannels = imaging::kRgbaChannels;

}  // namespace

bool TablePicture::Read(const std::string& path, std::string* error) {
    hostkit::session::RasterImage picture;
    // A failed read returns before a member changes, so a picture read earlier stays as it was.
    if (!picture.Read(path, error)) return false;
    width_ = picture.Width();
    height_ = picture.Height();
    const std::vector<uint8_t>& rgba = picture.Rgba();
    bgrx_.resize(rgba.size());
    // Red and blue change places: the pixel 10, 20, 30, 255 is stored as 30, 20, 10, 0.
    for (size_t i = 0; i < rgba.size(); i += kChannels) {
        bgrx_[i] = rgba[i + 2];
        bgrx_[i + 1] = rgba[i + 1];
        bgrx_[i + 2] = rgba[i];
        bgrx_[i + 3] = 0;
    }
    return true;
}

void TablePicture::Draw(HDC dc, int32_t x, int32_t y) const {
    if (Empty()) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    // A negative height makes the rows run from the top.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(dc, x, y, width_, height_, 0, 0, width_, height_, bgrx_.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

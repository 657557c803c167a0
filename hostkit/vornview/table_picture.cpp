/*
 * Decodes an image with stb_image into memory owned by the object and copies it unscaled to a
 * device context. Read swaps the channels once, so that Draw can hand the buffer to GDI as it is.
 */
#include "hostkit/vornview/table_picture.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

const int kChannels = 4;

}  // namespace

bool TablePicture::Read(const std::string& path, std::string* error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* rgba = stbi_load(path.c_str(), &width, &height, &channels, kChannels);
    if (rgba == nullptr) {
        *error = "cannot read the table image '" + path + "': " + stbi_failure_reason();
        return false;
    }
    // Set only after a successful decode, so a failed Read leaves the earlier picture whole.
    width_ = width;
    height_ = height;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    bgrx_.resize(pixels * kChannels);
    for (size_t i = 0; i < pixels; ++i) {
        const stbi_uc* from = rgba + i * kChannels;
        uint8_t* to = bgrx_.data() + i * kChannels;
        // RGBA becomes the order GDI expects: (10, 20, 30, 255) is stored as 30, 20, 10, 0.
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
        to[3] = 0;
    }
    stbi_image_free(rgba);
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
    // Four bytes per pixel keep each row a multiple of four, as a DIB requires, so no padding is
    // needed.
    StretchDIBits(dc, x, y, width_, height_, 0, 0, width_, height_, bgrx_.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

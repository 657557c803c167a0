/*
 * Keeps a picture as rows of four-byte pixels, filled by Read, changed by the drawing methods and
 * handed to the PNG writer by EncodePng. Frame and Outline both draw through Plot, whose bounds
 * check lets them run past the edges. Until a Read succeeds the picture is empty: drawing does
 * nothing and EncodePng returns false.
 */
#include "hostkit/vornhost/raster_image.h"

#include <string.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

const int kChannels = 4;
const uint8_t kOpaque = 255;

void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

bool RasterImage::Read(const std::string& path, std::string* error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for kChannels makes stb_image deliver four bytes a pixel whatever the file holds,
    // which the index arithmetic in Plot relies on.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, kChannels);
    if (pixels == nullptr) {
        *error = "cannot read the image '" + path + "': " + stbi_failure_reason();
        return false;
    }
    width_ = width;
    height_ = height;
    rgba_.assign(pixels, pixels + static_cast<size_t>(width) * height * kChannels);
    stbi_image_free(pixels);
    return true;
}

void RasterImage::Plot(int32_t x, int32_t y, Colour colour) {
    if (!Inside(x, y)) return;
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    uint8_t* pixel = &rgba_[(static_cast<size_t>(y) * width_ + x) * kChannels];
    pixel[0] = colour.red;
    pixel[1] = colour.green;
    pixel[2] = colour.blue;
    pixel[3] = kOpaque;
}

void RasterImage::Frame(const RECT& rect, Colour colour) {
    if (rect.left >= rect.right || rect.top >= rect.bottom) return;
    for (int32_t x = rect.left; x < rect.right; ++x) {
        Plot(x, rect.top, colour);
        Plot(x, rect.bottom - 1, colour);
    }
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        Plot(rect.left, y, colour);
        Plot(rect.right - 1, y, colour);
    }
}

void RasterImage::Outline(const std::vector<RECT>& area, Colour colour) {
    if (width_ <= 0 || height_ <= 0) return;
    // One mark per pixel merges overlapping or touching rectangles, so no line appears along their
    // shared edges.
    std::vector<uint8_t> covered(static_cast<size_t>(width_) * height_, 0);
    for (const RECT& r : area) {
        for (int32_t y = r.top < 0 ? 0 : r.top; y < r.bottom && y < height_; ++y) {
            for (int32_t x = r.left < 0 ? 0 : r.left; x < r.right && x < width_; ++x) {
                covered[static_cast<size_t>(y) * width_ + x] = 1;
            }
        }
    }
    // Points beyond the picture count as uncovered, so an area that reaches the edge is outlined
    // there too.
    auto in = [&](int32_t x, int32_t y) { return Inside(x, y) && covered[static_cast<size_t>(y) * width_ + x]; };
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            if (in(x, y) && !(in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1))) Plot(x, y, colour);
        }
    }
}

bool RasterImage::EncodePng(std::string* png) const {
    png->clear();
    if (width_ <= 0 || height_ <= 0) return false;
    return stbi_write_png_to_func(AppendBytes, png, width_, height_, kChannels, rgba_.data(), width_ * kChannels) != 0;
}

// stb_image as the controller decodes with it: PNG and BMP only, and its functions private to the
// file that includes this header (each such file compiles its own copy), with a deleter for the
// pixel blocks it hands out and the channel counts it reports.
#pragma once

#include <memory>

#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_FAILURE_STRINGS
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace stb_setup {

// Pixels as stb_image converts them on request: 4 bytes, red, green, blue, alpha.
const int kRgbaChannels = 4;
// The file's own channel count of a grey image with alpha.
const int kGreyAlphaChannels = 2;

struct StbPixels {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

using PixelBlock = std::unique_ptr<stbi_uc, StbPixels>;

// Whether a file with this channel count has alpha.
inline bool HasAlpha(int channels) { return channels == kGreyAlphaChannels || channels == kRgbaChannels; }

}  // namespace stb_setup

// stb_image as the controller decodes with it: PNG and BMP only, and its functions private to the
// file that includes this header (each such file compiles its own copy), with a deleter for the
// pixel blocks it hands out and the channel counts it reports.
#pragma once

#include <stddef.h>
#include <stdlib.h>

#include <memory>

namespace stb_setup {

// The largest block stb_image may ask for: a 16-bit RGBA picture of the most pixels the
// controller takes (8 bytes x 4096 x 4096), twice over. A file that claims more, such as a PNG
// of 148 bytes whose data chunk says it holds 2 GB, is refused as out of memory instead of being
// given the block.
const size_t kMaxStbBlock = static_cast<size_t>(256) << 20;

inline void* BoundedMalloc(size_t size) { return size <= kMaxStbBlock ? malloc(size) : nullptr; }
inline void* BoundedRealloc(void* block, size_t size) { return size <= kMaxStbBlock ? realloc(block, size) : nullptr; }

}  // namespace stb_setup

#define STBI_MALLOC(size) stb_setup::BoundedMalloc(size)
#define STBI_REALLOC(block, size) stb_setup::BoundedRealloc(block, size)
#define STBI_FREE(block) free(block)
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

// stb_image expands a palette index past the end of the file's palette from its own palette
// array, which it does not clear, so such pixels took whatever the stack held before: two decodes
// of one file could differ. Load clears the stack that stb_image's calls use (a few kilobytes)
// first, so those pixels come out transparent black on every decode.
const size_t kDecoderStack = 16 * 1024;

__attribute__((noinline)) inline void ClearStackForDecoder() {
    volatile unsigned char area[kDecoderStack];
    for (size_t i = 0; i < kDecoderStack; ++i) area[i] = 0;
    // A read of the area, so that no compiler takes the stores for an unused variable's.
    (void)area[0];
}

// The file's pixels as RGBA, and its own channel count; null when stb_image refuses it.
inline stbi_uc* Load(const char* path, int* width, int* height, int* channels) {
    ClearStackForDecoder();
    return stbi_load(path, width, height, channels, kRgbaChannels);
}

// Whether a file with this channel count has alpha.
inline bool HasAlpha(int channels) { return channels == kGreyAlphaChannels || channels == kRgbaChannels; }

}  // namespace stb_setup

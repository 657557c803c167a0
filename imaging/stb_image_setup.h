// stb_image as the imaging library decodes with it: PNG and BMP only, from memory only, its
// functions private to image_decode.cpp (the one file that includes this header, so that stb_image
// is compiled once in the project), with a bounded allocator and a cleared stack.
#pragma once

#include <stddef.h>
#include <stdlib.h>

namespace imaging::stb_setup {

// The largest block stb_image may ask for: a 16-bit RGBA picture of the most pixels the
// limits take (8 bytes x 4096 x 4096), twice over. A file that claims more, such as a PNG
// of 148 bytes whose data chunk says it holds 2 GB, is refused as out of memory instead of being
// given the block.
const size_t kMaxStbBlock = static_cast<size_t>(256) << 20;

inline void* BoundedMalloc(size_t size) { return size <= kMaxStbBlock ? malloc(size) : nullptr; }
inline void* BoundedRealloc(void* block, size_t size) { return size <= kMaxStbBlock ? realloc(block, size) : nullptr; }

}  // namespace imaging::stb_setup

#define STBI_MALLOC(size) imaging::stb_setup::BoundedMalloc(size)
#define STBI_REALLOC(block, size) imaging::stb_setup::BoundedRealloc(block, size)
#define STBI_FREE(block) free(block)
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
// No failure strings: stb_image keeps them in a thread-local variable, which the library does
// without; DecodeImage's result says what is wrong and the callers word it.
#define STBI_NO_FAILURE_STRINGS
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace imaging::stb_setup {

// The file's own channel count of a grey image with alpha, and of an RGBA one.
const int kGreyAlphaChannels = 2;
const int kRgbaFileChannels = 4;

// stb_image expands a palette index past the end of the file's palette from its own palette
// array, which it does not clear, so such pixels took whatever the stack held before: two decodes
// of one file could differ. LoadFromMemory clears the stack that stb_image's calls use (a few
// kilobytes) first, so those pixels come out transparent black on every decode.
const size_t kDecoderStack = 16 * 1024;

__attribute__((noinline)) inline void ClearStackForDecoder() {
    volatile unsigned char area[kDecoderStack];
    for (size_t i = 0; i < kDecoderStack; ++i) area[i] = 0;
    // A read of the area, so that no compiler takes the stores for an unused variable's.
    (void)area[0];
}

// The pixels as `channels` bytes each, and the file's own channel count; null when stb_image
// refuses the bytes.
inline stbi_uc* LoadFromMemory(const stbi_uc* bytes, int size, int* width, int* height, int* fileChannels,
                               int channels) {
    ClearStackForDecoder();
    return stbi_load_from_memory(bytes, size, width, height, fileChannels, channels);
}

// Whether a file with this channel count has alpha.
inline bool HasAlpha(int channels) { return channels == kGreyAlphaChannels || channels == kRgbaFileChannels; }

}  // namespace imaging::stb_setup

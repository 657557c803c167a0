// Table images decoded from memory into RGBA pixels: PNG and BMP only, within the size limits
// that the reference controller and the reference host both apply. Any other format is named by
// its first bytes and never decoded.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>

namespace imaging {

// Larger images are refused: width and height each, and the number of pixels.
const int32_t kMaxImageSide = 8192;
const int64_t kMaxImagePixels = 4096 * 4096;
// Decoded pixels have 4 bytes: red, green, blue, alpha.
const int kRgbaChannels = 4;

// Whether an image of this size is inside the limits (and has at least one pixel).
bool WithinImageLimits(int64_t width, int64_t height);

struct FreePixels {
    void operator()(uint8_t* pixels) const;
};

struct RgbaImage {
    int32_t width = 0;
    int32_t height = 0;
    // Whether the file had alpha; without it every pixel's alpha is 255.
    bool hasAlpha = false;
    // width x height pixels of kRgbaChannels bytes, rows from the top.
    std::unique_ptr<uint8_t, FreePixels> rgba;
};

enum class DecodeStatus { kDecoded, kNotPngOrBmp, kTooLarge, kDamaged };

struct DecodeResult {
    DecodeStatus status = DecodeStatus::kDamaged;
    // kDecoded: the picture.
    RgbaImage image;
    // kNotPngOrBmp: the format the first bytes name ("GIF", "JPEG"...), empty when none is known.
    std::string format;
    // kTooLarge: the size the file's header gives, a top-down BMP's height made positive.
    int64_t width = 0;
    int64_t height = 0;
    // kDamaged: what is wrong when more is known than that the decoder refused the file
    // (a BMP shorter than its header says), else empty.
    std::string why;
};

// Decodes the `size` bytes at `bytes` (a whole file). The size limits are checked on the
// header before any pixel is allocated, and a BMP must hold the pixel rows its header promises.
DecodeResult DecodeImage(const uint8_t* bytes, size_t size);

}  // namespace imaging

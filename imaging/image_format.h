// The format of an image file as its first bytes (its signature) tell it, without decoding
// anything: image_decode.cpp decodes PNG and BMP and names every other known format.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace imaging {

enum class ImageFormat { kPng, kBmp, kOther };

// PNG by its eight-byte signature, BMP by "BM"; anything else is kOther.
ImageFormat FormatOf(const uint8_t* bytes, size_t size);

// The name of a format other than PNG and BMP that the bytes start like ("GIF", "JPEG", "TIFF",
// "WebP"...), or null when they start like none that is known.
const char* OtherFormatName(const uint8_t* bytes, size_t size);

}  // namespace imaging

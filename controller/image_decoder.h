// Table images from files: read and decoded by the imaging library (PNG and BMP only, within its
// limits) into their size and the rectangles of their opaque pixels, and the one GDI region that
// those rectangles make.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <windows.h>

#include <string>
#include <vector>

// A pixel whose alpha is at or above this is opaque; an image without alpha is wholly opaque.
const int kOpaqueAlpha = 128;
// More rectangles than this make no region (the image still loads with its size).
const size_t kMaxRegionRectangles = 262144;

struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    // The opaque pixels as rectangles, in bands from top to bottom and left to right in a band.
    std::vector<RECT> opaque;
    // True when the opaque pixels needed more than kMaxRegionRectangles rectangles.
    bool regionTooComplex = false;
};

// Reads the image file at `path` once (imaging/image_file.h) and decodes it into /*out*/ image.
// False, with an empty image, when the file cannot be read, is not a PNG or BMP image, or exceeds
// the size limits.
bool DecodeImageFile(const std::string& path, DecodedImage* image);

// Decodes a whole image file's `size` bytes, already in memory, into /*out*/ image; false, with
// an empty image, as DecodeImageFile.
bool DecodeImageBytes(const uint8_t* bytes, size_t size, DecodedImage* image);

// The opaque pixels of an image of 4-byte RGBA pixels, rows from the top, as rectangles built from
// each row's runs; consecutive rows with the same runs share their rectangles. Without alpha the
// whole image is one rectangle. False when more than kMaxRegionRectangles would be needed.
bool FindOpaqueRectangles(const uint8_t* rgba, int32_t width, int32_t height, bool hasAlpha,
                          std::vector<RECT>* rectangles);

// A new region of the rectangles, made in chunks (region_builder.h); null for none or when it
// cannot be made.
HRGN CreateRegionFromRectangles(const std::vector<RECT>& rectangles);

// Small images with known opaque areas, written as PNG or BMP files for the controller's and the
// imaging library's tests, and BMP files made byte by byte, with any header a test needs.
#pragma once

#include <stdint.h>
#include <windows.h>

#include <string>
#include <vector>

// An RGBA picture, all pixels transparent black until painted.
struct Picture {
    Picture(int32_t width, int32_t height);

    // Gives every pixel of the rectangle {left, top, right, bottom} this alpha.
    void Fill(const RECT& area, uint8_t alpha);
    uint8_t AlphaAt(int32_t x, int32_t y) const;

    int32_t width;
    int32_t height;
    std::vector<uint8_t> rgba;
};

// Writes the picture; `channels` 4 keeps alpha, 3 drops it, 2 is grey with alpha.
bool WritePng(const std::string& path, const Picture& picture, int channels);
// 24-bit (channels 3, no alpha) or 32-bit with an alpha mask (channels 4).
bool WriteBmp(const std::string& path, const Picture& picture, int channels);

// The fields of a BMP file's headers that the tests vary.
struct BmpFields {
    int32_t width = 1;
    // As stored: negative for rows from the top.
    int32_t height = 1;
    uint16_t bitsPerPixel = 24;
    uint32_t compression = 0;
};

// A BMP file with a 40-byte header and these fields, its pixel rows (`pixels`, which may be
// shorter than the header promises) right after the header.
std::string BmpFile(const BmpFields& fields, const std::string& pixels);

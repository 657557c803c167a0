// Small images with known opaque areas, written as PNG or BMP files for the controller's tests.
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

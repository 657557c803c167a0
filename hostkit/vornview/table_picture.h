// The table image as a 32-bit top-down device-independent bitmap, ready for StretchDIBits.
#pragma once

#include <stdint.h>
#include <windows.h>

#include <string>
#include <vector>

class TablePicture {
public:
    // Reads and decodes the image file as vornhost does (hostkit/session/raster_image.h: PNG or
    // BMP, within the table image limits); false, with a message, when it cannot.
    bool Read(const std::string& path, std::string* error);
    bool Empty() const { return width_ == 0 || height_ == 0; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // Copies the picture's colours (alpha ignored) with its top left corner at (x, y).
    void Draw(HDC dc, int32_t x, int32_t y) const;

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    // Blue, green, red and an unused byte per pixel, rows from the top.
    std::vector<uint8_t> bgrx_;
};

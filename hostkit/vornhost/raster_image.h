// RGBA pictures for vornhost's render command: read with stb_image, drawn on, and encoded as PNG
// with stb_image_write.
#pragma once

#include <stdint.h>
#include <windows.h>

#include <string>
#include <vector>

struct Colour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

class RasterImage {
public:
    // Reads any image that stb_image decodes; false, with a message, when it cannot.
    bool Read(const std::string& path, std::string* error);
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Sets one pixel, wholly opaque; points outside the picture are ignored.
    void Plot(int32_t x, int32_t y, Colour colour);
    // The one-pixel frame just inside the rectangle {left, top, right, bottom}.
    void Frame(const RECT& rect, Colour colour);
    // The pixels of the area covered by the rectangles that touch a pixel outside it.
    void Outline(const std::vector<RECT>& area, Colour colour);

    // The picture as a PNG file's bytes; false when encoding fails.
    bool EncodePng(std::string* png) const;

private:
    bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> rgba_;
};

// RGBA pictures for vornhost's render command and vornview: read and decoded as the reference
// controller reads table images (imaging/), drawn on, enlarged, given a legend, and encoded as
// PNG with stb_image_write.
#pragma once

#include <stdint.h>
#include <windows.h>

#include <string>
#include <vector>

namespace hostkit::session {

struct Colour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

class RasterImage {
public:
    // Reads a PNG or BMP file within the table image limits (imaging/image_decode.h); false, with
    // a message that says what is wrong (not a file, too large a file, not an image, another
    // format, truncated or damaged, too many pixels), when it cannot.
    bool Read(const std::string& path, std::string* error);
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool HasOpaquePixel(int alpha) const;
    // Width x height pixels of red, green, blue and alpha, rows from the top.
    const std::vector<uint8_t>& Rgba() const { return rgba_; }

    // Sets one pixel, wholly opaque; points outside the picture are ignored.
    void Plot(int32_t x, int32_t y, Colour colour);
    // The one-pixel frame just inside the rectangle {left, top, right, bottom}.
    void Frame(const RECT& rect, Colour colour);
    // The pixels of the area covered by the rectangles that touch a pixel outside it.
    void Outline(const std::vector<RECT>& area, Colour colour);
    // Puts every pixel over the colour, so that none is transparent any more.
    void OverBackground(Colour colour);
    // Adds `rows` rows of the colour at the bottom, and widens the picture to at least `width`.
    void Extend(int32_t width, int32_t rows, Colour colour);
    // Writes text in a small capital-letter font with its top left corner at (x, y).
    void Text(int32_t x, int32_t y, const std::string& text, Colour colour);
    // Makes each pixel a square of scale x scale pixels; false when the result would be too large.
    bool Enlarge(int32_t scale, std::string* error);

    // The picture as a PNG file's bytes; false when encoding fails.
    bool EncodePng(std::string* png) const;

private:
    bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> rgba_;
};

// The width in pixels of text written with RasterImage::Text, and the height of its letters.
int32_t TextWidth(const std::string& text);
const int32_t kTextHeight = 5;

}  // namespace hostkit::session

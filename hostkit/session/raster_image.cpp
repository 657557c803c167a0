/*
 * Holds a picture as rows of RGBA bytes from the top down, and draws on it, enlarges it and
 * encodes it as PNG. Read replaces the picture, or leaves it as it was when it fails. Frame,
 * Outline and Text set pixels through Plot, which drops those outside, so shapes may cross the
 * edges. Extend and Enlarge fill a new buffer, swap it in and then set the new size, which must
 * match the buffer because other methods compute offsets from it. What is drawn before Enlarge is
 * magnified with the picture.
 */
#include "hostkit/session/raster_image.h"

#include <string.h>

#include <string>

#include "imaging/image_decode.h"
#include "imaging/image_file.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace hostkit::session {

namespace {

const int kChannels = imaging::kRgbaChannels;
const uint8_t kOpaque = 255;
const int kAlphaChannel = 3;
const int kFullAlpha = 255;

// Letters of 3 x 5 pixels, one row of three bits (the left pixel highest) per row; the legend
// uses these. No two letters share a bitmap (an N drawn as M misread the legend). Any other
// character is a blank.
struct Glyph {
    char letter;
    // For 'L' the rows are 4, 4, 4, 4, 7: 4 is binary 100, the left pixel alone, and 7 is 111, the
    // full bottom line.
    uint8_t rows[kTextHeight];
};
const Glyph kGlyphs[] = {
    {'B', {6, 5, 6, 5, 6}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'G', {3, 4, 5, 5, 3}},
    {'I', {7, 2, 2, 2, 7}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'X', {5, 5, 2, 5, 5}},
};
const int32_t kGlyphWidth = 3;
// One more than the glyph's width, which leaves a blank column between letters.
const int32_t kGlyphAdvance = 4;

const Glyph* FindGlyph(char c) {
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.letter == c) return &glyph;
    }
    return nullptr;
}

// The PNG encoder hands over its output through this; `context` is the string that EncodePng
// passed in.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Takes 64-bit sizes because Enlarge reports a size that was too large to accept.
std::string SizeText(int64_t width, int64_t height) { return std::to_string(width) + " x " + std::to_string(height); }

std::string Limits() {
    return "at most " + std::to_string(imaging::kMaxImageSide) + " pixels a side and " +
           std::to_string(imaging::kMaxImagePixels) + " pixels in all";
}

// Why the file cannot be read, or empty when it was.
std::string FileFailure(const std::string& path, const imaging::ImageFile& file) {
    // Each case but kUnreadable returns its own message; that one leaves the switch for the
    // general message below.
    switch (file.status) {
        case imaging::FileStatus::kRead:
            return "";
        case imaging::FileStatus::kMissing:
            return "cannot read the image '" + path + "': " + file.what;
        case imaging::FileStatus::kNotRegular:
            return "the image '" + path + "' is " + file.what + ", not a file";
        case imaging::FileStatus::kTooLarge:
            return "the image '" + path + "' has " + std::to_string(file.size) + " bytes, more than the " +
                   std::to_string(imaging::kMaxImageFileBytes) + " an image file may have";
        case imaging::FileStatus::kUnreadable:
            break;
    }
    return "cannot read the image '" + path + "': " + file.what;
}

// Why the bytes are no picture, or empty when they decoded.
std::string DecodeFailure(const std::string& path, const imaging::DecodeResult& result) {
    switch (result.status) {
        case imaging::DecodeStatus::kDecoded:
            return "";
        case imaging::DecodeStatus::kNotPngOrBmp:
            // An empty format means that the bytes were not recognised as any known kind of image.
            if (result.format.empty()) return "'" + path + "' is not an image";
            return "'" + path + "' is a " + result.format + " image, not a PNG or BMP image";
        case imaging::DecodeStatus::kTooLarge:
            return "the image '" + path + "' is " + SizeText(result.width, result.height) +
                   " pixels, too large: " + Limits();
        case imaging::DecodeStatus::kDamaged:
            break;
    }
    return "the image '" + path + "' is truncated or damaged" + (result.why.empty() ? "" : " (" + result.why + ")");
}

}  // namespace

bool RasterImage::Read(const std::string& path, std::string* error) {
    const imaging::ImageFile file = imaging::ReadImageFile(path);
    std::string failure = FileFailure(path, file);
    imaging::DecodeResult decoded;
    // Decoding needs the file's bytes, so it is skipped after a failed read; either step leaves
    // its reason in the same string.
    if (failure.empty()) {
        decoded = imaging::DecodeImage(file.bytes.data(), file.bytes.size());
        failure = DecodeFailure(path, decoded);
    }
    if (!failure.empty()) {
        *error = failure;
        return false;
    }
    const imaging::RgbaImage& image = decoded.image;
    width_ = image.width;
    height_ = image.height;
    // The pixels are copied because `decoded` ends with this call. The cast comes first so that
    // the product is computed in size_t, not int.
    rgba_.assign(image.rgba.get(), image.rgba.get() + static_cast<size_t>(image.width) * image.height * kChannels);
    return true;
}

bool RasterImage::HasOpaquePixel(int alpha) const {
    // Visits the alpha bytes alone, at 3, 7, 11 and so on. An alpha equal to the threshold counts
    // as opaque.
    for (size_t i = kAlphaChannel; i < rgba_.size(); i += kChannels) {
        if (rgba_[i] >= alpha) return true;
    }
    return false;
}

void RasterImage::Plot(int32_t x, int32_t y, Colour colour) {
    if (!Inside(x, y)) return;
    // In a picture 10 wide, the pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    uint8_t* pixel = &rgba_[(static_cast<size_t>(y) * width_ + x) * kChannels];
    pixel[0] = colour.red;
    pixel[1] = colour.green;
    pixel[2] = colour.blue;
    // The colour replaces what was there and is not blended, even over a transparent pixel.
    pixel[3] = kOpaque;
}

void RasterImage::Frame(const RECT& rect, Colour colour) {
    // Without this, a rectangle with a width but no height would still get its two horizontal
    // lines.
    if (rect.left >= rect.right || rect.top >= rect.bottom) return;
    for (int32_t x = rect.left; x < rect.right; ++x) {
        Plot(x, rect.top, colour);
        // right and bottom lie just outside the rectangle: one from 2 to 5 is drawn on pixels 2 to
        // 4.
        Plot(x, rect.bottom - 1, colour);
    }
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        Plot(rect.left, y, colour);
        Plot(rect.right - 1, y, colour);
    }
}

void RasterImage::Outline(const std::vector<RECT>& area, Colour colour) {
    if (width_ <= 0 || height_ <= 0) return;
    // One byte per pixel marks the union of the rectangles, so that no line is drawn where two of
    // them touch or overlap.
    std::vector<uint8_t> covered(static_cast<size_t>(width_) * height_, 0);
    for (const RECT& r : area) {
        // Clipped to the picture on all four sides, because the mask has no place for pixels
        // outside it.
        for (int32_t y = r.top < 0 ? 0 : r.top; y < r.bottom && y < height_; ++y) {
            for (int32_t x = r.left < 0 ? 0 : r.left; x < r.right && x < width_; ++x) {
                covered[static_cast<size_t>(y) * width_ + x] = 1;
            }
        }
    }
    // A place outside the picture counts as not covered, so an area that reaches the edge is
    // outlined along it.
    auto in = [&](int32_t x, int32_t y) { return Inside(x, y) && covered[static_cast<size_t>(y) * width_ + x]; };
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            // A covered pixel is on the outline when at least one of its four direct neighbours is
            // not covered: of a 3 x 3 block, all but the middle one. Plot changes the picture, not
            // the mask, so earlier pixels do not affect later ones.
            if (in(x, y) && !(in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1))) Plot(x, y, colour);
        }
    }
}

void RasterImage::OverBackground(Colour colour) {
    const uint8_t background[3] = {colour.red, colour.green, colour.blue};
    for (size_t i = 0; i < rgba_.size(); i += kChannels) {
        const int alpha = rgba_[i + kAlphaChannel];
        for (int c = 0; c < 3; ++c) {
            // A red of 200 with alpha 128 over a background of 100 gives (200 * 128 + 100 * 127) /
            // 255 = 150, rounded down.
            rgba_[i + c] =
                static_cast<uint8_t>((rgba_[i + c] * alpha + background[c] * (kFullAlpha - alpha)) / kFullAlpha);
        }
        // Set after the three colours are mixed with the old alpha. A second call changes nothing,
        // since full alpha keeps each colour.
        rgba_[i + kAlphaChannel] = kOpaque;
    }
}

void RasterImage::Extend(int32_t width, int32_t rows, Colour colour) {
    // The picture never gets narrower; a smaller `width` only adds the rows at the bottom.
    const int32_t newWidth = width > width_ ? width : width_;
    const int32_t newHeight = height_ + rows;
    const uint8_t fill[kChannels] = {colour.red, colour.green, colour.blue, kOpaque};
    std::vector<uint8_t> grown(static_cast<size_t>(newWidth) * newHeight * kChannels);
    for (size_t i = 0; i < grown.size(); i += kChannels) memcpy(&grown[i], fill, kChannels);
    for (int32_t y = 0; y < height_; ++y) {
        // Copied row by row because a wider picture moves each row's start: from 4 to 6 pixels
        // wide, row 1 moves from byte 16 to byte 24.
        memcpy(&grown[static_cast<size_t>(y) * newWidth * kChannels],
               &rgba_[static_cast<size_t>(y) * width_ * kChannels], static_cast<size_t>(width_) * kChannels);
    }
    rgba_.swap(grown);
    width_ = newWidth;
    height_ = newHeight;
}

void RasterImage::Text(int32_t x, int32_t y, const std::string& text, Colour colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = FindGlyph(text[i]);
        if (glyph == nullptr) continue;
        // The index counts characters without a glyph too, so they leave a blank of full width:
        // the third character starts at x + 8 whatever the second is.
        const int32_t left = x + static_cast<int32_t>(i) * kGlyphAdvance;
        for (int32_t row = 0; row < kTextHeight; ++row) {
            for (int32_t column = 0; column < kGlyphWidth; ++column) {
                // Column 0 tests the bit worth 4 and column 2 the bit worth 1, so the highest bit
                // is drawn leftmost.
                if (glyph->rows[row] & (1 << (kGlyphWidth - 1 - column))) Plot(left + column, y + row, colour);
            }
        }
    }
}

bool RasterImage::Enlarge(int32_t scale, std::string* error) {
    if (scale == 1) return true;
    // Multiplied in 64 bits, so that the limits are checked against the true size and not one that
    // overflowed.
    const int64_t width = static_cast<int64_t>(width_) * scale;
    const int64_t height = static_cast<int64_t>(height_) * scale;
    if (!imaging::WithinImageLimits(width, height)) {
        *error = "the picture at scale " + std::to_string(scale) + " would be " + SizeText(width, height) +
                 " pixels, too large: " + Limits();
        return false;
    }
    std::vector<uint8_t> large(static_cast<size_t>(width * height * kChannels));
    for (int64_t y = 0; y < height; ++y) {
        for (int64_t x = 0; x < width; ++x) {
            // Each source pixel becomes a square of scale x scale: at scale 3, the columns 6 to 8
            // all come from column 2.
            const size_t from = static_cast<size_t>((y / scale) * width_ + x / scale) * kChannels;
            memcpy(&large[static_cast<size_t>(y * width + x) * kChannels], &rgba_[from], kChannels);
        }
    }
    rgba_.swap(large);
    width_ = static_cast<int32_t>(width);
    height_ = static_cast<int32_t>(height);
    return true;
}

bool RasterImage::EncodePng(std::string* png) const {
    // AppendBytes only appends, so what the string held before must go first.
    png->clear();
    if (width_ <= 0 || height_ <= 0) return false;
    // The last argument is the length of a row in bytes; rows follow each other without padding.
    return stbi_write_png_to_func(AppendBytes, png, width_, height_, kChannels, rgba_.data(), width_ * kChannels) != 0;
}

// The last letter has no gap after it: three letters take 3 * 4 - 1 = 11 pixels. An empty text is
// 0 wide, not -1.
int32_t TextWidth(const std::string& text) {
    return text.empty() ? 0 : static_cast<int32_t>(text.size()) * kGlyphAdvance - 1;
}

}  // namespace hostkit::session

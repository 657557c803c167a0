/*
 * Paints small RGBA pictures in memory and turns them into image files. A Picture passes through
 * Converted, which repacks its pixels to the wanted channel count, and then to stb_image_write.
 * BmpFile goes another way and lays out the header bytes itself, so its fields need not agree with
 * the pixel data.
 */
#include "tests/support/hostkit/image_fixtures.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

const int kRgba = 4;
const uint8_t kGrey = 90;
const uint32_t kBmpHeadersBytes = 14 + 40;

// Stores the lowest `count` bytes of the value, lowest first: 54 in four bytes becomes 36 00 00 00
// in hex. The string is not grown, so the bytes must already exist.
void PutLittleEndian(std::string* bytes, size_t at, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) (*bytes)[at + i] = static_cast<char>(value >> (8 * i));
}

std::vector<uint8_t> Converted(const Picture& picture, int channels) {
    std::vector<uint8_t> pixels;
    for (size_t i = 0; i < picture.rgba.size(); i += kRgba) {
        const uint8_t alpha = picture.rgba[i + 3];
        // The grey is the fixed kGrey, whatever colour was painted; only alpha comes from the
        // picture.
        if (channels == 2) {
            pixels.push_back(kGrey);
            pixels.push_back(alpha);
            continue;
        }
        for (int c = 0; c < 3; ++c) pixels.push_back(picture.rgba[i + static_cast<size_t>(c)]);
        if (channels == kRgba) pixels.push_back(alpha);
    }
    return pixels;
}

}  // namespace

Picture::Picture(int32_t w, int32_t h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * kRgba, 0) {}

// Right and bottom are exclusive: {1, 1, 3, 2} paints (1, 1) and (2, 1). Nothing is clipped, so
// the area must lie inside the picture.
void Picture::Fill(const RECT& area, uint8_t alpha) {
    for (int32_t y = area.top; y < area.bottom; ++y) {
        for (int32_t x = area.left; x < area.right; ++x) {
            uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * kRgba];
            pixel[0] = 200;
            pixel[1] = 60;
            pixel[2] = 30;
            pixel[3] = alpha;
        }
    }
}

uint8_t Picture::AlphaAt(int32_t x, int32_t y) const { return rgba[(static_cast<size_t>(y) * width + x) * kRgba + 3]; }

bool WritePng(const std::string& path, const Picture& picture, int channels) {
    std::vector<uint8_t> pixels = Converted(picture, channels);
    return stbi_write_png(path.c_str(), picture.width, picture.height, channels, pixels.data(),
                          picture.width * channels) != 0;
}

bool WriteBmp(const std::string& path, const Picture& picture, int channels) {
    std::vector<uint8_t> pixels = Converted(picture, channels);
    return stbi_write_bmp(path.c_str(), picture.width, picture.height, channels, pixels.data()) != 0;
}

std::string BmpFile(const BmpFields& fields, const std::string& pixels) {
    std::string bytes(kBmpHeadersBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(&bytes, 2, static_cast<uint32_t>(kBmpHeadersBytes + pixels.size()), 4);
    PutLittleEndian(&bytes, 10, kBmpHeadersBytes, 4);
    PutLittleEndian(&bytes, 14, 40, 4);
    PutLittleEndian(&bytes, 18, static_cast<uint32_t>(fields.width), 4);
    // The cast keeps the bit pattern, so a height of -1 is stored as FF FF FF FF.
    PutLittleEndian(&bytes, 22, static_cast<uint32_t>(fields.height), 4);
    PutLittleEndian(&bytes, 26, 1, 2);
    PutLittleEndian(&bytes, 28, fields.bitsPerPixel, 2);
    PutLittleEndian(&bytes, 30, fields.compression, 4);
    return bytes + pixels;
}

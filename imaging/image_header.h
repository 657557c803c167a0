// The headers of PNG and BMP files, read before anything is decoded: image_decode.cpp checks the
// size they give against the limits, and that a BMP holds the rows its header promises, before
// stb_image allocates a pixel.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace imaging {

struct ImageHeader {
    int64_t width = 0;
    // Rows, positive even for a top-down BMP (whose header gives its height negative).
    int64_t height = 0;
    // BMP only: where the pixel rows start, and the bits of one pixel.
    uint64_t pixelOffset = 0;
    int bitsPerPixel = 0;
};

// The size a PNG's first chunk (IHDR) gives. False, with the reason, when there is no such chunk.
bool ReadPngHeader(const uint8_t* bytes, size_t size, ImageHeader* header, std::string* why);

// The size and the pixel layout of a BMP, whose header must be one stb_image decodes: no RLE or
// embedded compression, 1, 4, 8, 16, 24 or 32 bits a pixel. False, with the reason, otherwise.
bool ReadBmpHeader(const uint8_t* bytes, size_t size, ImageHeader* header, std::string* why);

// The bytes a BMP file needs to hold all its rows, each padded to a multiple of four bytes, as
// stb_image reads them. Only for a header whose size is inside the limits, which keeps the sum
// from overflowing.
uint64_t BmpFileBytesNeeded(const ImageHeader& header);

}  // namespace imaging

#include "imaging/image_header.h"

#include <string.h>

namespace imaging {

namespace {

// PNG: the eight-byte signature, then the IHDR chunk's length and type, then its width and height.
const size_t kPngChunkType = 12;
const size_t kPngWidth = 16;
const size_t kPngHeight = 20;
const size_t kPngHeaderEnd = 24;

// BMP: the file header of 14 bytes, then the bitmap header, whose first field is its own size.
const size_t kBmpPixelOffset = 10;
const size_t kBmpHeaderSize = 14;
const size_t kBmpFileHeaderBytes = 14;
// The OS/2 header (12 bytes) has 16-bit sizes; the Windows headers (40, 56, 108, 124) 32-bit ones.
const uint32_t kBmpCoreHeaderBytes = 12;
const uint32_t kBmpWindowsHeaderBytes[] = {40, 56, 108, 124};
const size_t kBmpCoreWidth = 18;
const size_t kBmpCoreHeight = 20;
const size_t kBmpCoreBits = 24;
const size_t kBmpWidth = 18;
const size_t kBmpHeight = 22;
const size_t kBmpBits = 28;
const size_t kBmpCompression = 30;
// Compression methods: none, 8- and 4-bit run lengths, bit fields.
const uint32_t kBmpUncompressed = 0;
const uint32_t kBmpRle8 = 1;
const uint32_t kBmpRle4 = 2;
const uint32_t kBmpBitFields = 3;
const int kBmpPixelBits[] = {1, 4, 8, 16, 24, 32};
// Rows are padded to a multiple of four bytes.
const uint64_t kBmpRowAlignmentBits = 32;

uint32_t BigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

uint16_t LittleEndian16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t LittleEndian32(const uint8_t* p) {
    return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool IsWindowsHeader(uint32_t headerBytes) {
    for (uint32_t known : kBmpWindowsHeaderBytes) {
        if (headerBytes == known) return true;
    }
    return false;
}

bool IsPixelDepth(int bits) {
    for (int known : kBmpPixelBits) {
        if (bits == known) return true;
    }
    return false;
}

// The Windows header's size fields are signed; a negative height stands for rows from the top.
// The magnitude is taken in 64 bits, where that of INT32_MIN exists.
bool ReadWindowsBmpHeader(const uint8_t* bytes, ImageHeader* header, std::string* why) {
    header->width = static_cast<int32_t>(LittleEndian32(bytes + kBmpWidth));
    const int64_t height = static_cast<int32_t>(LittleEndian32(bytes + kBmpHeight));
    header->height = height < 0 ? -height : height;
    header->bitsPerPixel = LittleEndian16(bytes + kBmpBits);
    const uint32_t compression = LittleEndian32(bytes + kBmpCompression);
    if (compression == kBmpRle8 || compression == kBmpRle4) {
        *why = "its pixels are run-length compressed, which is not supported";
        return false;
    }
    if (compression != kBmpUncompressed && compression != kBmpBitFields) {
        *why = "its pixels are compressed (method " + std::to_string(compression) + "), which is not supported";
        return false;
    }
    return true;
}

}  // namespace

bool ReadPngHeader(const uint8_t* bytes, size_t size, ImageHeader* header, std::string* why) {
    *header = ImageHeader();
    if (size < kPngHeaderEnd || memcmp(bytes + kPngChunkType, "IHDR", 4) != 0) {
        *why = "it has no image header (IHDR chunk)";
        return false;
    }
    header->width = BigEndian32(bytes + kPngWidth);
    header->height = BigEndian32(bytes + kPngHeight);
    return true;
}

bool ReadBmpHeader(const uint8_t* bytes, size_t size, ImageHeader* header, std::string* why) {
    *header = ImageHeader();
    if (size < kBmpFileHeaderBytes + 4) {
        *why = "it ends inside its header";
        return false;
    }
    header->pixelOffset = LittleEndian32(bytes + kBmpPixelOffset);
    const uint32_t headerBytes = LittleEndian32(bytes + kBmpHeaderSize);
    if (headerBytes != kBmpCoreHeaderBytes && !IsWindowsHeader(headerBytes)) {
        *why = "its header has " + std::to_string(headerBytes) + " bytes, the size of no known BMP header";
        return false;
    }
    if (size < kBmpFileHeaderBytes + headerBytes) {
        *why = "it ends inside its header";
        return false;
    }
    if (headerBytes == kBmpCoreHeaderBytes) {
        header->width = LittleEndian16(bytes + kBmpCoreWidth);
        header->height = LittleEndian16(bytes + kBmpCoreHeight);
        header->bitsPerPixel = LittleEndian16(bytes + kBmpCoreBits);
    } else if (!ReadWindowsBmpHeader(bytes, header, why)) {
        return false;
    }
    if (!IsPixelDepth(header->bitsPerPixel)) {
        *why = "it has " + std::to_string(header->bitsPerPixel) + " bits a pixel, which is not supported";
        return false;
    }
    return true;
}

uint64_t BmpFileBytesNeeded(const ImageHeader& header) {
    const uint64_t rowBits = static_cast<uint64_t>(header.width) * static_cast<uint64_t>(header.bitsPerPixel);
    const uint64_t stride = (rowBits + kBmpRowAlignmentBits - 1) / kBmpRowAlignmentBits * (kBmpRowAlignmentBits / 8);
    return header.pixelOffset + stride * static_cast<uint64_t>(header.height);
}

}  // namespace imaging

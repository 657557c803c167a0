#include "imaging/image_format.h"

#include <string.h>

#include <string_view>

namespace imaging {

namespace {

using namespace std::string_view_literals;

const std::string_view kPngSignature = "\x89PNG\r\n\x1a\n"sv;
const std::string_view kBmpSignature = "BM"sv;

struct Signature {
    // Where in the file the bytes stand.
    size_t offset;
    std::string_view bytes;
    const char* name;
};

// Formats that people save table images in by mistake, and formats that stb_image (or another
// decoder) could have been asked to take. TGA has no signature and is left unnamed.
const Signature kSignatures[] = {
    {0, "GIF87a"sv, "GIF"},
    {0, "GIF89a"sv, "GIF"},
    {0, "\xFF\xD8\xFF"sv, "JPEG"},
    {0, "\x00\x00\x00\x0CjP  \r\n\x87\n"sv, "JPEG 2000"},
    {0, "\xFF\x4F\xFF\x51"sv, "JPEG 2000"},
    {0, "\xFF\x0A"sv, "JPEG XL"},
    {0, "\x00\x00\x00\x0CJXL \r\n\x87\n"sv, "JPEG XL"},
    {0, "II*\x00"sv, "TIFF"},
    {0, "MM\x00*"sv, "TIFF"},
    {8, "WEBP"sv, "WebP"},
    {0, "8BPS"sv, "Photoshop (PSD)"},
    {0, "#?RADIANCE"sv, "Radiance HDR"},
    {0, "#?RGBE"sv, "Radiance HDR"},
    {0, "\x00\x00\x01\x00"sv, "Windows icon (ICO)"},
    {0, "\x00\x00\x02\x00"sv, "Windows cursor (CUR)"},
    {0, "\x53\x80\xF6\x34"sv, "Softimage PIC"},
    {0, "qoif"sv, "QOI"},
    {0, "\x76\x2F\x31\x01"sv, "OpenEXR"},
    {4, "ftypavif"sv, "AVIF"},
    {4, "ftypheic"sv, "HEIF"},
    {4, "ftypmif1"sv, "HEIF"},
};

bool HasAt(const uint8_t* bytes, size_t size, size_t offset, std::string_view text) {
    return size >= offset + text.size() && memcmp(bytes + offset, text.data(), text.size()) == 0;
}

// PBM, PGM, PPM and PAM: "P1" to "P7" and a white-space character.
bool IsNetpbm(const uint8_t* bytes, size_t size) {
    if (size < 3 || bytes[0] != 'P' || bytes[1] < '1' || bytes[1] > '7') return false;
    return bytes[2] == ' ' || bytes[2] == '\t' || bytes[2] == '\r' || bytes[2] == '\n';
}

}  // namespace

ImageFormat FormatOf(const uint8_t* bytes, size_t size) {
    if (HasAt(bytes, size, 0, kPngSignature)) return ImageFormat::kPng;
    if (HasAt(bytes, size, 0, kBmpSignature)) return ImageFormat::kBmp;
    return ImageFormat::kOther;
}

const char* OtherFormatName(const uint8_t* bytes, size_t size) {
    for (const Signature& signature : kSignatures) {
        if (HasAt(bytes, size, signature.offset, signature.bytes)) return signature.name;
    }
    return IsNetpbm(bytes, size) ? "Netpbm (PBM, PGM or PPM)" : nullptr;
}

}  // namespace imaging

#include "imaging/image_decode.h"

#include <limits.h>

#include <string>
#include <utility>

#include "imaging/image_format.h"
#include "imaging/image_header.h"
#include "imaging/stb_image_setup.h"

namespace imaging {

namespace {

DecodeResult Damaged(const std::string& why) {
    DecodeResult result;
    result.status = DecodeStatus::kDamaged;
    result.why = why;
    return result;
}

DecodeResult TooLarge(int64_t width, int64_t height) {
    DecodeResult result;
    result.status = DecodeStatus::kTooLarge;
    result.width = width;
    result.height = height;
    return result;
}

DecodeResult NotPngOrBmp(const uint8_t* bytes, size_t size) {
    DecodeResult result;
    result.status = DecodeStatus::kNotPngOrBmp;
    const char* name = OtherFormatName(bytes, size);
    if (name != nullptr) result.format = name;
    return result;
}

// Reads the header of a PNG or BMP and checks it: the size inside the limits, and a BMP long
// enough for its rows. True when stb_image may decode the bytes; else false, with the refusal.
bool CheckHeader(ImageFormat format, const uint8_t* bytes, size_t size, DecodeResult* refusal) {
    ImageHeader header;
    std::string why;
    const bool read = format == ImageFormat::kPng ? ReadPngHeader(bytes, size, &header, &why)
                                                  : ReadBmpHeader(bytes, size, &header, &why);
    if (!read) {
        *refusal = Damaged(why);
        return false;
    }
    if (header.width <= 0 || header.height <= 0) {
        *refusal = Damaged("its header gives a size of " + std::to_string(header.width) + " x " +
                           std::to_string(header.height) + " pixels");
        return false;
    }
    if (!WithinImageLimits(header.width, header.height)) {
        *refusal = TooLarge(header.width, header.height);
        return false;
    }
    if (format == ImageFormat::kBmp && BmpFileBytesNeeded(header) > size) {
        *refusal = Damaged("truncated: it has " + std::to_string(size) + " bytes, and its rows need " +
                           std::to_string(BmpFileBytesNeeded(header)));
        return false;
    }
    return true;
}

}  // namespace

void FreePixels::operator()(uint8_t* pixels) const { stbi_image_free(pixels); }

bool WithinImageLimits(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
    return width * height <= kMaxImagePixels;
}

DecodeResult DecodeImage(const uint8_t* bytes, size_t size) {
    const ImageFormat format = FormatOf(bytes, size);
    if (format == ImageFormat::kOther) return NotPngOrBmp(bytes, size);
    if (size > static_cast<size_t>(INT_MAX)) return Damaged("it has more bytes than the decoder takes");
    DecodeResult result;
    if (!CheckHeader(format, bytes, size, &result)) return result;
    int width = 0;
    int height = 0;
    int fileChannels = 0;
    std::unique_ptr<uint8_t, FreePixels> pixels(
        stb_setup::LoadFromMemory(bytes, static_cast<int>(size), &width, &height, &fileChannels, kRgbaChannels));
    if (!pixels) return Damaged("");
    // The header said the same, but the pixels are only handed on within the limits.
    if (!WithinImageLimits(width, height)) return TooLarge(width, height);
    result.status = DecodeStatus::kDecoded;
    result.image.width = width;
    result.image.height = height;
    result.image.hasAlpha = stb_setup::HasAlpha(fileChannels);
    result.image.rgba = std::move(pixels);
    return result;
}

}  // namespace imaging

// Hands any bytes to the reference controller's image object as a table image file and checks
// what it makes of them: no crash and no read past a buffer (the sanitizers), and for every image
// it accepts, its size is the image's and its region covers exactly the opaque pixels (alpha at
// least half, or every pixel of an image without alpha), each once, inside the image.
//
// The pixels are decoded a second time here, from the same bytes in memory, to know which are
// opaque.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/image_decoder.h"
#include "controller/image_object.h"
#include "imaging/image_decode.h"

namespace {

using imaging::kRgbaChannels;

void Fail(const char* what) {
    fprintf(stderr, "image_fuzzer: %s\n", what);
    abort();
}

void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}

// The file the image object reads: one per process, rewritten for every input.
const std::string& ImagePath() {
    static const std::string path = [] {
        const char* folder =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp");
        return std::string(folder) + "/vorn-image-fuzzer-" + std::to_string(getpid()) + ".img";
    }();
    return path;
}

void WriteImageFile(const uint8_t* data, size_t size) {
    FILE* file = fopen(ImagePath().c_str(), "wb");
    Check(file != nullptr, "cannot write the image file");
    Check(fwrite(data, 1, size, file) == size || size == 0, "cannot write the image file");
    fclose(file);
}

// Which pixels of the image are opaque, row by row from the top; empty when it does not decode.
std::vector<uint8_t> OpaquePixels(const uint8_t* data, size_t size, int* width, int* height) {
    const imaging::DecodeResult decoded = imaging::DecodeImage(data, size);
    if (decoded.status != imaging::DecodeStatus::kDecoded) return {};
    const imaging::RgbaImage& image = decoded.image;
    *width = image.width;
    *height = image.height;
    const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    std::vector<uint8_t> opaque(count);
    for (size_t i = 0; i < count; ++i) {
        opaque[i] = !image.hasAlpha || image.rgba.get()[i * kRgbaChannels + 3] >= kOpaqueAlpha;
    }
    return opaque;
}

// The rectangles of a region, through GetRegionData as any host would read them.
std::vector<RECT> RectanglesOf(HRGN region) {
    const DWORD size = GetRegionData(region, 0, nullptr);
    Check(size >= sizeof(RGNDATAHEADER), "GetRegionData gives no size");
    std::vector<RECT> block((size + sizeof(RECT) - 1) / sizeof(RECT) + 1);
    RGNDATA* data = reinterpret_cast<RGNDATA*>(block.data());
    Check(GetRegionData(region, size, data) == size, "GetRegionData fails with the size it gave");
    const RECT* first = reinterpret_cast<const RECT*>(data->Buffer);
    return std::vector<RECT>(first, first + data->rdh.nCount);
}

// Every rectangle lies inside the image, and together they cover each opaque pixel once and no
// other pixel.
void CheckCoverage(const std::vector<RECT>& rectangles, const std::vector<uint8_t>& opaque, int width, int height) {
    std::vector<uint8_t> covered(opaque.size());
    for (const RECT& r : rectangles) {
        Check(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height, "a rectangle leaves the image");
        Check(r.left < r.right && r.top < r.bottom, "an empty rectangle");
        for (int32_t y = r.top; y < r.bottom; ++y) {
            for (int32_t x = r.left; x < r.right; ++x) {
                uint8_t& count = covered[static_cast<size_t>(y) * width + x];
                Check(count == 0, "two rectangles cover the same pixel");
                count = 1;
            }
        }
    }
    for (size_t i = 0; i < opaque.size(); ++i) {
        Check(covered[i] == opaque[i], opaque[i] ? "an opaque pixel is left out" : "a clear pixel is covered");
    }
}

bool AnyOpaque(const std::vector<uint8_t>& opaque) {
    for (uint8_t pixel : opaque) {
        if (pixel) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteImageFile(data, size);
    const char* name = ImagePath().c_str();
    CImageObject image;
    const VBOOL loaded = image.Load(nullptr, nullptr, name);
    HRGN region = image.CreateRegion(nullptr, name);
    if (!loaded) {
        Check(image.GetWidth() == 0 && image.GetHeight() == 0, "a refused image has a size");
        Check(region == nullptr, "a refused image has a region");
        return 0;
    }

    int width = 0;
    int height = 0;
    const std::vector<uint8_t> opaque = OpaquePixels(data, size, &width, &height);
    Check(!opaque.empty(), "accepted an image that does not decode");
    Check(image.GetWidth() == width && image.GetHeight() == height, "the size is not the image's");
    Check(imaging::WithinImageLimits(width, height), "accepted an image beyond the size limits");

    if (region == nullptr) {
        // No opaque pixel, or more rectangles than a region may have.
        DecodedImage decoded;
        Check(DecodeImageBytes(data, size, &decoded), "the file decodes once but not twice");
        Check(!AnyOpaque(opaque) || decoded.regionTooComplex, "no region although pixels are opaque");
        return 0;
    }
    CheckCoverage(RectanglesOf(region), opaque, width, height);
    DeleteObject(region);
    return 0;
}

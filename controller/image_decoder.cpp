#include "controller/image_decoder.h"

#include <string.h>

#include "controller/region_builder.h"
#include "controller/stb_image_setup.h"

namespace {

using stb_setup::kRgbaChannels;

struct Run {
    int32_t left;
    int32_t right;
};

bool WithinLimits(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
    return static_cast<int64_t>(width) * height <= kMaxImagePixels;
}

// The runs of opaque pixels of one row, left to right.
void FindRuns(const uint8_t* row, int32_t width, std::vector<Run>* runs) {
    runs->clear();
    int32_t x = 0;
    while (x < width) {
        while (x < width && row[x * kRgbaChannels + 3] < kOpaqueAlpha) ++x;
        if (x == width) break;
        const int32_t left = x;
        while (x < width && row[x * kRgbaChannels + 3] >= kOpaqueAlpha) ++x;
        runs->push_back(Run{left, x});
    }
}

bool SameRuns(const std::vector<Run>& first, const std::vector<Run>& second) {
    if (first.size() != second.size()) return false;
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i].left != second[i].left || first[i].right != second[i].right) return false;
    }
    return true;
}

}  // namespace

bool FindOpaqueRectangles(const uint8_t* rgba, int32_t width, int32_t height, bool hasAlpha,
                          std::vector<RECT>* rectangles) {
    rectangles->clear();
    if (width <= 0 || height <= 0) return true;
    if (!hasAlpha) {
        rectangles->push_back(RECT{0, 0, width, height});
        return true;
    }
    std::vector<Run> previous;
    std::vector<Run> runs;
    size_t bandStart = 0;
    for (int32_t y = 0; y < height; ++y) {
        FindRuns(rgba + static_cast<size_t>(y) * width * kRgbaChannels, width, &runs);
        if (!runs.empty() && SameRuns(runs, previous)) {
            for (size_t i = bandStart; i < rectangles->size(); ++i) (*rectangles)[i].bottom = y + 1;
            continue;
        }
        if (rectangles->size() + runs.size() > kMaxRegionRectangles) {
            rectangles->clear();
            return false;
        }
        bandStart = rectangles->size();
        for (const Run& run : runs) rectangles->push_back(RECT{run.left, y, run.right, y + 1});
        previous.swap(runs);
    }
    return true;
}

bool DecodeImageFile(const std::string& path, DecodedImage* image) {
    *image = DecodedImage();
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info(path.c_str(), &width, &height, &channels) || !WithinLimits(width, height)) return false;
    stb_setup::PixelBlock pixels(stb_setup::Load(path.c_str(), &width, &height, &channels));
    if (!pixels || !WithinLimits(width, height)) return false;
    const bool hasAlpha = stb_setup::HasAlpha(channels);
    image->width = width;
    image->height = height;
    image->regionTooComplex = !FindOpaqueRectangles(pixels.get(), width, height, hasAlpha, &image->opaque);
    return true;
}

HRGN CreateRegionFromRectangles(const std::vector<RECT>& rectangles) {
    return CreateRegionInChunks(rectangles.data(), rectangles.size());
}

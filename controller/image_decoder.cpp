/*
 * Decodes PNG or BMP bytes into a size and a list of opaque rectangles, and turns such a list into
 * a GDI region. A file is read whole and then takes the same path as bytes already in memory. Each
 * row is cut into runs of opaque pixels, and equal neighbouring rows are merged into one band of
 * rectangles.
 */
#include "controller/image_decoder.h"

#include "controller/region_builder.h"
#include "imaging/image_decode.h"
#include "imaging/image_file.h"

namespace {

using imaging::kRgbaChannels;

// Half-open: right is one past the last opaque pixel, as in a RECT.
struct Run {
    int32_t left;
    int32_t right;
};

// The runs of opaque pixels of one row, left to right.
void FindRuns(const uint8_t* row, int32_t width, std::vector<Run>* runs) {
    runs->clear();
    int32_t x = 0;
    while (x < width) {
        while (x < width && row[x * kRgbaChannels + 3] < kOpaqueAlpha) ++x;
        // The row ended in transparent pixels; going on would add an empty run at its right edge.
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
    // Index of the current band's first rectangle; the rectangles from here on grow together.
    size_t bandStart = 0;
    for (int32_t y = 0; y < height; ++y) {
        FindRuns(rgba + static_cast<size_t>(y) * width * kRgbaChannels, width, &runs);
        // An empty row ends a band. With run 2 to 5 in rows 0, 1 and 3 and nothing in row 2, the
        // result is {2,0,5,2} and {2,3,5,4}.
        if (!runs.empty() && SameRuns(runs, previous)) {
            for (size_t i = bandStart; i < rectangles->size(); ++i) (*rectangles)[i].bottom = y + 1;
            continue;
        }
        // Tested before adding, so exactly kMaxRegionRectangles still passes and a failure leaves
        // no partial list.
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

bool DecodeImageBytes(const uint8_t* bytes, size_t size, DecodedImage* image) {
    *image = DecodedImage();
    imaging::DecodeResult decoded = imaging::DecodeImage(bytes, size);
    if (decoded.status != imaging::DecodeStatus::kDecoded) return false;
    const imaging::RgbaImage& picture = decoded.image;
    image->width = picture.width;
    image->height = picture.height;
    // Too many rectangles is not a decoding failure: the image keeps its size, with an empty
    // opaque list and the flag set.
    image->regionTooComplex =
        !FindOpaqueRectangles(picture.rgba.get(), picture.width, picture.height, picture.hasAlpha, &image->opaque);
    return true;
}

bool DecodeImageFile(const std::string& path, DecodedImage* image) {
    *image = DecodedImage();
    const imaging::ImageFile file = imaging::ReadImageFile(path);
    if (file.status != imaging::FileStatus::kRead) return false;
    return DecodeImageBytes(file.bytes.data(), file.bytes.size(), image);
}

HRGN CreateRegionFromRectangles(const std::vector<RECT>& rectangles) {
    return CreateRegionInChunks(rectangles.data(), rectangles.size());
}

// The picture render writes, read pixel by pixel on a small table image whose opaque area is one
// rectangle: where the bounds, the region's outline and box, the legend and the background go,
// and what the scale and the kept transparency change.
#include "hostkit/session/region_picture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "hostkit/session/monitor_session.h"
#include "tests/support/hostkit/image_fixtures.h"
#include "tests/support/hostkit/temp_folder.h"

namespace {

using hostkit::session::RasterImage;

// A 12 x 8 image opaque in {2, 2, 10, 6}, with the bounds {0, 0, 12, 8} around it.
const int32_t kImageWidth = 12;
const int32_t kImageHeight = 8;
const RECT kOpaque = {2, 2, 10, 6};
// Three legend rows of the 5-pixel letters, 3 pixels apart, and a margin of 2.
const int32_t kLegendHeight = 3 * (5 + 3) + 2;

struct Rgba {
    int red;
    int green;
    int blue;
    int alpha;
    bool operator==(const Rgba& other) const {
        return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
    }
};

void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha << ")";
}

const Rgba kRed = {255, 0, 0, 255};
const Rgba kBlue = {0, 0, 255, 255};
const Rgba kGreen = {0, 200, 0, 255};
const Rgba kWhite = {255, 255, 255, 255};

Rgba At(const RasterImage& picture, int32_t x, int32_t y) {
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.Width()) + static_cast<size_t>(x)) * 4;
    const std::vector<uint8_t>& rgba = picture.Rgba();
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

class RegionPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Picture image(kImageWidth, kImageHeight);
        image.Fill(kOpaque, 255);
        ASSERT_TRUE(WritePng(folder.File("table.png"), image, 4));
        WriteTextFile(folder.File("monitor.ini"), "[monitor]\ntable = table.png\nlayers = 0\nbounds = 0,0,12,8\n");
        hostkit::session::SessionOptions options;
        options.configs = {folder.File("monitor.ini")};
        std::string error;
        ASSERT_TRUE(session.Open(options, &error)) << error;
    }

    RasterImage Draw(const hostkit::session::RegionPictureOptions& options) {
        RasterImage picture;
        std::string error;
        EXPECT_TRUE(hostkit::session::DrawRegionPicture(session, options, &picture, &error)) << error;
        return picture;
    }

    TempFolder folder;
    hostkit::session::MonitorSession session;
};

TEST_F(RegionPictureTest, DrawsTheBoundsRegionAndLegendOverWhite) {
    const RasterImage picture = Draw({});
    ASSERT_EQ(picture.Height(), kImageHeight + kLegendHeight);
    ASSERT_GE(picture.Width(), kImageWidth);
    // The bounds frame the whole image; the region's outline covers its box's frame.
    EXPECT_EQ(At(picture, 0, 0), kGreen);
    EXPECT_EQ(At(picture, kImageWidth - 1, kImageHeight - 1), kGreen);
    EXPECT_EQ(At(picture, 2, 2), kRed);
    EXPECT_EQ(At(picture, 9, 5), kRed);
    // Inside the outline the image's own pixel; outside region and bounds the white background.
    RasterImage image;
    std::string error;
    ASSERT_TRUE(image.Read(folder.File("table.png"), &error)) << error;
    EXPECT_EQ(At(picture, 5, 3), At(image, 5, 3));
    EXPECT_EQ(At(picture, 1, 1), kWhite);
    // The legend's swatches, one row each, in the order outline, box, bounds.
    EXPECT_EQ(At(picture, 2, kImageHeight + 2), kRed);
    EXPECT_EQ(At(picture, 2, kImageHeight + 2 + 8), kBlue);
    EXPECT_EQ(At(picture, 2, kImageHeight + 2 + 16), kGreen);
    EXPECT_EQ(At(picture, 0, kImageHeight), kWhite);
}

TEST_F(RegionPictureTest, KeptTransparencyLeavesTheImagesClearPixels) {
    const RasterImage picture = Draw({1, true});
    EXPECT_EQ(At(picture, 1, 1).alpha, 0);
    EXPECT_EQ(At(picture, 2, 2), kRed);
    // The legend has its background all the same.
    EXPECT_EQ(At(picture, 0, kImageHeight), kWhite);
}

TEST_F(RegionPictureTest, TheScaleMakesEachPixelASquare) {
    const RasterImage small = Draw({});
    const RasterImage large = Draw({3, false});
    ASSERT_EQ(large.Width(), small.Width() * 3);
    ASSERT_EQ(large.Height(), small.Height() * 3);
    for (int32_t y = 0; y < small.Height(); ++y) {
        for (int32_t x = 0; x < small.Width(); ++x) {
            ASSERT_EQ(At(large, x * 3 + 2, y * 3 + 1), At(small, x, y)) << x << ", " << y;
        }
    }
}

// An enlarged picture beyond the table image limits is refused with its size.
TEST_F(RegionPictureTest, APictureTooLargeIsRefused) {
    RasterImage picture;
    std::string error;
    EXPECT_FALSE(hostkit::session::DrawRegionPicture(session, {100000, false}, &picture, &error));
    EXPECT_EQ(error.rfind("the picture at scale 100000 would be ", 0), 0u) << error;
}

}  // namespace

// The decoder on bytes in memory: PNG and BMP pictures come out as RGBA rows from the top, any
// other format is named by its signature without being decoded, and headers that claim too many
// pixels, or more rows than the file holds, are refused before anything is allocated.
#include "imaging/image_decode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/hostkit/image_fixtures.h"
#include "tests/support/hostkit/temp_folder.h"

namespace {

using imaging::DecodeImage;
using imaging::DecodeResult;
using imaging::DecodeStatus;

DecodeResult Decode(const std::string& bytes) {
    return DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string Describe(const DecodeResult& result) {
    return "status " + std::to_string(static_cast<int>(result.status)) + ", format '" + result.format + "', " +
           std::to_string(result.width) + " x " + std::to_string(result.height) + ", why '" + result.why + "'";
}

// A PNG's signature and IHDR chunk (no data chunk) for an image of this size.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

std::string PngOf(const Picture& picture, int channels) {
    TempFolder folder;
    EXPECT_TRUE(WritePng(folder.File("p.png"), picture, channels));
    return ReadTextFile(folder.File("p.png"));
}

struct OtherFormat {
    const char* name;
    std::string bytes;
    // Empty when no format is known for the bytes.
    const char* format;
};

void PrintTo(const OtherFormat& other, std::ostream* out) { *out << other.name; }

// The first bytes of each format, followed by junk: none is a valid file, so a decoder that
// tried any of them would fail rather than name it.
const std::string kJunk = std::string(64, '\x5a');
const OtherFormat kOtherFormats[] = {
    {"Gif", std::string("GIF89a\x01\0\x01\0\x80\0\0", 13) + kJunk, "GIF"},
    {"Gif87", "GIF87a" + kJunk, "GIF"},
    {"Jpeg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + kJunk, "JPEG"},
    {"TiffLittleEndian", std::string("II*\0", 4) + kJunk, "TIFF"},
    {"TiffBigEndian", std::string("MM\0*", 4) + kJunk, "TIFF"},
    {"WebP", std::string("RIFF\x24\0\0\0WEBPVP8 ", 16) + kJunk, "WebP"},
    {"Psd", std::string("8BPS\0\x01", 6) + kJunk, "Photoshop (PSD)"},
    {"RadianceHdr", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n" + kJunk, "Radiance HDR"},
    {"Ppm", "P6\n2 2\n255\n" + kJunk, "Netpbm (PBM, PGM or PPM)"},
    {"Pgm", "P5 2 2 255 " + kJunk, "Netpbm (PBM, PGM or PPM)"},
    {"Ico", std::string("\0\0\1\0\1\0", 6) + kJunk, "Windows icon (ICO)"},
    {"Text", "[monitor]\ntitle = not a picture\n", ""},
    {"Empty", "", ""},
    {"AlmostPng", "\x89PNX\r\n\x1a\n" + kJunk, ""},
};

class OtherFormatTest : public ::testing::TestWithParam<OtherFormat> {};

TEST_P(OtherFormatTest, IsNamedAndNotDecoded) {
    const DecodeResult result = Decode(GetParam().bytes);
    EXPECT_EQ(result.status, DecodeStatus::kNotPngOrBmp) << Describe(result);
    EXPECT_EQ(result.format, GetParam().format);
    EXPECT_EQ(result.image.rgba, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, OtherFormatTest, ::testing::ValuesIn(kOtherFormats),
                         [](const ::testing::TestParamInfo<OtherFormat>& info) {
                             return std::string(info.param.name);
                         });

struct Refused {
    const char* name;
    std::string bytes;
    DecodeStatus status;
    // kTooLarge: the size reported; kDamaged: a word of the reason, or empty for the decoder's
    // own refusal.
    int64_t width;
    int64_t height;
    const char* why;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

const std::string kPngOfFour = PngOf(Picture(2, 2), 4);

const Refused kRefused[] = {
    // A top-down BMP's size is its height's magnitude, so that the limits see the rows it has.
    {"TopDownBmpPastThePixelLimit", BmpFile(BmpFields{4097, -4096, 32, 0}, ""), DecodeStatus::kTooLarge, 4097, 4096,
     nullptr},
    {"TopDownBmpTallerThanASide", BmpFile(BmpFields{1, -8193, 24, 0}, ""), DecodeStatus::kTooLarge, 1, 8193, nullptr},
    {"TopDownBmpOfTheMostNegativeHeight", BmpFile(BmpFields{4, INT32_MIN, 24, 0}, ""), DecodeStatus::kTooLarge, 4,
     int64_t(1) << 31, nullptr},
    {"BottomUpBmpPastThePixelLimit", BmpFile(BmpFields{4096, 4097, 32, 0}, ""), DecodeStatus::kTooLarge, 4096, 4097,
     nullptr},
    {"PngPastThePixelLimit", PngHeader(4097, 4096), DecodeStatus::kTooLarge, 4097, 4096, nullptr},
    {"PngWiderThanAnyDecoderTakes", PngHeader(0x80000000u, 1), DecodeStatus::kTooLarge, int64_t(1) << 31, 1, nullptr},
    // At the limit, but the 64 MiB of rows are missing: refused on the header, before stb_image
    // allocates them.
    {"TopDownBmpAtTheLimitInATinyFile", BmpFile(BmpFields{4096, -4096, 32, 0}, std::string(64, '\0')),
     DecodeStatus::kDamaged, 0, 0, "truncated: it has 118 bytes, and its rows need 67108918"},
    {"BmpOneByteShort", BmpFile(BmpFields{1, 2, 24, 0}, std::string(7, '\0')), DecodeStatus::kDamaged, 0, 0,
     "truncated"},
    {"BmpRunLengthCompressed", BmpFile(BmpFields{2, 2, 8, 1}, std::string(64, '\0')), DecodeStatus::kDamaged, 0, 0,
     "run-length"},
    {"BmpOfTwoBitsAPixel", BmpFile(BmpFields{2, 2, 2, 0}, std::string(64, '\0')), DecodeStatus::kDamaged, 0, 0,
     "2 bits a pixel"},
    {"BmpOfNoWidth", BmpFile(BmpFields{0, 2, 24, 0}, std::string(64, '\0')), DecodeStatus::kDamaged, 0, 0, "0 x 2"},
    {"BmpCutInItsHeader", std::string("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\2\0", 20), DecodeStatus::kDamaged, 0, 0,
     "ends inside its header"},
    {"PngSignatureAlone", std::string("\x89PNG\r\n\x1a\n", 8), DecodeStatus::kDamaged, 0, 0, "IHDR"},
    {"PngWithoutData", PngHeader(2, 2), DecodeStatus::kDamaged, 0, 0, ""},
    {"PngCutInHalf", kPngOfFour.substr(0, kPngOfFour.size() / 2), DecodeStatus::kDamaged, 0, 0, ""},
};

class RefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedTest, IsRefusedWithWhatIsWrong) {
    const Refused& refused = GetParam();
    const DecodeResult result = Decode(refused.bytes);
    ASSERT_EQ(result.status, refused.status) << Describe(result);
    EXPECT_EQ(result.image.rgba, nullptr);
    if (refused.status == DecodeStatus::kTooLarge) {
        EXPECT_EQ(result.width, refused.width);
        EXPECT_EQ(result.height, refused.height);
    } else if (*refused.why == '\0') {
        EXPECT_EQ(result.why, "");
    } else {
        EXPECT_NE(result.why.find(refused.why), std::string::npos) << result.why;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedTest, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// The pixel at (x, y) of a decoded picture as {red, green, blue, alpha}.
std::vector<uint8_t> PixelAt(const imaging::RgbaImage& image, int32_t x, int32_t y) {
    const uint8_t* pixel = image.rgba.get() + (static_cast<size_t>(y) * image.width + x) * imaging::kRgbaChannels;
    return std::vector<uint8_t>(pixel, pixel + imaging::kRgbaChannels);
}

// Rows of a 2 x 3 24-bit picture, blue, green, red per pixel and each row padded to 8 bytes: a red
// row, a green row and a blue row, in the order given.
std::string Rows(const std::vector<std::string>& rows) {
    std::string bytes;
    for (const std::string& row : rows) bytes += row + row + std::string(2, '\0');
    return bytes;
}
const std::string kRed("\0\0\xff", 3);
const std::string kGreen("\0\xff\0", 3);
const std::string kBlue("\xff\0\0", 3);

TEST(ImageDecodeTest, ATopDownBmpDecodesWithItsFirstRowAtTheTop) {
    const std::vector<std::vector<uint8_t>> expected = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    // The same picture stored both ways: rows from the top under a negative height, from the
    // bottom under a positive one.
    const std::string topDown = BmpFile(BmpFields{2, -3, 24, 0}, Rows({kRed, kGreen, kBlue}));
    const std::string bottomUp = BmpFile(BmpFields{2, 3, 24, 0}, Rows({kBlue, kGreen, kRed}));
    for (const std::string& bytes : {topDown, bottomUp}) {
        const DecodeResult result = Decode(bytes);
        ASSERT_EQ(result.status, DecodeStatus::kDecoded) << Describe(result);
        EXPECT_EQ(result.image.width, 2);
        EXPECT_EQ(result.image.height, 3);
        EXPECT_FALSE(result.image.hasAlpha);
        for (int32_t y = 0; y < 3; ++y) {
            for (int32_t x = 0; x < 2; ++x) EXPECT_EQ(PixelAt(result.image, x, y), expected[y]) << x << ", " << y;
        }
    }
}

TEST(ImageDecodeTest, ATopDownPictureAtTheSideLimitDecodes) {
    const DecodeResult result = Decode(BmpFile(BmpFields{8192, -2, 24, 0}, std::string(8192 * 3 * 2, '\x40')));
    ASSERT_EQ(result.status, DecodeStatus::kDecoded) << Describe(result);
    EXPECT_EQ(result.image.width, 8192);
    EXPECT_EQ(result.image.height, 2);
    EXPECT_EQ(PixelAt(result.image, 8191, 1), (std::vector<uint8_t>{0x40, 0x40, 0x40, 255}));
}

struct PngCase {
    const char* name;
    int channels;
    bool hasAlpha;
};

void PrintTo(const PngCase& png, std::ostream* out) { *out << png.name; }

class PngTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngTest, DecodesToTheWrittenPixels) {
    Picture picture(5, 3);
    picture.Fill(RECT{1, 0, 4, 2}, 200);
    const DecodeResult result = Decode(PngOf(picture, GetParam().channels));
    ASSERT_EQ(result.status, DecodeStatus::kDecoded) << Describe(result);
    EXPECT_EQ(result.image.width, 5);
    EXPECT_EQ(result.image.height, 3);
    EXPECT_EQ(result.image.hasAlpha, GetParam().hasAlpha);
    if (GetParam().channels != 4) return;
    const std::vector<uint8_t> pixels(result.image.rgba.get(), result.image.rgba.get() + picture.rgba.size());
    EXPECT_EQ(pixels, picture.rgba);
}

INSTANTIATE_TEST_SUITE_P(Channels, PngTest,
                         ::testing::Values(PngCase{"Rgba", 4, true}, PngCase{"Rgb", 3, false},
                                           PngCase{"GreyAlpha", 2, true}),
                         [](const ::testing::TestParamInfo<PngCase>& info) { return std::string(info.param.name); });

}  // namespace

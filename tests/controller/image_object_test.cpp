// The reference controller's image object on real files: sizes and regions of PNG and BMP
// images with known opaque areas, names that the name rule refuses before any file call, and
// files that are no picture, reached through the controller library's export as the plug-in
// reaches it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controller/kestrane_testing.h"
#include "hostkit/objects/module_paths.h"
#include "tests/support/hostkit/hostile_files.h"
#include "tests/support/hostkit/image_fixtures.h"
#include "tests/support/hostkit/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const int32_t kWidth = 24;
const int32_t kHeight = 16;

// Opaque (alpha 255) A, opaque at the threshold (alpha 128) B, just too transparent C (alpha 127)
// and one lone pixel (alpha 200); the rest is transparent.
Picture KnownPicture() {
    Picture picture(kWidth, kHeight);
    // Right and bottom edges are exclusive, so A covers columns 2 to 9 and rows 3 to 8.
    picture.Fill(RECT{2, 3, 10, 9}, 255);
    picture.Fill(RECT{14, 3, 20, 9}, 128);
    // C reaches down to row 13, below A and B. If alpha 127 counted as opaque, the region's bottom
    // would be 14 instead of the expected 9.
    picture.Fill(RECT{2, 11, 20, 14}, 127);
    picture.Fill(RECT{22, 0, 23, 1}, 200);
    return picture;
}

class ImageObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        library = LoadLibraryA(hostkit::objects::ControllerPath().c_str());
        ASSERT_NE(library, nullptr);
        auto getController = reinterpret_cast<GetObjectControllerFn>(
            reinterpret_cast<void*>(GetProcAddress(library, "GetObjectController")));
        setFolder = reinterpret_cast<KestraneSetImageFolderFn>(
            reinterpret_cast<void*>(GetProcAddress(library, "KestraneSetImageFolder")));
        defineImage = reinterpret_cast<KestraneDefineImageFn>(
            reinterpret_cast<void*>(GetProcAddress(library, "KestraneDefineImage")));
        clearImages = reinterpret_cast<KestraneClearImagesFn>(
            reinterpret_cast<void*>(GetProcAddress(library, "KestraneClearImages")));
        confineImages = reinterpret_cast<KestraneConfineImagesFn>(
            reinterpret_cast<void*>(GetProcAddress(library, "KestraneConfineImages")));
        ASSERT_NE(getController, nullptr);
        ASSERT_NE(setFolder, nullptr);
        ASSERT_NE(confineImages, nullptr);
        ASSERT_NE(defineImage, nullptr);
        ASSERT_NE(clearImages, nullptr);
        controller = getController();
        ASSERT_NE(controller, nullptr);
        image = controller->CreateObject(VORN_TYPE_IMAGE, 1);
        ASSERT_NE(image, nullptr);
    }

    void TearDown() override {
        if (image != nullptr) controller->DestroyObject(image, VORN_TYPE_IMAGE);
        if (setFolder != nullptr) setFolder(nullptr);
        if (confineImages != nullptr) confineImages(0);
        if (clearImages != nullptr) clearImages();
        if (library != nullptr) FreeLibrary(library);
    }

    // Loads the file and returns its region (owned by the caller), checking the size on the way.
    HRGN LoadAndRegion(const std::string& path, int32_t width, int32_t height) {
        // These are EXPECT checks because the function returns a value, and GoogleTest's ASSERT
        // macros can only be used in functions returning void.
        EXPECT_TRUE(image->Load(nullptr, nullptr, path.c_str())) << path;
        EXPECT_EQ(image->GetWidth(), width) << path;
        EXPECT_EQ(image->GetHeight(), height) << path;
        return image->CreateRegion(nullptr, path.c_str());
    }

    TempFolder folder;
    HMODULE library = nullptr;
    IObjectController* controller = nullptr;
    IImageObject* image = nullptr;
    KestraneSetImageFolderFn setFolder = nullptr;
    KestraneDefineImageFn defineImage = nullptr;
    KestraneClearImagesFn clearImages = nullptr;
    KestraneConfineImagesFn confineImages = nullptr;
};

// Loads a good image, then `name`, which must give no size and no region: a failed load is seen
// to reset the size.
void ExpectNothingFor(IImageObject* image, const std::string& good, const std::string& name) {
    ASSERT_TRUE(image->Load(nullptr, nullptr, good.c_str()));
    EXPECT_FALSE(image->Load(nullptr, nullptr, name.c_str())) << name;
    EXPECT_EQ(image->GetWidth(), 0) << name;
    EXPECT_EQ(image->GetHeight(), 0) << name;
    EXPECT_EQ(image->CreateRegion(nullptr, name.c_str()), nullptr) << name;
}

// Works for KnownPicture only, since the bounds below are that picture's. It does not delete the
// region.
void ExpectRegionIsOpaquePixels(HRGN region, const Picture& picture, const std::string& what) {
    // A fatal failure leaves only this function, so callers test for null again before they use or
    // delete the region.
    ASSERT_NE(region, nullptr) << what;
    // Mismatches are counted so that a bad region gives one failure, not up to 24 * 16 = 384.
    int wrong = 0;
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            const bool opaque = picture.AlphaAt(x, y) >= 128;
            if ((PtInRegion(region, x, y) != 0) != opaque) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << what << ": pixels whose membership is wrong";
    RECT box;
    // More than one rectangle makes a region complex. Of its bounds, left 2 comes from A, bottom 9
    // from A and B, and top 0 and right 23 from the lone pixel at (22, 0).
    EXPECT_EQ(GetRgnBox(region, &box), COMPLEXREGION) << what;
    EXPECT_EQ(box.left, 2) << what;
    EXPECT_EQ(box.top, 0) << what;
    EXPECT_EQ(box.right, 23) << what;
    EXPECT_EQ(box.bottom, 9) << what;
}

// One way of storing alpha: 4 channels are colour with alpha, 2 are grey with alpha. The file's
// extension goes with the png flag, which selects the writer.
struct AlphaFormat {
    const char* name;
    const char* file;
    bool png;
    int channels;
};

// Printed by name: GoogleTest would otherwise dump the struct's bytes, padding included.
void PrintTo(const AlphaFormat& format, std::ostream* out) { *out << format.name; }

class ImageWithAlpha : public ImageObjectTest, public ::testing::WithParamInterface<AlphaFormat> {};

TEST_P(ImageWithAlpha, RegionHoldsThePixelsWithAlphaOfAtLeastHalf) {
    const AlphaFormat& format = GetParam();
    const std::string path = folder.File(format.file);
    const Picture picture = KnownPicture();
    ASSERT_TRUE(format.png ? WritePng(path, picture, format.channels) : WriteBmp(path, picture, format.channels));
    HRGN region = LoadAndRegion(path, kWidth, kHeight);
    ExpectRegionIsOpaquePixels(region, picture, format.name);
    // Row runs, rows with the same runs sharing rectangles: the lone pixel's band and one band of
    // A and B side by side.
    if (region != nullptr) {
        // Called without a buffer, GetRegionData returns the number of bytes it needs.
        DWORD size = GetRegionData(region, 0, nullptr);
        // A vector of RECT gives storage aligned for RGNDATA, and the + 1 rounds the division up.
        // Three rectangles of 16 bytes after a 32-byte header make 80 bytes, so the block holds 6
        // elements, or 96 bytes.
        std::vector<RECT> block(size / sizeof(RECT) + 1);
        ASSERT_NE(GetRegionData(region, size, reinterpret_cast<RGNDATA*>(block.data())), 0u);
        EXPECT_EQ(reinterpret_cast<RGNDATA*>(block.data())->rdh.nCount, 3u) << format.name;
        DeleteObject(region);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageWithAlpha,
                         ::testing::Values(AlphaFormat{"PngRgba", "known.png", true, 4},
                                           AlphaFormat{"PngGreyAlpha", "grey.png", true, 2},
                                           AlphaFormat{"Bmp32WithAlpha", "known.bmp", false, 4}),
                         [](const ::testing::TestParamInfo<AlphaFormat>& info) {
                             // The name becomes the last part of the test's name, so it must be
                             // unique within the suite and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

struct OpaqueFormat {
    const char* name;
    const char* file;
    bool png;
};

void PrintTo(const OpaqueFormat& format, std::ostream* out) { *out << format.name; }

class ImageWithoutAlpha : public ImageObjectTest, public ::testing::WithParamInterface<OpaqueFormat> {};

// The source is the same partly transparent picture, but 3 channels leave no room for alpha. The
// region must therefore be a single rectangle over the full 24 by 16 pixels.
TEST_P(ImageWithoutAlpha, IsWhollyOpaque) {
    const std::string path = folder.File(GetParam().file);
    const Picture picture = KnownPicture();
    ASSERT_TRUE(GetParam().png ? WritePng(path, picture, 3) : WriteBmp(path, picture, 3));
    HRGN region = LoadAndRegion(path, kWidth, kHeight);
    ASSERT_NE(region, nullptr);
    RECT box;
    EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, kWidth);
    EXPECT_EQ(box.bottom, kHeight);
    DeleteObject(region);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageWithoutAlpha,
                         ::testing::Values(OpaqueFormat{"PngRgb", "rgb.png", true},
                                           OpaqueFormat{"Bmp24", "rgb.bmp", false}),
                         [](const ::testing::TestParamInfo<OpaqueFormat>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ImageObjectTest, AWhollyTransparentImageHasItsSizeButNoRegion) {
    const std::string path = folder.File("clear.png");
    // No area is filled, so no pixel reaches the threshold. The load itself must still succeed and
    // report 5 by 7; only the region is null.
    ASSERT_TRUE(WritePng(path, Picture(5, 7), 4));
    EXPECT_EQ(LoadAndRegion(path, 5, 7), nullptr);
}

TEST_F(ImageObjectTest, ANameThatCannotBeDecodedGivesNoSizeAndNoRegion) {
    WriteTextFile(folder.File("text.png"), "[monitor]\ntitle = not a picture\n");
    WriteTextFile(folder.File("cut.png"), "\x89PNG\r\n\x1a\n");
    ASSERT_TRUE(WritePng(folder.File("good.png"), KnownPicture(), 4));
    for (const std::string& name :
         {folder.File("absent.png"), folder.File("text.png"), folder.File("cut.png"), folder.Path(), std::string()}) {
        ExpectNothingFor(image, folder.File("good.png"), name);
    }
}

#ifdef _WIN32
// Devices and streams on Windows: nothing is written under these names there.
const bool kRefusedNamesArePlainFiles = false;
#else
const bool kRefusedNamesArePlainFiles = true;
#endif

// Names that could reach a network share, a device or a stream, or that the monitor may have
// cut. Natively most are plain file names, and a good picture is written under each first, so
// that only the rule stands between the name and a picture.
TEST_F(ImageObjectTest, NamesTheRuleRefusesGiveNoSizeAndNoRegion) {
    ASSERT_TRUE(WritePng(folder.File("good.png"), KnownPicture(), 4));
    setFolder(folder.Path().c_str());
    const std::string longest = std::string(251, 'a') + ".png";
    ASSERT_EQ(longest.size(), 255u);
    for (const std::string& name : {std::string("\\\\host\\share\\t.png"), std::string("//host/share/t.png"),
                                    std::string("COM1"), std::string("con.png"), std::string("t.png:s"), longest}) {
        if (kRefusedNamesArePlainFiles) WritePng(folder.File(name), KnownPicture(), 4);
        ExpectNothingFor(image, folder.File("good.png"), name);
    }
}

TEST_F(ImageObjectTest, ConfinedImagesStayInsideTheImageFolder) {
    fs::create_directory(folder.File("images"));
    const std::string inside = (fs::path(folder.File("images")) / "table.png").string();
    ASSERT_TRUE(WritePng(inside, Picture(3, 4), 3));
    ASSERT_TRUE(WritePng(folder.File("x.png"), Picture(5, 6), 3));
    setFolder(folder.File("images").c_str());
    // Before confinement, each name loads.
    for (const std::string& name : {std::string("table.png"), inside, std::string("../x.png"), folder.File("x.png")}) {
        EXPECT_TRUE(image->Load(nullptr, nullptr, name.c_str())) << name;
    }
    confineImages(1);
    for (const std::string& name : {inside, std::string("../x.png"), folder.File("x.png")}) {
        ExpectNothingFor(image, "table.png", name);
    }
    EXPECT_TRUE(image->Load(nullptr, nullptr, "table.png"));
    EXPECT_EQ(image->GetWidth(), 3);
    HRGN region = image->CreateRegion(nullptr, "table.png");
    EXPECT_NE(region, nullptr);
    if (region != nullptr) DeleteObject(region);
}

TEST_F(ImageObjectTest, AFifoAsTheTableImageGivesNoSizeWithoutWaitingForAWriter) {
    ASSERT_TRUE(WritePng(folder.File("good.png"), KnownPicture(), 4));
    std::string why;
    if (!MakeFifo(folder.File("t.png"), &why)) GTEST_SKIP() << why;
    ExpectNothingFor(image, folder.File("good.png"), folder.File("t.png"));
}

// The region is made from the image decoded by Load: the file is not opened again.
TEST_F(ImageObjectTest, CreateRegionOfTheLoadedNameNeedsNoFile) {
    const std::string path = folder.File("known.png");
    ASSERT_TRUE(WritePng(path, KnownPicture(), 4));
    ASSERT_TRUE(image->Load(nullptr, nullptr, path.c_str()));
    ASSERT_TRUE(fs::remove(path));
    HRGN region = image->CreateRegion(nullptr, path.c_str());
    ExpectRegionIsOpaquePixels(region, KnownPicture(), "region after the file was removed");
    if (region != nullptr) DeleteObject(region);
}

// A BMP whose rows run from the top (a negative height) loads at its size, its top row at the top.
TEST_F(ImageObjectTest, ATopDownBmpLoadsTheRightWayUp) {
    // 2 x 3 pixels of blue, green, red, alpha: the top row opaque, the others clear.
    const std::string opaqueRow("\x10\x20\x30\xff\x10\x20\x30\xff", 8);
    const std::string clearRow(8, '\0');
    const std::string path = folder.File("top-down.bmp");
    WriteTextFile(path, BmpFile(BmpFields{2, -3, 32, 0}, opaqueRow + clearRow + clearRow));
    HRGN region = LoadAndRegion(path, 2, 3);
    ASSERT_NE(region, nullptr);
    RECT box;
    EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 2);
    EXPECT_EQ(box.bottom, 1);
    DeleteObject(region);
}

TEST_F(ImageObjectTest, RelativeNamesResolveAgainstTheFolderTheHostSets) {
    fs::create_directory(folder.File("images"));
    // Three channels make these images opaque, so each has a region. Their sizes differ, which
    // lets the width tell which file was loaded.
    ASSERT_TRUE(WritePng(folder.File("table.png"), Picture(3, 4), 3));
    ASSERT_TRUE(WritePng((fs::path(folder.File("images")) / "wide.png").string(), Picture(9, 2), 3));
    EXPECT_FALSE(image->Load(nullptr, nullptr, "table.png"));  // no folder set: the current one
    setFolder(folder.Path().c_str());
    // Both kinds of slash must lead to the same file in the subfolder.
    for (const char* name : {"table.png", "images/wide.png", "images\\wide.png"}) {
        EXPECT_TRUE(image->Load(nullptr, nullptr, name)) << name;
        HRGN region = image->CreateRegion(nullptr, name);
        EXPECT_NE(region, nullptr) << name;
        if (region != nullptr) DeleteObject(region);
    }
    // The last name loaded was wide.png, 9 pixels wide; table.png would give 3.
    EXPECT_EQ(image->GetWidth(), 9);
    // An absolute name does not depend on the folder.
    setFolder(folder.File("images").c_str());
    // The folder set now holds no table.png, so a width of 3 shows that the full path was used.
    EXPECT_TRUE(image->Load(nullptr, nullptr, folder.File("table.png").c_str()));
    EXPECT_EQ(image->GetWidth(), 3);
}

TEST_F(ImageObjectTest, ADefinedImageTakesPrecedenceOverAFile) {
    const std::string path = folder.File("known.png");
    ASSERT_TRUE(WritePng(path, KnownPicture(), 4));
    const RECT defined = {1, 1, 4, 5};
    // The definition uses the very path of the real file but another size, 50 by 60 against 24 by
    // 16, so the result shows which of the two was taken.
    defineImage(path.c_str(), 50, 60, &defined);
    HRGN region = LoadAndRegion(path, 50, 60);
    ASSERT_NE(region, nullptr);
    RECT box;
    GetRgnBox(region, &box);
    EXPECT_EQ(box.right, 4);
    EXPECT_EQ(box.bottom, 5);
    DeleteObject(region);
    // The same image object is loaded again, and now reaches the file that the definition had
    // hidden.
    clearImages();
    region = LoadAndRegion(path, kWidth, kHeight);
    ExpectRegionIsOpaquePixels(region, KnownPicture(), "after the definitions are cleared");
    if (region != nullptr) DeleteObject(region);
}

TEST_F(ImageObjectTest, CreateRegionOfAnotherNameDecodesThatFile) {
    ASSERT_TRUE(WritePng(folder.File("small.png"), Picture(2, 2), 3));
    ASSERT_TRUE(WritePng(folder.File("known.png"), KnownPicture(), 4));
    ASSERT_TRUE(image->Load(nullptr, nullptr, folder.File("small.png").c_str()));
    // The image has loaded small.png, yet the region must follow the name passed here. A 2 by 2
    // region would show that the loaded picture was used instead.
    HRGN region = image->CreateRegion(nullptr, folder.File("known.png").c_str());
    ExpectRegionIsOpaquePixels(region, KnownPicture(), "region of the other file");
    if (region != nullptr) DeleteObject(region);
    EXPECT_EQ(image->GetWidth(), 2);  // the size stays the loaded image's
}

}  // namespace

// The image-file reader on hostile files that a configuration could name as its table image:
// each is refused for what it is, without blocking on it or reading it, and regular files up to
// the cap are read whole.
#include "imaging/image_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/hostkit/hostile_files.h"
#include "tests/support/hostkit/image_fixtures.h"
#include "tests/support/hostkit/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using imaging::FileStatus;
using imaging::kMaxImageFileBytes;
using imaging::ReadImageFile;

const uint64_t kFourGigabytes = static_cast<uint64_t>(4) << 30;

struct HostileFile {
    const char* name;
    // Makes the file in the folder and gives its path; false, with the reason, where it cannot be
    // made on this system (the case is skipped).
    std::function<bool(const TempFolder&, std::string*, std::string*)> make;
    FileStatus status;
    // kNotRegular: what the reader says it is; kTooLarge: the size it reports.
    const char* what;
    uint64_t size;
};

void PrintTo(const HostileFile& file, std::ostream* out) { *out << file.name; }

bool Sparse(const TempFolder& folder, uint64_t size, std::string* path, std::string* why) {
    *path = folder.File("sparse.png");
    return MakeSparseFile(*path, size, why);
}

const HostileFile kHostileFiles[] = {
    {"Fifo",
     [](const TempFolder& folder, std::string* path, std::string* why) {
         *path = folder.File("t.png");
         return MakeFifo(*path, why);
     },
     FileStatus::kNotRegular, "a FIFO", 0},
    {"Folder",
     [](const TempFolder& folder, std::string* path, std::string*) {
         *path = folder.File("folder.png");
         return fs::create_directory(*path);
     },
     FileStatus::kNotRegular, "a folder", 0},
    {"NullDevice",
     [](const TempFolder&, std::string* path, std::string*) {
         *path = NullDevicePath();
         return true;
     },
     FileStatus::kNotRegular, "a character device", 0},
    {"Missing",
     [](const TempFolder& folder, std::string* path, std::string*) {
         *path = folder.File("absent.png");
         return true;
     },
     FileStatus::kMissing, nullptr, 0},
    {"InAMissingFolder",
     [](const TempFolder& folder, std::string* path, std::string*) {
         *path = folder.File("absent/t.png");
         return true;
     },
     FileStatus::kMissing, nullptr, 0},
    // The size reported is the file's own, not the cap and one byte that a read would have
    // stopped at: the file was refused before any of it was read.
    {"SparseFourGigabytes",
     [](const TempFolder& folder, std::string* path, std::string* why) {
         return Sparse(folder, kFourGigabytes, path, why);
     },
     FileStatus::kTooLarge, nullptr, kFourGigabytes},
    {"OneBytePastTheCap",
     [](const TempFolder& folder, std::string* path, std::string* why) {
         return Sparse(folder, kMaxImageFileBytes + 1, path, why);
     },
     FileStatus::kTooLarge, nullptr, kMaxImageFileBytes + 1},
};

class HostileFileTest : public ::testing::TestWithParam<HostileFile> {
protected:
    TempFolder folder;
};

TEST_P(HostileFileTest, IsRefusedForWhatItIs) {
    const HostileFile& hostile = GetParam();
    std::string path;
    std::string why;
    if (!hostile.make(folder, &path, &why)) GTEST_SKIP() << "cannot make the file here: " << why;
    const imaging::ImageFile file = ReadImageFile(path);
    EXPECT_EQ(file.status, hostile.status) << path;
    EXPECT_TRUE(file.bytes.empty()) << path;
    if (hostile.what != nullptr) {
        EXPECT_EQ(file.what, hostile.what) << path;
    }
    if (hostile.status == FileStatus::kTooLarge) {
        EXPECT_EQ(file.size, hostile.size) << path;
    }
    if (hostile.status == FileStatus::kMissing) {
        EXPECT_FALSE(file.what.empty()) << "the system's reason";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(kHostileFiles),
                         [](const ::testing::TestParamInfo<HostileFile>& info) {
                             return std::string(info.param.name);
                         });

// The cap is there for the largest file a table image needs: a 32-bit BMP of the most pixels.
TEST(ImageFileTest, TheLargestPictureAsA32BitBmpIsReadAndDecoded) {
    TempFolder folder;
    const int32_t side = 4096;
    const std::string pixels(static_cast<size_t>(side) * side * 4, '\x7f');
    WriteTextFile(folder.File("large.bmp"), BmpFile(BmpFields{side, -side, 32, 0}, pixels));
    const imaging::ImageFile file = ReadImageFile(folder.File("large.bmp"));
    ASSERT_EQ(file.status, FileStatus::kRead) << file.what;
    const imaging::DecodeResult decoded = imaging::DecodeImage(file.bytes.data(), file.bytes.size());
    ASSERT_EQ(decoded.status, imaging::DecodeStatus::kDecoded) << decoded.why;
    EXPECT_EQ(decoded.image.width, side);
    EXPECT_EQ(decoded.image.height, side);
}

TEST(ImageFileTest, ARegularFileIsReadWhole) {
    TempFolder folder;
    const std::string contents("BM\0\x01\x02 any bytes\xFF", 16);
    for (const std::string& bytes : {contents, std::string()}) {
        WriteTextFile(folder.File("t.bmp"), bytes);
        const imaging::ImageFile file = ReadImageFile(folder.File("t.bmp"));
        ASSERT_EQ(file.status, FileStatus::kRead) << file.what;
        EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), bytes);
    }
}

TEST(ImageFileTest, AFileOfExactlyTheCapIsRead) {
    TempFolder folder;
    std::string path;
    std::string why;
    if (!Sparse(folder, kMaxImageFileBytes, &path, &why)) GTEST_SKIP() << "cannot make the file here: " << why;
    const imaging::ImageFile file = ReadImageFile(path);
    ASSERT_EQ(file.status, FileStatus::kRead) << file.what;
    EXPECT_EQ(file.bytes.size(), kMaxImageFileBytes);
}

}  // namespace

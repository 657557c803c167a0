// Reads a whole table image file into memory: opened once, refused unless it is a regular file
// of at most kMaxImageFileBytes (checked before reading), then read from the same handle. The
// controller and the reference host both read images this way, so that a FIFO, a device, a
// folder or a huge (or sparse) file named as the table image never blocks or exhausts them.
#pragma once

#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include "imaging/image_decode.h"

namespace imaging {

// Room for what a BMP file holds besides its pixels: headers, bit masks, a palette, a colour profile.
const uint64_t kImageFileHeaderRoom = 64 * 1024;
// The largest image file read: a 32-bit BMP of the most pixels taken (4096 x 4096 x 4 bytes,
// 64 MiB) and its headers: 67,174,400 bytes. An 8-bit PNG of that many pixels fits too, even
// one that does not compress; a 16-bit one fits only when it compresses.
const uint64_t kMaxImageFileBytes = static_cast<uint64_t>(kMaxImagePixels) * kRgbaChannels + kImageFileHeaderRoom;

enum class FileStatus { kRead, kMissing, kNotRegular, kTooLarge, kUnreadable };

struct ImageFile {
    FileStatus status = FileStatus::kUnreadable;
    // kRead: the file's bytes.
    std::vector<uint8_t> bytes;
    // kNotRegular: what the name is instead, as "a folder", "a FIFO", "a character device"...;
    // kUnreadable and kMissing: the system's reason.
    std::string what;
    // kTooLarge: the file's size in bytes.
    uint64_t size = 0;
};

// Reads the file at `path` as the opening comment says. A missing file, or a path through a
// missing folder, is kMissing.
ImageFile ReadImageFile(const std::string& path);

// For the POSIX and the Windows reader (image_file_posix.cpp, image_file_windows.cpp): a failed
// read, a file past the cap, and the read itself. ReadToEnd reads into a buffer of the size the
// open file gave and one byte more, grown only when the file has grown since, and refuses a file
// that grows past the cap. `readSome` fills up to `room` bytes at `into` and answers how many
// (0 at the end), or -1 with /*out*/ *why on failure.
ImageFile FailedRead(FileStatus status, const std::string& what);
ImageFile TooLargeFile(uint64_t size);
using ReadSome = std::function<int64_t(uint8_t* into, size_t room, std::string* why)>;
ImageFile ReadToEnd(uint64_t expected, const ReadSome& readSome);

}  // namespace imaging

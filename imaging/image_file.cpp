#include "imaging/image_file.h"

namespace imaging {

namespace {

// How much the buffer grows when the file has grown since it was opened.
const uint64_t kGrowth = 1 << 20;

}  // namespace

ImageFile FailedRead(FileStatus status, const std::string& what) {
    ImageFile file;
    file.status = status;
    file.what = what;
    return file;
}

ImageFile TooLargeFile(uint64_t size) {
    ImageFile file;
    file.status = FileStatus::kTooLarge;
    file.size = size;
    return file;
}

ImageFile ReadToEnd(uint64_t expected, const ReadSome& readSome) {
    ImageFile file;
    file.bytes.resize(static_cast<size_t>(expected) + 1);
    size_t have = 0;
    for (;;) {
        if (have == file.bytes.size()) {
            if (have > kMaxImageFileBytes) return TooLargeFile(have);
            const uint64_t grown = static_cast<uint64_t>(have) + kGrowth;
            file.bytes.resize(static_cast<size_t>(grown < kMaxImageFileBytes ? grown : kMaxImageFileBytes + 1));
        }
        std::string why;
        const int64_t got = readSome(file.bytes.data() + have, file.bytes.size() - have, &why);
        if (got < 0) return FailedRead(FileStatus::kUnreadable, why);
        if (got == 0) break;
        have += static_cast<size_t>(got);
    }
    file.bytes.resize(have);
    file.status = FileStatus::kRead;
    return file;
}

}  // namespace imaging

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "imaging/image_file.h"

namespace imaging {

namespace {

// The most read at once; a file is read in as many calls as it takes.
const size_t kReadChunk = 1 << 20;

// What a file that is not regular is, for the message.
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

ImageFile Failed(FileStatus status, const std::string& what) {
    ImageFile file;
    file.status = status;
    file.what = what;
    return file;
}

ImageFile TooLarge(uint64_t size) {
    ImageFile file;
    file.status = FileStatus::kTooLarge;
    file.size = size;
    return file;
}

// Closes the descriptor when the read is over, whichever way it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Reads to the end of the file into a buffer of the size fstat gave and one byte more, grown only
// when the file has grown since; a file that grows past the cap is refused.
ImageFile ReadAll(int fd, uint64_t expected) {
    ImageFile file;
    file.bytes.resize(static_cast<size_t>(expected) + 1);
    size_t have = 0;
    for (;;) {
        if (have == file.bytes.size()) {
            if (have > kMaxImageFileBytes) return TooLarge(have);
            const uint64_t grown = static_cast<uint64_t>(have) + kReadChunk;
            file.bytes.resize(static_cast<size_t>(grown < kMaxImageFileBytes ? grown : kMaxImageFileBytes + 1));
        }
        const ssize_t got = read(fd, file.bytes.data() + have, file.bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failed(FileStatus::kUnreadable, strerror(errno));
        if (got == 0) break;
        have += static_cast<size_t>(got);
    }
    file.bytes.resize(have);
    file.status = FileStatus::kRead;
    return file;
}

}  // namespace

ImageFile ReadImageFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever if none comes.
    Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Failed(FileStatus::kMissing, strerror(error));
        // A socket cannot be opened at all, nor a device file whose device is absent.
        if (error == ENXIO) return Failed(FileStatus::kNotRegular, "a socket or an absent device");
        return Failed(FileStatus::kUnreadable, strerror(error));
    }
    struct stat status;
    if (fstat(fd.Get(), &status) != 0) return Failed(FileStatus::kUnreadable, strerror(errno));
    if (!S_ISREG(status.st_mode)) return Failed(FileStatus::kNotRegular, KindOf(status.st_mode));
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    if (size > kMaxImageFileBytes) return TooLarge(size);
    return ReadAll(fd.Get(), size);
}

}  // namespace imaging

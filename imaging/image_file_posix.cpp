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

// The next piece of the file, as ReadToEnd wants it.
int64_t ReadSomeOf(int fd, uint8_t* into, size_t room, std::string* why) {
    const size_t ask = room < kReadChunk ? room : kReadChunk;
    for (;;) {
        const ssize_t got = read(fd, into, ask);
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        *why = strerror(errno);
        return -1;
    }
}

}  // namespace

ImageFile ReadImageFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever if none comes.
    Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return FailedRead(FileStatus::kMissing, strerror(error));
        // A socket cannot be opened at all, nor a device file whose device is absent.
        if (error == ENXIO) return FailedRead(FileStatus::kNotRegular, "a socket or an absent device");
        return FailedRead(FileStatus::kUnreadable, strerror(error));
    }
    struct stat status;
    if (fstat(fd.Get(), &status) != 0) return FailedRead(FileStatus::kUnreadable, strerror(errno));
    if (!S_ISREG(status.st_mode)) return FailedRead(FileStatus::kNotRegular, KindOf(status.st_mode));
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    if (size > kMaxImageFileBytes) return TooLargeFile(size);
    return ReadToEnd(
        size, [&fd](uint8_t* into, size_t room, std::string* why) { return ReadSomeOf(fd.Get(), into, room, why); });
}

}  // namespace imaging

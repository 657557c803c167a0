// The file operations of platform_files.h through POSIX calls.
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "hostkit/ini/file_metadata_posix.h"
#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

namespace {

namespace fs = std::filesystem;

}  // namespace

namespace {

// Links followed before a path is taken to loop.
const int kMaxLinkHops = 40;
const mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// write may take only part of what it is offered, so done advances by the count it returns: 10
// bytes of which 4 are taken go on at offset 4 with 6 left. Empty contents succeed without a call.
bool WriteAll(int descriptor, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t wrote = write(descriptor, contents.data() + done, contents.size() - done);
        // A signal that arrives before any byte was written is no failure; the same piece is
        // offered again.
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// What a file that is not regular is, for a message.
const char* KindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

bool ReadFileBytes(const std::string& path, size_t limit, std::string* text, bool* tooLarge, std::string* error) {
    *tooLarge = false;
    // Opened once and without waiting: a FIFO or a device is refused by what the descriptor is,
    // never waited on, and what is read is the file that was checked.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        *error = strerror(errno);
        return false;
    }
    text->clear();
    struct stat status;
    const bool known = fstat(descriptor, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        *error = !known ? strerror(errno) : std::string("it is ") + KindName(status.st_mode) + ", not a regular file";
        close(descriptor);
        return false;
    }
    // A file known to be too large is refused before any of it is read; otherwise room for the
    // whole file at once, as on Windows.
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    if (size > limit) {
        close(descriptor);
        *tooLarge = true;
        return false;
    }
    text->reserve(static_cast<size_t>(size));
    std::string chunk(kFileReadChunk, '\0');
    int reason = 0;
    while (text->size() <= limit) {
        const ssize_t got = read(descriptor, &chunk[0], chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) reason = errno;
        if (got <= 0) break;
        text->append(chunk.data(), static_cast<size_t>(got));
    }
    close(descriptor);
    *tooLarge = text->size() > limit;
    if (reason != 0) *error = strerror(reason);
    return reason == 0 && !*tooLarge;
}

std::string FileBehindLinks(const std::string& path) {
    fs::path current(path);
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code failed;
        // A path that does not exist is no link and ends the walk, so a dangling link answers with
        // the target it names.
        if (!fs::is_symlink(fs::symlink_status(current, failed))) return current.string();
        const fs::path target = fs::read_symlink(current, failed);
        if (failed) return current.string();
        // A relative target counts from the link's own folder: /etc/app.ini pointing to
        // conf/app.ini gives /etc/conf/app.ini.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    // A loop of links ends here, with the path reached after the last hop and no error.
    return current.string();
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat status;
    // stat follows links, so the target's bits count. A file that cannot be examined is not
    // reported as read-only.
    if (stat(path.c_str(), &status) != 0) return false;
    return (status.st_mode & kAnyWriteBit) == 0 || access(path.c_str(), W_OK) != 0;
}

bool IsSameFile(const std::string& first, const std::string& second) {
    struct stat a;
    struct stat b;
    // A missing file is the same as no other, even when both spellings are equal.
    if (stat(first.c_str(), &a) != 0 || stat(second.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool CreateNewFile(const std::string& path, bool* existed, std::string* error) {
    // O_EXCL makes the test for an existing file and the creation one step, so two processes
    // cannot both succeed. *existed is written only on failure.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        *existed = errno == EEXIST;
        *error = FileOperationFailed("create", path, strerror(errno));
        return false;
    }
    close(descriptor);
    return true;
}

FileKind KindOfFile(const std::string& path, std::string* kind) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return FileKind::kMissing;
    if (S_ISREG(status.st_mode)) return FileKind::kRegular;
    *kind = KindName(status.st_mode);
    return FileKind::kOther;
}

unsigned LinkCount(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? static_cast<unsigned>(status.st_nlink) : 0u;
}

bool WriteNewFileDurably(const std::string& path, const std::string& contents, const NewFileModel& model,
                         std::string* error) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, CreationMode(model));
    if (descriptor < 0) {
        *error = FileOperationFailed("create", path, strerror(errno));
        return false;
    }
    if (model.role == NewFileModel::Role::kReplaced && !KeepReplacedMetadata(descriptor, model.path, error)) {
        close(descriptor);
        unlink(path.c_str());
        return false;
    }
    bool written = WriteAll(descriptor, contents) && fsync(descriptor) == 0;
    int reason = errno;
    if (close(descriptor) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (!written) {
        *error = FileOperationFailed("write", path, strerror(reason));
        unlink(path.c_str());
    }
    return written;
}

bool ReplaceDurably(const std::string& from, const std::string& to, std::string* error) {
    if (rename(from.c_str(), to.c_str()) != 0) {
        *error = FileOperationFailed("replace", to, strerror(errno));
        return false;
    }
    // The rename lives in the folder: flush it too, so that a power cut cannot undo it.
    std::string folder = fs::path(to).parent_path().string();
    // A bare name such as "app.ini" has no parent path; its folder is the current one.
    if (folder.empty()) folder = ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
    return true;
}

}  // namespace hostkit::ini

/*
 * Makes the files through POSIX calls and reports a failure as the call's name with its errno
 * text.
 */
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/hostkit/hostile_files.h"

bool MakeFifo(const std::string& path, std::string* why) {
    if (mkfifo(path.c_str(), 0600) == 0) return true;
    *why = std::string("mkfifo: ") + strerror(errno);
    return false;
}

bool MakeSparseFile(const std::string& path, uint64_t size, std::string* why) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        *why = std::string("open: ") + strerror(errno);
        return false;
    }
    // ftruncate lengthens the just emptied file without writing data; the added bytes read as
    // zeros.
    const bool made = ftruncate(fd, static_cast<off_t>(size)) == 0;
    // The reason is built before close, which may change errno.
    if (!made) *why = std::string("ftruncate: ") + strerror(errno);
    close(fd);
    return made;
}

std::string NullDevicePath() { return "/dev/null"; }

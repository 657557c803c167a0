/*
 * Saves a file by writing the contents under a temporary name in the target's folder and then
 * renaming that file over the target. ReplaceFileAtomically runs the steps in order: pick a name,
 * write and close, copy the old permissions, rename. The target's own name is touched only by the
 * last step, so a failure before it leaves the old contents in place.
 */
#include "hostkit/atomic_file.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

namespace hostkit {

namespace {

namespace fs = std::filesystem;

// Names tried for the temporary file before giving up.
const int kTemporaryNameAttempts = 16;

// Appends a random number below 1000000 to the full target name, so "a.ini" may give
// "a.ini.tmp52". An empty path means that all 16 names tried were taken.
fs::path TemporaryBeside(const fs::path& target) {
    static std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        fs::path candidate = target;
        candidate += ".tmp" + std::to_string(random() % 1000000u);
        std::error_code ignored;
        if (!fs::exists(candidate, ignored)) return candidate;
    }
    return fs::path();
}

bool WriteAll(const fs::path& path, const std::string& contents, std::string* error) {
    FILE* file = fopen(path.string().c_str(), "wb");
    if (file == nullptr) {
        *error = "cannot create '" + path.string() + "': " + strerror(errno);
        return false;
    }
    bool written = fwrite(contents.data(), 1, contents.size(), file) == contents.size() && fflush(file) == 0;
    // Saved before fclose, which may change errno. The file is closed even after a failed write,
    // and a close error is reported only when the write itself had succeeded, so the first cause
    // is kept.
    int writeErrno = errno;
    if (fclose(file) != 0 && written) {
        written = false;
        writeErrno = errno;
    }
    if (!written) *error = "cannot write '" + path.string() + "': " + strerror(writeErrno);
    return written;
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
    const fs::path target(path);
    const fs::path temporary = TemporaryBeside(target);
    if (temporary.empty()) {
        *error = "cannot find a free temporary name beside '" + path + "'";
        return false;
    }
    std::string failure;
    if (!WriteAll(temporary, contents, &failure)) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        *error = "cannot save '" + path + "': " + failure;
        return false;
    }
    std::error_code status;
    const fs::file_status old = fs::status(target, status);
    // Done before the rename, so the target's name does not show the new contents with other
    // permissions. Without an old regular file the temporary keeps the permissions it was created
    // with.
    if (!status && fs::is_regular_file(old)) fs::permissions(temporary, old.permissions(), status);
    std::error_code renamed;
    fs::rename(temporary, target, renamed);
    if (renamed) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        *error = "cannot save '" + path + "': cannot replace it: " + renamed.message();
        return false;
    }
    return true;
}

}  // namespace hostkit

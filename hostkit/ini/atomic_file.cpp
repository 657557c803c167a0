#include "hostkit/ini/atomic_file.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

namespace {

namespace fs = std::filesystem;

// Names tried for the temporary file before giving up.
const int kTemporaryNameAttempts = 16;
const char kLockSuffix[] = ".lock";

}  // namespace

std::string WriteTemporaryBeside(const std::string& target, const std::string& contents, std::string* error) {
    std::string kind;
    const std::string model = KindOfFile(target, &kind) == FileKind::kRegular ? target : std::string();
    static std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string candidate = target + ".tmp" + std::to_string(random() % 1000000u);
        std::error_code ignored;
        if (fs::exists(candidate, ignored)) continue;
        if (WriteNewFileDurably(candidate, contents, model, error)) return candidate;
        if (fs::exists(candidate, ignored)) continue;
        return std::string();
    }
    *error = "cannot find a free temporary name beside '" + target + "'";
    return std::string();
}

namespace {

std::string LockHeld(const std::string& file, const std::string& lockPath) {
    return "cannot save '" + file + "': '" + lockPath +
           "' exists: another save of it is running, or one was interrupted (then remove that file)";
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
    const std::string target = FileBehindLinks(path);
    std::string failure;
    const std::string temporary = WriteTemporaryBeside(target, contents, &failure);
    if (temporary.empty()) {
        *error = "cannot save '" + path + "': " + failure;
        return false;
    }
    if (!ReplaceDurably(temporary, target, &failure)) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        *error = "cannot save '" + path + "': " + failure;
        return false;
    }
    return true;
}

FileLock::~FileLock() {
    if (lockPath_.empty()) return;
    std::error_code ignored;
    fs::remove(lockPath_, ignored);
}

bool FileLock::Take(const std::string& file, std::string* error) {
    const std::string lockPath = FileBehindLinks(file) + kLockSuffix;
    std::string failure;
    bool existed = false;
    if (!CreateNewFile(lockPath, &existed, &failure)) {
        *error = existed ? LockHeld(file, lockPath) : "cannot save '" + file + "': " + failure;
        return false;
    }
    lockPath_ = lockPath;
    return true;
}

}  // namespace hostkit::ini

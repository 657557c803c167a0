/*
 * Writes new contents under a temporary name and then publishes them, and provides the lock file
 * that keeps saves apart. ReplaceFileAtomically is WriteThroughTemporary with ReplaceDurably as
 * its last step. Neither takes a FileLock, so a caller that needs one must hold it around the
 * write. Temporary and lock names are entered in an InterruptRemoval before their files are
 * created, so that no moment is left in which an interruption finds a file without an entry.
 */
#include "hostkit/ini/atomic_file.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "hostkit/ini/platform_files.h"
#include "hostkit/ini/temp_files.h"

namespace hostkit::ini {

namespace {

namespace fs = std::filesystem;

// Names tried for the temporary file before giving up.
const int kTemporaryNameAttempts = 16;

// A fresh temporary file beside `target`, written and flushed, entered in `removal`; its name, or
// empty (with /*out*/ *error) when none could be made.
std::string WriteTemporaryBeside(const std::string& target, const std::string& contents, const std::string& copiedFrom,
                                 InterruptRemoval* removal, std::string* error) {
    std::string kind;
    NewFileModel model;
    // An existing regular target is the model even when `copiedFrom` is given; the input counts
    // only where there is no such target.
    if (KindOfFile(target, &kind) == FileKind::kRegular) {
        model = {NewFileModel::Role::kReplaced, target};
    } else if (!copiedFrom.empty()) {
        model = {NewFileModel::Role::kCopied, copiedFrom};
    }
    static std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string candidate = TemporaryNameBeside(target, static_cast<unsigned>(random()));
        std::error_code ignored;
        if (fs::exists(candidate, ignored)) continue;
        if (!removal->Enter(candidate, error)) return std::string();
        if (WriteNewFileDurably(candidate, contents, model, error)) return candidate;
        // The entry goes first, because a file now found under this name is taken as someone
        // else's: the next name is tried. With no file there, the write failed for another reason,
        // and its error ends the attempts.
        removal->Forget();
        if (fs::exists(candidate, ignored)) continue;
        return std::string();
    }
    *error = "cannot find a free temporary name beside '" + target + "'";
    return std::string();
}

std::string LockHeld(const std::string& file, const std::string& lockPath) {
    std::string temporaries;
    for (const std::string& temporary : TemporariesBeside(file)) temporaries += ", and '" + temporary + "'";
    if (!temporaries.empty()) temporaries += " it left once you have checked that '" + file + "' is complete";
    return "cannot save '" + file + "': '" + lockPath +
           "' exists: another save of it is running, or one was interrupted (then remove that file" + temporaries + ")";
}

}  // namespace

bool WriteThroughTemporary(const std::string& path, const std::string& contents, const std::string& copiedFrom,
                           const char* verb, const PublishTemporary& publish, std::string* error) {
    const std::string target = FileBehindLinks(path);
    std::string failure;
    InterruptRemoval removal;
    const std::string temporary = WriteTemporaryBeside(target, contents, copiedFrom, &removal, &failure);
    // An empty name means that the write failed and `failure` already holds the reason, so
    // `publish` is not called.
    if (temporary.empty() || !publish(temporary, target, &failure)) {
        std::error_code ignored;
        if (!temporary.empty()) fs::remove(temporary, ignored);
        *error = std::string("cannot ") + verb + " '" + path + "': " + failure;
        return false;
    }
    return true;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& contents, std::string* error,
                           const std::string& copiedFrom) {
    return WriteThroughTemporary(path, contents, copiedFrom, "save", ReplaceDurably, error);
}

FileLock::~FileLock() {
    // The path is set only once Take has created the file, so a lock that was refused leaves the
    // other save's file in place.
    if (lockPath_.empty()) return;
    // Once the lock is gone another save may take it: an interruption must not remove that one.
    DeferredInterrupts deferred;
    std::error_code ignored;
    fs::remove(lockPath_, ignored);
    removal_.Forget();
}

bool FileLock::Take(const std::string& file, std::string* error) {
    // The lock lies beside the file behind the links, so a save through a link and one through the
    // file's own path meet at the same lock.
    const std::string lockPath = LockNameBeside(FileBehindLinks(file));
    std::string failure;
    bool existed = false;
    // Another save's lock must never be removed by this one's interruption.
    DeferredInterrupts deferred;
    if (!removal_.Enter(lockPath, &failure)) {
        *error = "cannot save '" + file + "': " + failure;
        return false;
    }
    if (!CreateNewFile(lockPath, &existed, &failure)) {
        removal_.Forget();
        *error = existed ? LockHeld(file, lockPath) : "cannot save '" + file + "': " + failure;
        return false;
    }
    lockPath_ = lockPath;
    return true;
}

}  // namespace hostkit::ini

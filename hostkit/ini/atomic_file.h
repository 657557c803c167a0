// Replacing a file so that it is either wholly old or wholly new, even across a power cut: the
// new contents go to a temporary file in the same folder, are flushed to the disk, and the
// temporary file is then renamed over the target (platform_files.h).
#pragma once

#include <functional>
#include <string>

#include "hostkit/ini/temp_files.h"

namespace hostkit::ini {

// Writes `contents` to `path`. A symbolic link is followed: the file it points to is replaced,
// the temporary file lies beside that file, and the link stays. On failure the file at `path`
// is as it was, the temporary file is gone, and /*out*/ *error says what failed. The new text
// keeps what the file it replaces has (file_metadata.h); where there is no file yet and
// `copiedFrom` names the input the contents come from, it takes that input's permission bits.
// An interrupted write removes its temporary file (temp_files.h).
bool ReplaceFileAtomically(const std::string& path, const std::string& contents, std::string* error,
                           const std::string& copiedFrom = std::string());

// How a written temporary file takes the place of `target`: true when it did; false, with the
// reason in /*out*/ *failure, when it did not (the temporary file is then removed).
using PublishTemporary =
    std::function<bool(const std::string& temporary, const std::string& target, std::string* failure)>;

// Writes `contents` to a fresh temporary file beside the file behind `path` (links followed), with
// what the file it replaces keeps (or, where there is none and `copiedFrom` names the input, that
// input's permission bits), entered for removal on an interruption, and then has `publish` move it
// into place. On failure the temporary file is gone and /*out*/ *error reads
// "cannot VERB 'path': reason".
bool WriteThroughTemporary(const std::string& path, const std::string& contents, const std::string& copiedFrom,
                           const char* verb, const PublishTemporary& publish, std::string* error);

// The lock a save of one file holds, as git holds one for its config: "<file>.lock", created
// only when it does not exist, removed when the lock ends. A second save finds it and fails
// instead of overwriting the first one's work. An interruption removes the lock too.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock of `file` (links followed). False, with a message, when the lock file
    // exists or cannot be created.
    bool Take(const std::string& file, std::string* error);

private:
    std::string lockPath_;
    InterruptRemoval removal_;
};

}  // namespace hostkit::ini

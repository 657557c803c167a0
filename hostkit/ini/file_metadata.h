// What a new file takes from an existing one when a save makes it: everything the file it
// replaces has that the system lets a user keep, or, for a new file copied from an input, the
// input's permission bits as cp gives them. platform_files.h's WriteNewFileDurably applies it;
// file_metadata_posix.cpp holds the native rules (Windows keeps what its rename keeps).
#pragma once

#include <string>

namespace hostkit::ini {

struct NewFileModel {
    enum class Role {
        kNone,      // a file of its own: the default permissions (0666 less the umask)
        kReplaced,  // the file at `path` is replaced: its mode, owner, group, extended attributes and ACL
        kCopied,    // a new file made from the input at `path`: its permission bits less the umask
    };
    Role role = Role::kNone;
    std::string path;
};

}  // namespace hostkit::ini

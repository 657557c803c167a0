// The native half of file_metadata.h, for platform_files_posix.cpp: the mode a new file is
// created with, and what it takes from the file it replaces once it is open.
#pragma once

#include <sys/types.h>

#include <string>

#include "hostkit/ini/file_metadata.h"

namespace hostkit::ini {

// The mode to create the new file with (open() then takes the umask away): 0666 for a file of
// its own, the input's permission bits for a copy, and 0600 for a replacement, which gets the
// replaced file's mode from KeepReplacedMetadata before any byte is written.
mode_t CreationMode(const NewFileModel& model);

// Gives the open new file `descriptor` the owner, group, extended attributes (the POSIX ACL is
// one: "system.posix_acl_access") and mode of the file `replaced`, and removes attributes it got
// that the replaced file lacks (an ACL inherited from the folder). False, with the reason, when
// any of it cannot be kept.
bool KeepReplacedMetadata(int descriptor, const std::string& replaced, std::string* error);

}  // namespace hostkit::ini

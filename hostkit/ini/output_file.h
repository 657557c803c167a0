// The one rule by which every program here writes a file of its own (a rendered picture, a
// configuration saved as another file, a snapshot, a results file): never onto one of its
// inputs, whatever the spelling or link that names it; onto an existing file only when the user
// said --force, and then only onto a regular file; and atomically, so that a failed write leaves
// what was there. Every refusal and failure names the file and the reason.
#pragma once

#include <string>
#include <vector>

namespace hostkit::ini {

// False, with a message, when `path` is the same file as one of `inputs` (compared by identity,
// links followed), is something other than a regular file (a folder, FIFO, device), or exists
// and `force` is false.
bool MayWriteOutput(const std::string& path, const std::vector<std::string>& inputs, bool force, std::string* error);

// Writes `contents` into `path` when MayWriteOutput allows it, replacing the file atomically.
bool WriteOutputFile(const std::string& path, const std::string& contents, const std::vector<std::string>& inputs,
                     bool force, std::string* error);

}  // namespace hostkit::ini

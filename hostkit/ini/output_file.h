// The one rule by which every program here writes a file of its own (a rendered picture, a
// configuration saved as another file, a snapshot, a results file): never onto one of its
// inputs, whatever the spelling or link that names it, nor onto the program's own executable or
// a library it loaded; never two outputs of one command into one file; onto an existing file only
// when the user said --force, and then only onto a regular file; never through a link that loops
// or leads into a missing folder; and atomically, so that a failed write leaves what was there.
// Without --force a new file is published only where none exists yet (user_files.h), so a file
// that another program creates meanwhile is kept. Every refusal and failure names the file and
// the reason.
#pragma once

#include <string>
#include <vector>

namespace hostkit::ini {

// False, with a message, when `path` is a link that loops or leads into a missing folder, is the
// same file as one of `inputs` or of the running program's code (compared by identity, links
// followed), is something other than a regular file (a folder, FIFO, device), or exists and
// `force` is false.
bool MayWriteOutput(const std::string& path, const std::vector<std::string>& inputs, bool force, std::string* error);

// MayWriteOutput for each of a command's outputs (empty names are no output), and false first
// when two of them name one file. Nothing is created either way.
bool MayWriteOutputs(const std::vector<std::string>& outputs, const std::vector<std::string>& inputs, bool force,
                     std::string* error);

// Writes `contents` into `path` when MayWriteOutput allows it: with `force` replacing the file
// atomically, without it publishing a new file that replaces none.
bool WriteOutputFile(const std::string& path, const std::string& contents, const std::vector<std::string>& inputs,
                     bool force, std::string* error);

}  // namespace hostkit::ini

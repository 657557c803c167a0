// The rules of every program's own file calls that the portable code cannot state alone: which
// file a name leads to (its identity), which files hold the running program's code, which link
// may not be written through, and the publish of a new file that never replaces one. Callers:
// output_file.cpp (the outputs of vornhost, validate and vornview) and ini_writer.cpp (a
// configuration saved as another file). user_files_posix.cpp and user_files_windows.cpp
// implement it; the inputs are read by ReadFileBytes (platform_files.h) and imaging's reader.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace hostkit::ini {

// A file's identity, whatever name or link leads to it: device and inode number natively,
// volume serial number and file index on Windows.
struct FileId {
    uint64_t volume = 0;
    uint64_t index = 0;
};
inline bool operator==(const FileId& a, const FileId& b) { return a.volume == b.volume && a.index == b.index; }

// The identity of the existing file that `path` names, links followed, into /*out*/ *id; false
// when there is none.
bool IdentifyFile(const std::string& path, FileId* id);

// The files of the running program's code: the executable itself and every library loaded into
// it (the plug-in, the controller, the platform library...), as the system names them.
std::vector<std::string> LoadedCodeFiles();

// Why `path` may not be written because of its links: a loop of symbolic links, or a link whose
// file lies in a folder that does not exist. Empty when neither: a dangling link into an existing
// folder is written through, creating the file it names.
std::string LinkRefusal(const std::string& path);

// A spelling of the file a write to `path` creates, links followed, that two names of one new
// file share: absolute and normalised (and without case on Windows).
std::string ComparableName(const std::string& path);

// Moves the finished file `from` to `to` only when `to` does not exist, whoever may create it
// meanwhile (renameat2 with RENAME_NOREPLACE, or link and unlink where the file system refuses
// that; MoveFileExW without MOVEFILE_REPLACE_EXISTING on Windows), and makes the move durable.
// On failure `from` is left for the caller and /*out*/ *existed says whether `to` was there.
bool PublishDurably(const std::string& from, const std::string& to, bool* existed, std::string* error);

// Writes `contents` to the new file `path` (links followed, as ReplaceFileAtomically does)
// through a temporary file published by PublishDurably: a file that another program creates
// at `path` before the publish is left as it is, and the write fails saying so. Where `copiedFrom`
// names the input the contents come from, the new file takes that input's permission bits; an
// interrupted write removes its temporary file (temp_files.h).
bool CreateFileAtomically(const std::string& path, const std::string& contents, std::string* error,
                          const std::string& copiedFrom = std::string());

}  // namespace hostkit::ini

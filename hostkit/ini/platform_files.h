// The few file operations whose POSIX and Windows calls differ, for saving files safely. Every
// function answers false with /*out*/ *error (naming the file and the system's reason) on failure.
// platform_files_posix.cpp and platform_files_windows.cpp implement them, one of them in each build.
#pragma once

#include <stddef.h>

#include <string>

#include "hostkit/ini/file_metadata.h"

namespace hostkit::ini {

// Reads the whole file into /*out*/ *text. Fails with /*out*/ *tooLarge set when it holds more
// than `limit` bytes: a file whose size says so before any of it is read, and one that grows past
// the limit while it is read as soon as it does. On Windows the file is opened sharing everything, so that reading
// never keeps a save from replacing it, and an open that a save's replace makes fail for a moment is tried again.
bool ReadFileBytes(const std::string& path, size_t limit, std::string* text, bool* tooLarge, std::string* error);

// The file that a write to `path` changes: symbolic links followed (natively; Windows paths are
// taken as they are). A path that does not exist is its own answer.
std::string FileBehindLinks(const std::string& path);

// Whether the existing file is read-only: no write permission bit at all, or not writable by
// this process (natively; root writes any file, so the bits are checked themselves), or the
// read-only attribute (Windows).
bool IsReadOnlyFile(const std::string& path);

// Whether both paths name one existing file (same device and file number, whatever the spelling).
bool IsSameFile(const std::string& first, const std::string& second);

// Creates `path` as a new empty file; fails when it exists. /*out*/ *existed tells a failure
// because the file was already there from any other (the cause is taken from the failed call
// itself: a second look could find the file gone already).
bool CreateNewFile(const std::string& path, bool* existed, std::string* error);

// What a path names, links followed: nothing, a regular file, or something else, which
// /*out*/ *kind then names ("a folder", "a FIFO", "a character device", "a socket"...).
enum class FileKind { kMissing, kRegular, kOther };
FileKind KindOfFile(const std::string& path, std::string* kind);

// How many names (hard links) the existing file has; 0 when that cannot be told.
unsigned LinkCount(const std::string& path);

// Creates `path` as a new file (failing when it exists), writes `contents` and flushes them to
// the disk before closing. Natively the new file takes what `model` gives (file_metadata.h)
// before any byte is written: a replacement is created with mode 0600 and given the replaced
// file's, and the write fails when any of it cannot be kept (only root may give a file to
// another user). On Windows a new file takes its folder's permissions, and is opened sharing
// deletion, so that an interrupted save can remove it. A file that this fails to write is removed.
bool WriteNewFileDurably(const std::string& path, const std::string& contents, const NewFileModel& model,
                         std::string* error);

// Renames `from` over `to` (replacing it) and makes the rename itself durable: the folder is
// flushed natively, the move is written through on Windows. On Windows a replace that another
// process's open of `to` makes fail for a moment (a sharing violation) is tried again.
bool ReplaceDurably(const std::string& from, const std::string& to, std::string* error);

// For the two implementations: the message of a failed operation ("cannot write 'x': reason"),
// and the piece a file is read in.
std::string FileOperationFailed(const std::string& what, const std::string& path, const std::string& reason);
const size_t kFileReadChunk = 65536;

}  // namespace hostkit::ini

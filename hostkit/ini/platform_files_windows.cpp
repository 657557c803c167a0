// The file operations of platform_files.h through the Windows API.
#include <stdint.h>
#include <windows.h>

#include <filesystem>
#include <system_error>

#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

// The system's reason for the last failed call; user_files_windows.cpp says it too.
std::string LastErrorText();

// Describes the calling thread's last error, so it has to be called before CloseHandle or another
// API call can replace that code.
std::string LastErrorText() {
    const DWORD code = GetLastError();
    char text[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                  sizeof text, nullptr);
    // System messages end with a full stop and a line break, which would spoil a longer message:
    // "Access is denied.\r\n" becomes "Access is denied".
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == '.')) {
        text[--length] = '\0';
    }
    // A code without a system text is still reported by its number, as in "error 1234".
    return length > 0 ? std::string(text) : "error " + std::to_string(code);
}

namespace {

// Another process's open file makes a replace, and a replace makes an open, fail for a moment
// with these errors; they are tried again for up to a second.
const int kShareAttempts = 50;
const DWORD kShareRetryMilliseconds = 20;

// Access denied counts as well, because Windows also answers with it when the target of a replace
// is open elsewhere. The price is that a real lack of permission is reported only after all
// attempts.
bool IsSharingConflict(DWORD code) { return code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED; }

// An error that is no sharing conflict, such as a missing file, ends the loop at once instead of
// waiting.
HANDLE OpenForReading(const std::string& path) {
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kShareAttempts; ++attempt) {
        file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || !IsSharingConflict(GetLastError())) break;
        Sleep(kShareRetryMilliseconds);
    }
    return file;
}

// Access 0 asks for the file's metadata only, so it works without the right to read the contents.
// The backup flag lets a folder be opened too.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION* info) {
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = GetFileInformationByHandle(file, info) != 0;
    CloseHandle(file);
    return known;
}

}  // namespace

bool ReadFileBytes(const std::string& path, size_t limit, std::string* text, bool* tooLarge, std::string* error) {
    *tooLarge = false;
    HANDLE file = OpenForReading(path);
    if (file == INVALID_HANDLE_VALUE) {
        *error = LastErrorText();
        return false;
    }
    // The handle itself says what was opened: a device or a pipe is refused, never read from.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        *error = "it is a device or a pipe, not a regular file";
        return false;
    }
    text->clear();
    // A file known to be too large is refused before any of it is read; otherwise room for the
    // whole file at once, so that a large one is not copied as the text grows. The loop below
    // still reads to its end, whatever its size has become, and stops past the limit.
    LARGE_INTEGER size;
    if (GetFileSizeEx(file, &size) != 0 && size.QuadPart >= 0) {
        if (static_cast<uint64_t>(size.QuadPart) > limit) {
            CloseHandle(file);
            *tooLarge = true;
            return false;
        }
        text->reserve(static_cast<size_t>(size.QuadPart));
    }
    std::string chunk(kFileReadChunk, '\0');
    DWORD got = 0;
    bool read = true;
    while ((read = ReadFile(file, &chunk[0], static_cast<DWORD>(chunk.size()), &got, nullptr) != 0) && got > 0) {
        text->append(chunk.data(), got);
        if (text->size() > limit) break;
    }
    if (!read) *error = LastErrorText();
    CloseHandle(file);
    *tooLarge = text->size() > limit;
    return read && !*tooLarge;
}

std::string FileBehindLinks(const std::string& path) { return path; }

bool IsReadOnlyFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing file would
    // look read-only.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool IsSameFile(const std::string& first, const std::string& second) {
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    if (!FileIdentity(first, &a) || !FileIdentity(second, &b)) return false;
    // A file index is unique only within its volume and comes in two 32-bit halves, so all three
    // numbers have to agree.
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

bool CreateNewFile(const std::string& path, bool* existed, std::string* error) {
    // CREATE_NEW tests and creates in one step. Share mode 0 keeps others from opening the file
    // until the handle is closed.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Kept in a variable because both codes that mean "already there" are compared with it.
        // *existed is written only on failure.
        const DWORD reason = GetLastError();
        *existed = reason == ERROR_FILE_EXISTS || reason == ERROR_ALREADY_EXISTS;
        *error = FileOperationFailed("create", path, LastErrorText());
        return false;
    }
    CloseHandle(file);
    return true;
}

FileKind KindOfFile(const std::string& path, std::string* kind) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD reason = GetLastError();
        if (reason == ERROR_FILE_NOT_FOUND || reason == ERROR_PATH_NOT_FOUND) return FileKind::kMissing;
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        *kind = "a folder";
        return FileKind::kOther;
    }
    // A device name (NUL, CON, COM1) or a pipe opens as something other than a disk file.
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return attributes == INVALID_FILE_ATTRIBUTES ? FileKind::kMissing : FileKind::kRegular;
    const DWORD type = GetFileType(file);
    CloseHandle(file);
    if (type == FILE_TYPE_DISK) return FileKind::kRegular;
    *kind = type == FILE_TYPE_PIPE ? "a pipe" : "a device";
    return FileKind::kOther;
}

unsigned LinkCount(const std::string& path) {
    BY_HANDLE_FILE_INFORMATION info;
    return FileIdentity(path, &info) ? static_cast<unsigned>(info.nNumberOfLinks) : 0u;
}

bool WriteNewFileDurably(const std::string& path, const std::string& contents, const NewFileModel& model,
                         std::string* error) {
    // A new file takes its folder's permissions, as a file written in place there would.
    (void)model;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *error = FileOperationFailed("create", path, LastErrorText());
        return false;
    }
    size_t done = 0;
    bool written = true;
    while (written && done < contents.size()) {
        DWORD wrote = 0;
        const DWORD chunk =
            static_cast<DWORD>(contents.size() - done > 0x40000000u ? 0x40000000u : contents.size() - done);
        written = WriteFile(file, contents.data() + done, chunk, &wrote, nullptr) != 0 && wrote > 0;
        done += wrote;
    }
    if (written) written = FlushFileBuffers(file) != 0;
    if (!written) *error = FileOperationFailed("write", path, LastErrorText());
    CloseHandle(file);
    if (!written) DeleteFileA(path.c_str());
    return written;
}

bool ReplaceDurably(const std::string& from, const std::string& to, std::string* error) {
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) return true;
        // The last attempt leaves without sleeping, so 50 attempts have 49 pauses of 20 ms between
        // them, about 980 ms. Other errors are reported at once.
        if (attempt + 1 >= kShareAttempts || !IsSharingConflict(GetLastError())) break;
        Sleep(kShareRetryMilliseconds);
    }
    *error = FileOperationFailed("replace", to, LastErrorText());
    return false;
}

}  // namespace hostkit::ini

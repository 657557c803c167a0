#include <windows.h>

#include "imaging/image_file.h"

namespace imaging {

namespace {

// The most read at once: ReadFile takes a 32-bit count.
const DWORD kReadChunk = 1 << 20;
const DWORD kMessageBytes = 512;

// The system's words for an error code, without the full stop and line break it ends with.
std::string SystemMessage(DWORD code) {
    char text[kMessageBytes] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                  sizeof text, nullptr);
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == '.')) {
        text[--length] = '\0';
    }
    return length > 0 ? std::string(text) : "error " + std::to_string(code);
}

// Closes the handle when the read is over, whichever way it ends.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// What a handle that is no disk file, or a folder, is; null for a regular file.
const char* KindOf(HANDLE handle) {
    switch (GetFileType(handle)) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_CHAR:
            return "a character device";
        case FILE_TYPE_PIPE:
            return "a pipe";
        default:
            return "not a file on a disk";
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileInformationByHandle(handle, &information) &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return "a folder";
    }
    return nullptr;
}

// The next piece of the file, as ReadToEnd wants it.
int64_t ReadSomeOf(HANDLE handle, uint8_t* into, size_t room, std::string* why) {
    DWORD got = 0;
    if (!ReadFile(handle, into, room < kReadChunk ? static_cast<DWORD>(room) : kReadChunk, &got, nullptr)) {
        *why = SystemMessage(GetLastError());
        return -1;
    }
    return got;
}

}  // namespace

ImageFile ReadImageFile(const std::string& path) {
    // Backup semantics let a folder open too, so that it is named as one rather than refused as
    // "access denied".
    Handle handle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle.Get() == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return FailedRead(missing ? FileStatus::kMissing : FileStatus::kUnreadable, SystemMessage(error));
    }
    const char* kind = KindOf(handle.Get());
    if (kind != nullptr) return FailedRead(FileStatus::kNotRegular, kind);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle.Get(), &size)) return FailedRead(FileStatus::kUnreadable, SystemMessage(GetLastError()));
    if (static_cast<uint64_t>(size.QuadPart) > kMaxImageFileBytes) return TooLargeFile(size.QuadPart);
    return ReadToEnd(size.QuadPart, [&handle](uint8_t* into, size_t room, std::string* why) {
        return ReadSomeOf(handle.Get(), into, room, why);
    });
}

}  // namespace imaging

/*
 * Makes the sparse file through the Win32 API, while a FIFO request fails with a fixed reason.
 */
#include <windows.h>

#include "tests/support/hostkit/hostile_files.h"

bool MakeFifo(const std::string& path, std::string* why) {
    (void)path;
    *why = "Windows file systems have no FIFOs (named pipes live in their own namespace)";
    return false;
}

bool MakeSparseFile(const std::string& path, uint64_t size, std::string* why) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *why = "CreateFileA failed with error " + std::to_string(GetLastError());
        return false;
    }
    // DeviceIoControl needs somewhere to put its byte count when it gets no OVERLAPPED.
    DWORD ignored = 0;
    // Marked sparse where the file system knows the flag, so that the size costs no disk space.
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    // SetEndOfFile sets the size at the current file pointer, so the move comes first and a failed
    // move skips it.
    const bool made = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    // The error code is read before CloseHandle, which may overwrite it.
    if (!made) *why = "SetFilePointerEx and SetEndOfFile failed with error " + std::to_string(GetLastError());
    CloseHandle(file);
    return made;
}

std::string NullDevicePath() { return "NUL"; }

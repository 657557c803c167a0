// Native stand-in for <windows.h>: the few Windows types and calls that the plug-in, the
// controller, the reference host and the tests use, with the same names and semantics. It is
// built as one shared library (vornplatform) that every module links, so that a region made in
// one module can be tested and deleted in another, as gdi32 is shared on Windows.
// Only the native build puts this folder on the include path.
#pragma once

#include <stddef.h>
#include <stdint.h>

#define VORN_PLATFORM_API extern "C" __attribute__((visibility("default")))

#define WINAPI
#define APIENTRY
#define CALLBACK

typedef int BOOL;
typedef int32_t LONG;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef uint8_t BYTE;
typedef char CHAR;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef void* LPVOID;
typedef void* HANDLE;
typedef size_t SIZE_T;
typedef DWORD LCID;

#define TRUE 1
#define FALSE 0
#define MAX_PATH 260
#define LCMAP_SORTKEY 0x00000400
#define NORM_IGNORECASE 0x00000001
#define LOCALE_USER_DEFAULT 0x0400

typedef struct VornModule* HMODULE;
typedef HMODULE HINSTANCE;
typedef void (*FARPROC)();

typedef void* HGDIOBJ;
typedef struct VornRegion* HRGN;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *LPPOINT;

// ExtCreateRegion's input: a header followed by nCount rectangles.
#define RDH_RECTANGLES 1
typedef struct _RGNDATAHEADER {
    DWORD dwSize;
    DWORD iType;
    DWORD nCount;
    DWORD nRgnSize;
    RECT rcBound;
} RGNDATAHEADER;

typedef struct _RGNDATA {
    RGNDATAHEADER rdh;
    char Buffer[1];
} RGNDATA;

typedef struct _XFORM XFORM;

// Region kinds that CombineRgn, GetRgnBox and ExtCreateRegion's callers see.
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

// CombineRgn modes.
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// DllMain notifications.
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define HEAP_ZERO_MEMORY 0x00000008

// Libraries. A backslash in a path is a separator, as on Windows.
VORN_PLATFORM_API HMODULE LoadLibraryA(LPCSTR fileName);
// Search flags of LoadLibraryExA and SetDefaultDllDirectories.
#define LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR 0x00000100
#define LOAD_LIBRARY_SEARCH_APPLICATION_DIR 0x00000200
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800
// Only LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR and LOAD_LIBRARY_SEARCH_SYSTEM32, and a null `file`.
// There is no system folder natively: an absolute path loads as with LoadLibraryA, any other
// name gives null (with LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR a relative path is an error on Windows too).
VORN_PLATFORM_API HMODULE LoadLibraryExA(LPCSTR fileName, HANDLE file, DWORD flags);
// Only LOAD_LIBRARY_SEARCH_APPLICATION_DIR and LOAD_LIBRARY_SEARCH_SYSTEM32: true for a nonzero
// mix of them, false for other flags. Natively nothing is searched by name, so nothing changes.
VORN_PLATFORM_API BOOL SetDefaultDllDirectories(DWORD flags);
VORN_PLATFORM_API FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
VORN_PLATFORM_API BOOL FreeLibrary(HMODULE module);
// The module of a loaded library, without taking a reference; null when it is not loaded.
VORN_PLATFORM_API HMODULE GetModuleHandleA(LPCSTR moduleName);
// Null module: the executable. The path uses backslashes. Returns the characters written
// without the NUL; when the buffer is too small the path is cut and `size` is returned. A native
// name that holds a backslash fails (0, an empty text): in this form it would name another file.
VORN_PLATFORM_API DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);

// Text.
VORN_PLATFORM_API void OutputDebugStringA(LPCSTR text);
VORN_PLATFORM_API int lstrcmpiA(LPCSTR first, LPCSTR second);
// The locale that lstrcmpiA compares by; the stand-in has one.
VORN_PLATFORM_API LCID GetThreadLocale();
// Only LCMAP_SORTKEY | NORM_IGNORECASE: the sort key of `source` (`sourceLength` bytes, or up to
// its NUL when -1), ending in a NUL, such that two texts have equal keys exactly when lstrcmpiA
// finds them equal. With `destinationLength` 0 returns the key's size, NUL included; otherwise
// writes the key and returns that size, or 0 when it does not fit. Other flags: 0.
VORN_PLATFORM_API int LCMapStringA(LCID locale, DWORD flags, LPCSTR source, int sourceLength, LPSTR destination,
                                   int destinationLength);
// At most 1024 bytes are written, NUL included. Supports %s, %d, %u, %x, %c and %%.
VORN_PLATFORM_API int wsprintfA(LPSTR buffer, LPCSTR format, ...);

// Rectangles.
VORN_PLATFORM_API BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
VORN_PLATFORM_API BOOL PtInRect(const RECT* rect, POINT point);

// GDI regions, with GDI's semantics: rectangles are half-open, empty ones make empty regions.
VORN_PLATFORM_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
VORN_PLATFORM_API HRGN ExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data);
VORN_PLATFORM_API int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode);
VORN_PLATFORM_API BOOL RectInRegion(HRGN region, const RECT* rect);
VORN_PLATFORM_API BOOL PtInRegion(HRGN region, int x, int y);
VORN_PLATFORM_API int GetRgnBox(HRGN region, LPRECT box);
// With null data, returns the size needed; with a buffer too small for it, 0; else fills data
// and returns the size written.
VORN_PLATFORM_API DWORD GetRegionData(HRGN region, DWORD size, RGNDATA* data);
VORN_PLATFORM_API BOOL DeleteObject(HGDIOBJ object);

// The process heap.
VORN_PLATFORM_API HANDLE GetProcessHeap();
VORN_PLATFORM_API LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes);
VORN_PLATFORM_API BOOL HeapFree(HANDLE heap, DWORD flags, LPVOID memory);

// Child processes, waiting for them, and the process's memory figures.
typedef struct _SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;
typedef DWORD* LPDWORD;
typedef const void* LPCVOID;

// Only the member this project sets; the child inherits the standard handles.
typedef struct _STARTUPINFOA {
    DWORD cb;
} STARTUPINFOA, *LPSTARTUPINFOA;

typedef struct _PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
} PROCESS_INFORMATION, *LPPROCESS_INFORMATION;

#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define STILL_ACTIVE 259u

// Starts `applicationName` (or, when null, the first word of the command line) with the words of
// `commandLine`, split as CommandLineToArgvW splits it (double quotes group; backslashes are
// literal except before a double quote, where 2n give n and a quote that groups, 2n + 1 give n
// and a literal quote).
// The child gets no thread handle (hThread is null); the process handle is closed with CloseHandle.
VORN_PLATFORM_API BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine,
                                      LPSECURITY_ATTRIBUTES processAttributes, LPSECURITY_ATTRIBUTES threadAttributes,
                                      BOOL inheritHandles, DWORD creationFlags, LPVOID environment,
                                      LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                                      LPPROCESS_INFORMATION processInformation);
// Waits for a child process to end: WAIT_OBJECT_0 when it has, WAIT_TIMEOUT when it has not
// within `milliseconds`, WAIT_FAILED for a handle that is no child process.
VORN_PLATFORM_API DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Ends the child at once; its exit code becomes `exitCode`.
VORN_PLATFORM_API BOOL TerminateProcess(HANDLE process, UINT exitCode);
// STILL_ACTIVE while the child runs; then its exit status, or for a child ended by a signal the
// Windows status of the matching fault (SIGSEGV and SIGBUS 0xC0000005, SIGILL 0xC000001D, SIGFPE
// 0xC0000094, SIGTRAP 0x80000003, SIGABRT 3 as abort() gives on Windows, any other 0xC0000000 | signal).
VORN_PLATFORM_API BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
VORN_PLATFORM_API BOOL CloseHandle(HANDLE handle);
// The pseudo handle of the calling process (for GetProcessMemoryInfo), and its id.
VORN_PLATFORM_API HANDLE GetCurrentProcess();
VORN_PLATFORM_API DWORD GetCurrentProcessId();
VORN_PLATFORM_API __attribute__((noreturn)) void ExitProcess(UINT exitCode);
// The process's environment, which child processes inherit. GetEnvironmentVariableA returns the
// value's length without the NUL when it fits in `size`, else the size it needs with the NUL, and
// 0 for a variable that is not set. A null value removes the variable.
VORN_PLATFORM_API DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size);
VORN_PLATFORM_API BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value);
// What a top-level exception filter receives; natively a fault is a signal, which ends the
// process with the matching status (see GetExitCodeProcess) without calling the filter.
typedef struct _EXCEPTION_RECORD {
    DWORD ExceptionCode;
} EXCEPTION_RECORD;
typedef struct _EXCEPTION_POINTERS {
    EXCEPTION_RECORD* ExceptionRecord;
    void* ContextRecord;
} EXCEPTION_POINTERS;
typedef LONG(WINAPI* LPTOP_LEVEL_EXCEPTION_FILTER)(EXCEPTION_POINTERS* exception);
#define EXCEPTION_EXECUTE_HANDLER 1
// Records the filter and returns the one recorded before.
VORN_PLATFORM_API LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER filter);
// Whether `memory` is a live block that HeapAlloc gave out and HeapFree has not taken back: the
// stand-in's HeapAlloc keeps a record of its blocks, so a block of malloc or new is refused.
// With a null block, true.
VORN_PLATFORM_API BOOL HeapValidate(HANDLE heap, DWORD flags, LPCVOID memory);

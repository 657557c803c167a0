// Libraries, module names, the debugger channel and the process heap.
#include <dlfcn.h>
#include <link.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/vorn_platform_test.h"

namespace {

// Windows paths use backslashes; the native file system wants slashes. Every path that the
// stand-ins hand out holds no backslash of its own (see GetModuleFileNameA), so this turns back
// only the separators that they or their callers wrote.
std::string NativePath(LPCSTR path) {
    std::string native(path);
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

std::string& DebugOutput() {
    static std::string output;
    return output;
}

// Copies a file name into the caller's buffer as GetModuleFileNameA does: with backslashes, cut
// to size - 1 characters when it does not fit, in which case `size` is returned. A name that holds
// a backslash fails (0, an empty text): in Windows form its backslash would read as a separator,
// and the path that the caller builds from it would name another folder.
DWORD CopyModuleName(const std::string& name, LPSTR buffer, DWORD size) {
    if (size == 0) return 0;
    if (name.find('\\') != std::string::npos) {
        buffer[0] = '\0';
        return 0;
    }
    DWORD length = static_cast<DWORD>(name.size());
    DWORD copied = length < size ? length : size - 1;
    for (DWORD i = 0; i < copied; ++i) buffer[i] = name[i] == '/' ? '\\' : name[i];
    buffer[copied] = '\0';
    return length < size ? length : size;
}

// The flags of LoadLibraryExA and SetDefaultDllDirectories that the stand-ins take.
const DWORD kSupportedLoadFlags = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
const DWORD kSupportedSearchFlags = LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;

// "/x" or, in Windows form, "\\x"; natively a drive letter means nothing.
bool IsAbsolutePath(LPCSTR path) { return path[0] == '/' || path[0] == '\\'; }

// A failed dlopen or dlsym leaves its message in a block of the thread's, which glibc frees
// only when dlerror is called again after the message was read; Windows keeps no such text.
void ForgetLoaderError() {
    dlerror();
    dlerror();
}

}  // namespace

VORN_PLATFORM_API HMODULE LoadLibraryA(LPCSTR fileName) {
    if (fileName == nullptr) return nullptr;
    void* module = dlopen(NativePath(fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) ForgetLoaderError();
    return static_cast<HMODULE>(module);
}

VORN_PLATFORM_API HMODULE LoadLibraryExA(LPCSTR fileName, HANDLE file, DWORD flags) {
    if (fileName == nullptr || file != nullptr || (flags & ~kSupportedLoadFlags) != 0) return nullptr;
    // Only the folders of the flags are searched, and natively there is no system folder: a
    // library is found by its absolute path alone.
    if (!IsAbsolutePath(fileName)) return nullptr;
    return LoadLibraryA(fileName);
}

VORN_PLATFORM_API BOOL SetDefaultDllDirectories(DWORD flags) {
    return flags != 0 && (flags & ~kSupportedSearchFlags) == 0 ? TRUE : FALSE;
}

VORN_PLATFORM_API FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    if (module == nullptr || procName == nullptr) return nullptr;
    void* symbol = dlsym(module, procName);
    if (symbol == nullptr) ForgetLoaderError();
    return reinterpret_cast<FARPROC>(symbol);
}

VORN_PLATFORM_API BOOL FreeLibrary(HMODULE module) {
    if (module == nullptr) return FALSE;
    return dlclose(module) == 0 ? TRUE : FALSE;
}

VORN_PLATFORM_API HMODULE GetModuleHandleA(LPCSTR moduleName) {
    if (moduleName == nullptr) return static_cast<HMODULE>(dlopen(nullptr, RTLD_NOW));
    void* handle = dlopen(NativePath(moduleName).c_str(), RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD still counts a reference when the library is loaded; give it back.
    if (handle != nullptr) {
        dlclose(handle);
    } else {
        ForgetLoaderError();
    }
    return static_cast<HMODULE>(handle);
}

VORN_PLATFORM_API DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
    std::string name;
    if (module == nullptr) {
        char path[4096];
        ssize_t length = readlink("/proc/self/exe", path, sizeof path);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof path) return 0;
        name.assign(path, static_cast<size_t>(length));
    } else {
        struct link_map* map = nullptr;
        if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr) return 0;
        name = map->l_name;
    }
    return CopyModuleName(name, fileName, size);
}

VORN_PLATFORM_API void OutputDebugStringA(LPCSTR text) {
    if (text != nullptr) DebugOutput() += text;
}

VORN_PLATFORM_API LPCSTR VornDebugOutput() { return DebugOutput().c_str(); }
VORN_PLATFORM_API void VornClearDebugOutput() { DebugOutput().clear(); }

VORN_PLATFORM_API HANDLE GetProcessHeap() {
    static int heap;
    return &heap;
}

namespace {

// The blocks HeapAlloc gave out and HeapFree has not taken back, so that HeapValidate can tell
// them from blocks of any other allocator, as it does on Windows.
struct HeapBlocks {
    std::mutex lock;
    std::unordered_set<const void*> live;
};

HeapBlocks& LiveHeapBlocks() {
    static HeapBlocks* blocks = new HeapBlocks;  // never destroyed: blocks may be freed at exit
    return *blocks;
}

}  // namespace

VORN_PLATFORM_API LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes) {
    (void)heap;
    if (bytes == 0) bytes = 1;
    void* block = (flags & HEAP_ZERO_MEMORY) ? calloc(1, bytes) : malloc(bytes);
    if (block == nullptr) return nullptr;
    HeapBlocks& blocks = LiveHeapBlocks();
    std::lock_guard<std::mutex> guard(blocks.lock);
    blocks.live.insert(block);
    return block;
}

VORN_PLATFORM_API BOOL HeapFree(HANDLE heap, DWORD flags, LPVOID memory) {
    (void)heap;
    (void)flags;
    if (memory == nullptr) return TRUE;
    {
        HeapBlocks& blocks = LiveHeapBlocks();
        std::lock_guard<std::mutex> guard(blocks.lock);
        blocks.live.erase(memory);
    }
    free(memory);
    return TRUE;
}

VORN_PLATFORM_API BOOL HeapValidate(HANDLE heap, DWORD flags, LPCVOID memory) {
    (void)heap;
    (void)flags;
    if (memory == nullptr) return TRUE;
    HeapBlocks& blocks = LiveHeapBlocks();
    std::lock_guard<std::mutex> guard(blocks.lock);
    return blocks.live.count(memory) != 0 ? TRUE : FALSE;
}

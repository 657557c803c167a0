#include <malloc.h>
#include <stdlib.h>
#include <windows.h>

// AddressSanitizer's allocator stands in for glibc's, whose counts then never change: the bytes in
// use are asked of the sanitizer's allocator instead.
#if defined(__SANITIZE_ADDRESS__)
#define VORN_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(VORN_SANITIZER_ALLOCATOR)
// From the sanitizers' allocator interface (sanitizer/allocator_interface.h, which GCC does not
// install; its libasan has the function).
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);
#endif

#include "hostkit/validate/host_resources.h"

// What the native platform layer lets a host observe (its vorn_platform_test.h, which hostkit may
// not include): the debugger output so far and the regions still alive.
VORN_PLATFORM_API LPCSTR VornDebugOutput();
VORN_PLATFORM_API void VornClearDebugOutput();
VORN_PLATFORM_API int VornLiveRegionCount();

namespace validate {

#if defined(VORN_SANITIZER_ALLOCATOR)
size_t HeapBytesInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
size_t HeapBytesInUse() { return mallinfo2().uordblks; }
#endif

int LiveGdiObjects() { return VornLiveRegionCount(); }

void PrepareCheckProcesses() {
    const char kTunable[] = "glibc.malloc.tcache_count";
    const char* tunables = getenv("GLIBC_TUNABLES");
    std::string value = tunables != nullptr ? tunables : "";
    if (value.find(kTunable) != std::string::npos) return;
    value += (value.empty() ? "" : ":") + std::string(kTunable) + "=0";
    setenv("GLIBC_TUNABLES", value.c_str(), 1);
}

void StartDebugMessages() { VornClearDebugOutput(); }

std::string DebugMessages() { return VornDebugOutput(); }

}  // namespace validate

#include <malloc.h>
#include <windows.h>

#include "hostkit/validate/host_resources.h"

// What the native platform layer lets a host observe (its vorn_platform_test.h, which hostkit may
// not include): the debugger output so far and the regions still alive.
VORN_PLATFORM_API LPCSTR VornDebugOutput();
VORN_PLATFORM_API void VornClearDebugOutput();
VORN_PLATFORM_API int VornLiveRegionCount();

namespace validate {

size_t HeapBytesInUse() { return mallinfo2().uordblks; }

int LiveGdiObjects() { return VornLiveRegionCount(); }

void StartDebugMessages() { VornClearDebugOutput(); }

std::string DebugMessages() { return VornDebugOutput(); }

}  // namespace validate

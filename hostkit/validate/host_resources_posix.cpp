#include <malloc.h>

#include "hostkit/validate/host_resources.h"
#include "platform/vorn_platform_test.h"

namespace validate {

size_t HeapBytesInUse() { return mallinfo2().uordblks; }

int LiveGdiObjects() { return VornLiveRegionCount(); }

void StartDebugMessages() { VornClearDebugOutput(); }

std::string DebugMessages() { return VornDebugOutput(); }

}  // namespace validate

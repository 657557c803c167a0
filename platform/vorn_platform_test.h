// What the native platform layer lets tests observe. Native build only: on Windows the same
// facts are not observable this way, and tests that need them skip there.
#pragma once

#include <windows.h>

// Everything passed to OutputDebugStringA since the last clear, concatenated.
VORN_PLATFORM_API LPCSTR VornDebugOutput();
VORN_PLATFORM_API void VornClearDebugOutput();

// Number of regions made and not yet deleted, in the whole process.
VORN_PLATFORM_API int VornLiveRegionCount();

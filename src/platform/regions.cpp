// GDI regions. Placeholder: replaced by the full region implementation.
#include "vorn_platform_test.h"

// No region ever exists here: both creators return null, and the other calls report failure, false
// or zero.
VORN_PLATFORM_API HRGN CreateRectRgn(int, int, int, int) { return nullptr; }
VORN_PLATFORM_API HRGN ExtCreateRegion(const XFORM*, DWORD, const RGNDATA*) { return nullptr; }
// ERROR means the call failed, whereas NULLREGION would mean it succeeded with an empty region.
VORN_PLATFORM_API int CombineRgn(HRGN, HRGN, HRGN, int) { return ERROR; }
VORN_PLATFORM_API BOOL RectInRegion(HRGN, const RECT*) { return FALSE; }
VORN_PLATFORM_API BOOL PtInRegion(HRGN, int, int) { return FALSE; }
VORN_PLATFORM_API int GetRgnBox(HRGN, LPRECT) { return ERROR; }
VORN_PLATFORM_API DWORD GetRegionData(HRGN, DWORD, RGNDATA*) { return 0; }
VORN_PLATFORM_API BOOL DeleteObject(HGDIOBJ) { return FALSE; }
VORN_PLATFORM_API int VornLiveRegionCount() { return 0; }

#include <windows.h>

#include <vector>

#include "hostkit/validate/host_resources.h"

namespace validate {

namespace {

// OutputDebugStringA raises this exception with the text's length and address; a vectored
// handler sees it before the system's own, which then passes it to a debugger or drops it.
const DWORD kDebugPrintException = 0x40010006;

std::string& Collected() {
    static std::string text;
    return text;
}

LONG CALLBACK CollectDebugPrint(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD* record = pointers->ExceptionRecord;
    if (record->ExceptionCode == kDebugPrintException && record->NumberParameters >= 2) {
        const char* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
        const size_t length = static_cast<size_t>(record->ExceptionInformation[0]);
        if (text != nullptr && length > 0) Collected().append(text, length - 1);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

size_t HeapBytesInUse() {
    const DWORD count = GetProcessHeaps(0, nullptr);
    std::vector<HANDLE> heaps(count + 8);
    const DWORD listed = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    size_t bytes = 0;
    for (DWORD i = 0; i < listed && i < heaps.size(); ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry)) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heaps[i]);
    }
    return bytes;
}

int LiveGdiObjects() { return static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)); }

void StartDebugMessages() {
    static PVOID handler = AddVectoredExceptionHandler(1, CollectDebugPrint);
    (void)handler;
    Collected().clear();
}

std::string DebugMessages() { return Collected(); }

}  // namespace validate

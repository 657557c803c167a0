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

// Wine's debugging heap (WINEDEBUG=warn+heap) holds each heap's last 1024 freed blocks back
// from reuse, and they count as blocks in use; which blocks those are depends on where in its
// cycle the program stands. Freeing more than that many blocks of one small size first fills
// every heap's queue with blocks alike, so that a count reads the same whenever the program
// holds the same blocks. Without such a queue the blocks come and go and change nothing.
const int kHeldBackFrees = 1100;
const SIZE_T kFillerBlockBytes = 8;

void FillHeldBackQueue(HANDLE heap) {
    for (int i = 0; i < kHeldBackFrees; ++i) {
        void* block = HeapAlloc(heap, 0, kFillerBlockBytes);
        if (block == nullptr) return;
        HeapFree(heap, 0, block);
    }
}

}  // namespace

size_t HeapBytesInUse() {
    const DWORD count = GetProcessHeaps(0, nullptr);
    std::vector<HANDLE> heaps(count + 8);
    const DWORD listed = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    for (DWORD i = 0; i < listed && i < heaps.size(); ++i) FillHeldBackQueue(heaps[i]);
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

void PrepareCheckProcesses() {}

int LiveGdiObjects() { return static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)); }

void StartDebugMessages() {
    static PVOID handler = AddVectoredExceptionHandler(1, CollectDebugPrint);
    (void)handler;
    Collected().clear();
}

std::string DebugMessages() { return Collected(); }

}  // namespace validate

// Thread-local storage indexes taken by the statically linked thread runtime, given back when
// the DLL is unloaded.
//
// winpthreads, which the mingw C++ runtime links into this DLL, takes a TLS index the first time
// it is used and never frees it. Windows has 1088 indexes per process, so a host that loads and
// frees the DLL about a thousand times sees the runtime abort inside LoadLibrary. This file
// defines the DLL's import slot of TlsAlloc, so that every call the DLL makes lands here first:
// the index is remembered, and the destructor below frees each one when the DLL's static objects
// are destroyed, which is the last thing its unload runs.
#include <windows.h>

namespace {

typedef DWORD(WINAPI* TlsAllocFunction)();

// The runtime takes one index; a few more leave room without growing anything at unload.
const LONG kMaxTrackedIndexes = 8;

class TrackedIndexes {
public:
    ~TrackedIndexes() {
        const LONG count = count_ < kMaxTrackedIndexes ? count_ : kMaxTrackedIndexes;
        for (LONG i = 0; i < count; ++i) TlsFree(indexes_[i]);
    }

    void Remember(DWORD index) {
        const LONG slot = InterlockedIncrement(&count_) - 1;
        if (slot < kMaxTrackedIndexes) indexes_[slot] = index;
    }

private:
    DWORD indexes_[kMaxTrackedIndexes] = {};
    volatile LONG count_ = 0;
};

TrackedIndexes trackedIndexes;

DWORD WINAPI TrackedTlsAlloc() {
    // Looked up on every call, which is rare: a function-local static would need the runtime's
    // guard, whose first use calls TlsAlloc again and waits for itself.
    const TlsAllocFunction systemTlsAlloc =
        reinterpret_cast<TlsAllocFunction>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "TlsAlloc"));
    const DWORD index = systemTlsAlloc();
    if (index != TLS_OUT_OF_INDEXES) trackedIndexes.Remember(index);
    return index;
}

}  // namespace

// The import slot that calls of TlsAlloc in this DLL go through (its decorated name).
extern "C" TlsAllocFunction trackedTlsAllocImport __asm__("__imp__TlsAlloc@0");
TlsAllocFunction trackedTlsAllocImport = TrackedTlsAlloc;

// Every Windows test program links this file: at exit it waits until each thread of the process
// has finished starting. GoogleTest starts a watcher thread (for its thread-local values) the
// first time a test reports a result; a short test can reach exit() while that thread is still
// being set up, and Wine then kills the half-made thread and the whole process dies with SIGSEGV
// after "[  PASSED  ]". A thread has finished starting once the loader has sent it
// DLL_THREAD_ATTACH, which reaches the program's TLS callback below.
#ifdef _WIN32

#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

#include <cstdlib>

namespace {

// Threads other than the main one that have started and not yet ended.
volatile LONG g_startedThreads = 0;

void NTAPI OnThreadNotice(PVOID /*module*/, DWORD reason, PVOID /*reserved*/) {
    if (reason == DLL_THREAD_ATTACH) InterlockedIncrement(&g_startedThreads);
    if (reason == DLL_THREAD_DETACH) InterlockedDecrement(&g_startedThreads);
}

// The number of threads of this process that the system knows, started or not, or -1.
LONG ThreadsOfThisProcess() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    const DWORD self = GetCurrentProcessId();
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    LONG count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == self) ++count;
    }
    CloseHandle(snapshot);
    return count;
}

// Polls until every thread but the main one has started. A thread that never starts leaves the
// program hanging, which CTest's timeout reports: a hang is found, a crash at exit would be hidden.
void WaitForStartingThreads() {
    constexpr DWORD kPollMilliseconds = 1;
    for (;;) {
        const LONG threads = ThreadsOfThisProcess();
        if (threads < 0 || threads - 1 <= g_startedThreads) return;
        Sleep(kPollMilliseconds);
    }
}

struct ExitWait {
    ExitWait() { std::atexit(WaitForStartingThreads); }
} g_exitWait;

}  // namespace

// The loader calls every callback of the executable's TLS directory for each thread it starts;
// the mingw-w64 runtime collects the pointers of the .CRT$XL* sections into that directory.
extern "C" __attribute__((section(".CRT$XLV"), used)) const PIMAGE_TLS_CALLBACK vorn_thread_notice = OnThreadNotice;

#endif

// The interruption handler of temp_files.h through the Windows console: the handler runs on a
// thread of its own, removes the files and lets the default handler end the process.
#include <windows.h>

#include <mutex>

#include "hostkit/ini/temp_files.h"

namespace hostkit::ini {

namespace {

BOOL WINAPI OnConsoleEvent(DWORD event) {
    (void)event;
    RemoveFilesOfInterruptedSave();
    return FALSE;
}

}  // namespace

void InstallInterruptHandlers() {
    static std::once_flag installed;
    std::call_once(installed, [] { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); });
}

// The file may be open in the thread that writes it: it was opened sharing deletion, so it is
// removed when that handle closes, which the ending process does.
void RemoveFileFromHandler(const char* path) { DeleteFileA(path); }

DeferredInterrupts::DeferredInterrupts() {}

DeferredInterrupts::~DeferredInterrupts() {}

}  // namespace hostkit::ini

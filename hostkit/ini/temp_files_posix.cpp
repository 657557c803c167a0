// The interruption handlers of temp_files.h through POSIX signals.
#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include <mutex>

#include "hostkit/ini/temp_files.h"

namespace hostkit::ini {

namespace {

// The signals that end a program by default and that a user or the system sends to stop it.
const int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t InterruptSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kInterrupts) sigaddset(&set, signal);
    return set;
}

// Removes the files, then ends the process by the same signal with its default action, so that
// the exit status tells which signal it was. The signal is blocked while the handler runs, so
// the raised one arrives when it returns.
void OnInterrupt(int signal) {
    const int saved = errno;
    RemoveFilesOfInterruptedSave();
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
    errno = saved;
}

thread_local sigset_t deferredFrom;

}  // namespace

// Only a signal left at its default action gets the handler: one the program ignores (nohup's
// SIGHUP) stays ignored, and one it handles itself stays its own.
void InstallInterruptHandlers() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (int signal : kInterrupts) {
            struct sigaction current = {};
            if (sigaction(signal, nullptr, &current) != 0) continue;
            if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) continue;
            struct sigaction handler = {};
            handler.sa_handler = OnInterrupt;
            handler.sa_mask = InterruptSet();
            sigaction(signal, &handler, nullptr);
        }
    });
}

void RemoveFileFromHandler(const char* path) { unlink(path); }

DeferredInterrupts::DeferredInterrupts() {
    const sigset_t interrupts = InterruptSet();
    pthread_sigmask(SIG_BLOCK, &interrupts, &deferredFrom);
}

DeferredInterrupts::~DeferredInterrupts() { pthread_sigmask(SIG_SETMASK, &deferredFrom, nullptr); }

}  // namespace hostkit::ini

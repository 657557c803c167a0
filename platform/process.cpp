// Child processes (fork and exec), waiting for them, the process's environment and its memory
// figures.
#include <errno.h>
#include <psapi.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// What a process handle points at. The pseudo handle of the calling process is no such record.
struct ChildProcess {
    // Valid for waitpid and kill only until Reap has collected the status; the system may then
    // give the number to another process.
    pid_t pid;
    bool ended;
    // STILL_ACTIVE from creation until Reap stores the status; TerminateProcess then puts its
    // caller's code over it.
    DWORD exitCode;
};

// All bits set, so it cannot equal the address of a ChildProcess; ChildOf filters it out before
// its cast.
HANDLE const kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));
const long kPollNanoseconds = 1000000;  // 1 ms between looks at a running child

// The words of a Windows command line, split by CommandLineToArgvW's rules: white space
// separates them outside double quotes; 2n backslashes and a double quote give n backslashes and
// start or end a quoted run, 2n + 1 backslashes and a double quote give n backslashes and a
// literal double quote; backslashes before anything else are literal.
std::vector<std::string> SplitCommandLine(const char* line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char* c = line; *c != '\0'; ++c) {
        if (*c == '\\') {
            size_t backslashes = 0;
            while (c[backslashes] == '\\') ++backslashes;
            const bool beforeQuote = c[backslashes] == '"';
            word.append(beforeQuote ? backslashes / 2 : backslashes, '\\');
            c += backslashes - 1;
            inWord = true;
            if (beforeQuote && backslashes % 2 == 1) {
                word += '"';
                ++c;
            }
        } else if (*c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((*c == ' ' || *c == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += *c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

std::string NativePath(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

DWORD StatusOfSignal(int signal) {
    switch (signal) {
        case SIGSEGV:
        case SIGBUS:
            return 0xC0000005u;
        case SIGILL:
            return 0xC000001Du;
        case SIGFPE:
            return 0xC0000094u;
        case SIGTRAP:
            return 0x80000003u;
        case SIGABRT:
            return 3u;
        default:
            // Signal 9 gives 0xC0000009.
            return 0xC0000000u | static_cast<DWORD>(signal);
    }
}

// Takes the child's status when it has ended; `block` waits for that.
void Reap(ChildProcess* child, bool block) {
    // The system hands out a child's status only once; a second waitpid would fail, so the stored
    // code stands.
    if (child->ended) return;
    int status = 0;
    pid_t result;
    // A signal handled by this process can interrupt waitpid; that says nothing about the child,
    // so the call is repeated.
    do {
        result = waitpid(child->pid, &status, block ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    // Zero means the child still runs and -1 a failure. Both leave the record unchanged, so
    // callers must look at ended.
    if (result != child->pid) return;
    child->ended = true;
    child->exitCode = WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status))
                                        : StatusOfSignal(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Any value other than null and the pseudo handle is taken as a ChildProcess, so it must come from
// CreateProcessA and not have been closed.
ChildProcess* ChildOf(HANDLE handle) {
    if (handle == nullptr || handle == kCurrentProcess) return nullptr;
    return static_cast<ChildProcess*>(handle);
}

}  // namespace

VORN_PLATFORM_API BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES,
                                      LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCSTR currentDirectory,
                                      LPSTARTUPINFOA, LPPROCESS_INFORMATION processInformation) {
    std::vector<std::string> words = SplitCommandLine(commandLine != nullptr ? commandLine : "");
    if (applicationName == nullptr && words.empty()) return FALSE;
    const std::string program = NativePath(applicationName != nullptr ? applicationName : words[0]);
    if (words.empty()) words.push_back(program);
    // Checked before the fork so that a program that cannot run is reported as FALSE; after the
    // fork a failure shows only as the child's exit code 127.
    if (access(program.c_str(), X_OK) != 0) return FALSE;
    std::vector<char*> argv;
    // The pointers lead into words, which must stay unchanged until execv has read them.
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    // Text still buffered goes out before the child can write, which keeps the order of output on
    // shared streams.
    fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) return FALSE;
    if (pid == 0) {
        // _exit skips the exit handlers and stream buffers that the child copied from its parent.
        if (currentDirectory != nullptr && chdir(NativePath(currentDirectory).c_str()) != 0) _exit(127);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails, as it does not return otherwise.
        _exit(127);
    }
    // The handle owns this record until CloseHandle deletes it.
    processInformation->hProcess = new ChildProcess{pid, false, STILL_ACTIVE};
    processInformation->hThread = nullptr;
    processInformation->dwProcessId = static_cast<DWORD>(pid);
    processInformation->dwThreadId = 0;
    return TRUE;
}

VORN_PLATFORM_API DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    ChildProcess* child = ChildOf(handle);
    if (child == nullptr) return WAIT_FAILED;
    // Only an endless wait can block in waitpid, which takes no timeout; a finite one polls below.
    if (milliseconds == INFINITE) {
        Reap(child, true);
        return child->ended ? WAIT_OBJECT_0 : WAIT_FAILED;
    }
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        // Looking before reading the clock lets a wait of 0 ms test the child once without
        // sleeping.
        Reap(child, false);
        if (child->ended) return WAIT_OBJECT_0;
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        // The nanosecond part may be negative: from 1.9 s to 3.1 s gives 2000 - 800 = 1200 ms.
        long long waited = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000LL;
        if (waited >= static_cast<long long>(milliseconds)) return WAIT_TIMEOUT;
        timespec pause = {0, kPollNanoseconds};
        nanosleep(&pause, nullptr);
    }
}

VORN_PLATFORM_API BOOL TerminateProcess(HANDLE process, UINT exitCode) {
    ChildProcess* child = ChildOf(process);
    if (child == nullptr) return FALSE;
    // A child that has already ended keeps its own exit code, and no signal goes to a process id
    // that is no longer its own.
    Reap(child, false);
    if (child->ended) return FALSE;
    kill(child->pid, SIGKILL);
    // Must come before the caller's code is stored, since Reap writes the status of the kill into
    // exitCode.
    Reap(child, true);
    child->exitCode = exitCode;
    return TRUE;
}

VORN_PLATFORM_API BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    ChildProcess* child = ChildOf(process);
    if (child == nullptr || exitCode == nullptr) return FALSE;
    // Without this look, a child that ended since the last call would still be reported as
    // STILL_ACTIVE.
    Reap(child, false);
    *exitCode = child->exitCode;
    return TRUE;
}

// A child still running when its handle closes goes on running; it is reaped by init then.
VORN_PLATFORM_API BOOL CloseHandle(HANDLE handle) {
    ChildProcess* child = ChildOf(handle);
    if (child == nullptr) return handle == kCurrentProcess ? TRUE : FALSE;
    // Frees the record only; the child is neither ended nor waited for.
    delete child;
    return TRUE;
}

VORN_PLATFORM_API HANDLE GetCurrentProcess() { return kCurrentProcess; }

VORN_PLATFORM_API LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER filter) {
    static LPTOP_LEVEL_EXCEPTION_FILTER recorded = nullptr;
    LPTOP_LEVEL_EXCEPTION_FILTER previous = recorded;
    recorded = filter;
    return previous;
}

VORN_PLATFORM_API DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

VORN_PLATFORM_API DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size) {
    const char* value = name != nullptr ? getenv(name) : nullptr;
    if (value == nullptr) return 0;
    const DWORD length = static_cast<DWORD>(strlen(value));
    if (length >= size) return length + 1;
    memcpy(buffer, value, length + 1);
    return length;
}

VORN_PLATFORM_API BOOL SetEnvironmentVariableA(LPCSTR name, LPCSTR value) {
    if (name == nullptr || *name == '\0' || strchr(name, '=') != nullptr) return FALSE;
    return (value != nullptr ? setenv(name, value, 1) : unsetenv(name)) == 0 ? TRUE : FALSE;
}

VORN_PLATFORM_API void ExitProcess(UINT exitCode) {
    // _exit does not write out stream buffers, so they are flushed first.
    fflush(nullptr);
    _exit(static_cast<int>(exitCode));
}

VORN_PLATFORM_API BOOL GetProcessMemoryInfo(HANDLE process, PPROCESS_MEMORY_COUNTERS counters, DWORD size) {
    if (process != kCurrentProcess || counters == nullptr || size < sizeof(PROCESS_MEMORY_COUNTERS)) return FALSE;
    FILE* statm = fopen("/proc/self/statm", "r");
    if (statm == nullptr) return FALSE;
    unsigned long pages = 0, resident = 0, shared = 0, text = 0, library = 0, data = 0;
    int read = fscanf(statm, "%lu %lu %lu %lu %lu %lu", &pages, &resident, &shared, &text, &library, &data);
    fclose(statm);
    if (read != 6) return FALSE;
    // statm counts in pages: 500 resident pages of 4096 bytes make 2048000 bytes.
    const SIZE_T page = static_cast<SIZE_T>(sysconf(_SC_PAGESIZE));
    memset(counters, 0, sizeof(PROCESS_MEMORY_COUNTERS));
    counters->cb = sizeof(PROCESS_MEMORY_COUNTERS);
    counters->WorkingSetSize = resident * page;
    counters->PeakWorkingSetSize = counters->WorkingSetSize;
    counters->PagefileUsage = data * page;
    counters->PeakPagefileUsage = counters->PagefileUsage;
    return TRUE;
}

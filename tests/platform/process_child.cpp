// The child of the process tests: `exit N` ends with status N, `crash` writes through a null
// pointer, `hang` never ends, `args A B...` ends with the number of its arguments after "args"
// once each is found as given in the file named by the first (one per line), `env NAME` ends with
// the length of the environment variable NAME's value (0 when it is not set).
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

const int kUsage = 99;
const int kMismatch = 98;

int CheckArguments(int count, char** words) {
    if (count < 1) return kUsage;
    FILE* file = fopen(words[0], "r");
    if (file == nullptr) return kUsage;
    char line[512];
    for (int i = 1; i < count; ++i) {
        if (fgets(line, sizeof line, file) == nullptr) return kMismatch;
        line[strcspn(line, "\n")] = '\0';
        if (strcmp(line, words[i]) != 0) return kMismatch;
    }
    fclose(file);
    return count - 1;
}

}  // namespace

// A crash ends the process with the fault's code at once, without a debugger (winedbg).
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS*) { return EXCEPTION_EXECUTE_HANDLER; }

// In the sanitizer build the crash must stay the plain fault the test waits for, not
// AddressSanitizer's report and exit status.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() { return "handle_segv=0"; }

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(EndOnCrash);
    if (argc >= 3 && strcmp(argv[1], "exit") == 0) return atoi(argv[2]);
    if (argc >= 2 && strcmp(argv[1], "crash") == 0) {
        // An unmapped address (not null, which the sanitizers would report instead).
        volatile uintptr_t address = 16;  // read at run time, so the compiler cannot see it
        volatile int* nowhere = reinterpret_cast<volatile int*>(address);
        *nowhere = 1;
        return 0;
    }
    if (argc >= 2 && strcmp(argv[1], "hang") == 0) {
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (argc >= 2 && strcmp(argv[1], "args") == 0) return CheckArguments(argc - 2, argv + 2);
    if (argc >= 3 && strcmp(argv[1], "env") == 0) {
        char value[MAX_PATH];
        return static_cast<int>(GetEnvironmentVariableA(argv[2], value, sizeof value));
    }
    return kUsage;
}

// Child processes and memory figures: CreateProcessA, WaitForSingleObject, TerminateProcess,
// GetExitCodeProcess, GetProcessMemoryInfo, GetEnvironmentVariableA and SetEnvironmentVariableA
// answer alike natively and under Wine (real kernel32), and HeapValidate tells process-heap blocks
// from others.
#include <gtest/gtest.h>
#include <stdio.h>
#include <windows.h>

// After windows.h, which it builds on.
#include <psapi.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

#ifdef _WIN32
const char kChildName[] = "process_child.exe";
#else
const char kChildName[] = "process_child";
#endif
// Upper limit for a child that should end by itself or has been terminated. The wait returns as
// soon as the process ends, so a passing run does not spend this time.
const DWORD kWaitMs = 20000;
// A passing run waits this long in full, because the hanging child never ends, so it is kept
// short.
const DWORD kShortWaitMs = 200;
// Must differ from STILL_ACTIVE (259) and from the child's own codes 98 and 99, so that it can
// only have come from TerminateProcess.
const UINT kTerminatedCode = 77;
const DWORD kAccessViolation = 0xC0000005u;

// Looks for the child beside the running test. The cut comes after the last separator of either
// kind; with no separator, npos + 1 is 0 and the bare child name is left.
std::string ChildPath() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string self(path, length);
    return self.substr(0, self.find_last_of("\\/") + 1) + kChildName;
}

// Starts the child with `arguments` after its own quoted path; false when it does not start.
bool Start(const std::string& arguments, PROCESS_INFORMATION* process) {
    std::string line = "\"" + ChildPath() + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // The command line goes in as a writable buffer, as CreateProcessA requires, hence the local
    // string and &line[0]. The program is named by the first argument, so the quoted path in the
    // line only serves as the child's argv[0].
    return CreateProcessA(ChildPath().c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          process) != 0;
}

// Gives the child's exit code, or 0xFFFFFFFF when it did not start. The checks inside are EXPECTs,
// so after a failed one the handles are still closed.
DWORD RunToEnd(const std::string& arguments) {
    PROCESS_INFORMATION process = {};
    if (!Start(arguments, &process)) return 0xFFFFFFFFu;
    EXPECT_EQ(WaitForSingleObject(process.hProcess, kWaitMs), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &code));
    CloseHandle(process.hProcess);
    if (process.hThread != nullptr) CloseHandle(process.hThread);
    return code;
}

}  // namespace

TEST(Process, TheExitCodeComesBack) {
    EXPECT_EQ(RunToEnd("exit 0"), 0u);
    EXPECT_EQ(RunToEnd("exit 42"), 42u);
}

TEST(Process, QuotedWordsAndQuotesArriveAsGiven) {
    const std::filesystem::path list = std::filesystem::temp_directory_path() / "vorn_process_args.txt";
    // The cases that quoting can break: a space, embedded quotes and an empty word. The empty word
    // becomes an empty line in the list file.
    const std::vector<std::string> words = {"plain", "two words", "say \"hi\"", ""};
    FILE* file = fopen(list.string().c_str(), "w");
    ASSERT_NE(file, nullptr);
    for (const std::string& word : words) fprintf(file, "%s\n", word.c_str());
    // Closing flushes the list to disk, which must happen before the child opens it.
    fclose(file);
    // After "args" the child sees the list path and four words. It compares each word with its
    // line and returns 5 - 1 = 4, which is words.size(); a mismatch would give 98 instead.
    EXPECT_EQ(RunToEnd("args \"" + list.string() + "\" plain \"two words\" \"say \\\"hi\\\"\" \"\""), words.size());
    std::filesystem::remove(list);
}

// Backslashes are literal except before a double quote: 2n of them and a quote give n and a
// quote that groups, 2n + 1 give n and a literal quote (the words arrive by the same rules as
// CommandLineToArgvW's).
TEST(Process, BackslashesArriveByTheSplittingRules) {
    const std::filesystem::path list = std::filesystem::temp_directory_path() / "vorn_process_backslashes.txt";
    const std::vector<std::string> words = {R"(C:\dir\)", R"(\\server\share)", R"(a\"b)", R"(my dir\)", R"(x\\)"};
    FILE* file = fopen(list.string().c_str(), "w");
    ASSERT_NE(file, nullptr);
    for (const std::string& word : words) fprintf(file, "%s\n", word.c_str());
    fclose(file);
    EXPECT_EQ(RunToEnd("args \"" + list.string() + R"(" C:\dir\ \\server\share a\\\"b "my dir\\" "x\\\\")"),
              words.size());
    std::filesystem::remove(list);
}

TEST(Process, ACrashIsAnAccessViolation) { EXPECT_EQ(RunToEnd("crash"), kAccessViolation); }

TEST(Process, AHangingChildTimesOutAndIsTerminated) {
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(Start("hang", &process));
    EXPECT_EQ(WaitForSingleObject(process.hProcess, kShortWaitMs), WAIT_TIMEOUT);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_TRUE(TerminateProcess(process.hProcess, kTerminatedCode));
    // TerminateProcess only starts the end of the process, so the exit code is read after this
    // wait. Before it, the code could still be STILL_ACTIVE.
    EXPECT_EQ(WaitForSingleObject(process.hProcess, kWaitMs), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &code));
    EXPECT_EQ(code, kTerminatedCode);
    CloseHandle(process.hProcess);
    if (process.hThread != nullptr) CloseHandle(process.hThread);
}

TEST(Process, AMissingProgramDoesNotStart) {
    std::string line = "no_such_program_here";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    const std::string missing = ChildPath() + ".missing";
    EXPECT_FALSE(
        CreateProcessA(missing.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
}

TEST(Environment, AVariableSetIsReadBackAndInheritedAndARemovedOneIsGone) {
    const char name[] = "VORN_PROCESS_TEST_VARIABLE";
    ASSERT_TRUE(SetEnvironmentVariableA(name, "abc"));
    char value[MAX_PATH] = "";
    EXPECT_EQ(GetEnvironmentVariableA(name, value, sizeof value), 3u);
    EXPECT_STREQ(value, "abc");
    // Too small for the value and its NUL: the size it needs, and nothing counts as read.
    EXPECT_EQ(GetEnvironmentVariableA(name, value, 3), 4u);
    EXPECT_EQ(RunToEnd(std::string("env ") + name), 3u);
    ASSERT_TRUE(SetEnvironmentVariableA(name, nullptr));
    EXPECT_EQ(GetEnvironmentVariableA(name, value, sizeof value), 0u);
    EXPECT_EQ(RunToEnd(std::string("env ") + name), 0u);
}

TEST(ProcessMemory, TouchedMemoryShowsInTheWorkingSet) {
    const size_t kBytes = 32u << 20;
    PROCESS_MEMORY_COUNTERS before = {};
    ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before));
    // Filling with 1 writes to every page of the 32 MiB. Memory that is only reserved or never
    // touched would not show in the working set.
    std::vector<char> block(kBytes, 1);
    PROCESS_MEMORY_COUNTERS after = {};
    ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after));
    // Half the block, 16 MiB, is enough to pass, which leaves room for other memory of the process
    // to be given back between the two readings.
    EXPECT_GE(after.WorkingSetSize, before.WorkingSetSize + kBytes / 2);
    EXPECT_GE(after.PagefileUsage, before.PagefileUsage + kBytes / 2);
    EXPECT_EQ(block[kBytes - 1], 1);
}

TEST(Heap, HeapValidateTellsProcessHeapBlocksFromOthers) {
    HANDLE heap = GetProcessHeap();
    void* block = HeapAlloc(heap, 0, 100);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(HeapValidate(heap, 0, block));
    // A block of another allocator; big enough that no heap serves it from its own pages.
    const size_t kForeignBytes = 1u << 20;
    char* foreign = new char[kForeignBytes];
    EXPECT_FALSE(HeapValidate(heap, 0, foreign));
    delete[] foreign;
    EXPECT_TRUE(HeapFree(heap, 0, block));
}

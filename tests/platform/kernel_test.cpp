// The module, heap and debugger calls of kernel32 the project uses (kernel.cpp natively), with
// the same expectations on both builds: under Wine the real kernel32 answers them, natively the
// platform layer does.
#include <gtest/gtest.h>
#include <string.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/plugin_library.h"

#ifndef _WIN32
#include "platform/vorn_platform_test.h"
#endif

namespace {

#ifdef _WIN32
const char kProgramName[] = "kernel_test.exe";
const char kPluginFileName[] = "monitor.dll";
#else
const char kProgramName[] = "kernel_test";
const char kPluginFileName[] = "monitor.so";
#endif

// Filler for output buffers. A byte that still holds it after a call was not written, which is how
// the tests below see where a write stopped.
const char kSentinel = '\x5A';

TEST(Text, DebugOutputCollectsEveryMessage) {
#ifdef _WIN32
    GTEST_SKIP() << "debugger output cannot be read back on Windows";
#else
    // The collected text outlives a single call, so it is emptied first. Otherwise messages sent
    // earlier in the same process would end up in the comparison.
    VornClearDebugOutput();
    OutputDebugStringA("first ");
    // A null message must add nothing: the expected text runs straight from "first " into
    // "second\n".
    OutputDebugStringA(nullptr);
    OutputDebugStringA("second\n");
    EXPECT_STREQ(VornDebugOutput(), "first second\n");
    VornClearDebugOutput();
    EXPECT_STREQ(VornDebugOutput(), "");
#endif
}

// ---- Modules ----

std::string ProgramPath() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A result equal to the buffer size means the path was cut, so it counts as a failure just
    // like 0. Callers get an empty string and have to check for it.
    if (length == 0 || length >= sizeof path) return std::string();
    return std::string(path, length);
}

TEST(Modules, GetModuleFileNameGivesTheProgramWithBackslashes) {
    char path[MAX_PATH];
    memset(path, kSentinel, sizeof path);
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, sizeof path);
    EXPECT_EQ(path[length], '\0');
    std::string name(path, length);
    EXPECT_EQ(name, ProgramDirectory() + kProgramName);
    EXPECT_EQ(name.find('/'), std::string::npos);
    // The extra 1 takes in the character before the program name, which must be the backslash that
    // ends the directory.
    EXPECT_EQ(name.substr(name.size() - strlen(kProgramName) - 1), std::string("\\") + kProgramName);
}

TEST(Modules, GetModuleFileNameCutsToTheBuffer) {
    std::string full = ProgramPath();
    ASSERT_FALSE(full.empty());
    const DWORD kCut = 5;
    // Windows from Vista on ends the cut text with a NUL in the last byte, Wine leaves the last
    // byte a character: only the bytes before it are compared.
    for (DWORD size : {kCut, static_cast<DWORD>(full.size())}) {
        // Eight spare bytes follow the path, so buffer[size] exists for both sizes and shows
        // whether the call wrote past the size it was given. The second size, full.size(), holds
        // the text but not its NUL, so it still counts as cut and the call returns the size
        // itself.
        std::vector<char> buffer(full.size() + 8, kSentinel);
        EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), size), size);
        EXPECT_EQ(std::string(buffer.data(), size - 1), full.substr(0, size - 1));
        EXPECT_EQ(buffer[size], kSentinel);
    }
    char untouched = kSentinel;
    EXPECT_EQ(GetModuleFileNameA(nullptr, &untouched, 0), 0u);
    EXPECT_EQ(untouched, kSentinel);
    // One byte more than the path is the smallest buffer that fits it with its NUL. From here on
    // the result is the length without the NUL, not the buffer size.
    std::vector<char> exact(full.size() + 1, kSentinel);
    EXPECT_EQ(GetModuleFileNameA(nullptr, exact.data(), static_cast<DWORD>(exact.size())), full.size());
    EXPECT_STREQ(exact.data(), full.c_str());
}

TEST(Modules, ControllerLibraryLoadsResolvesAndUnloads) {
    std::string path = ProgramDirectory() + "control\\Kestrane.dll";
    // The reference counting below starts from zero. If the library were already loaded, the last
    // FreeLibrary would not unload it and the final null check would fail.
    ASSERT_EQ(GetModuleHandleA(path.c_str()), nullptr) << "nothing else in this program loads the controller";
    HMODULE module = LoadLibraryA(path.c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(GetModuleHandleA(path.c_str()), module);
    EXPECT_NE(GetProcAddress(module, "GetObjectController"), nullptr);
    EXPECT_NE(GetProcAddress(module, "KestraneLiveImageCount"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "NoSuchExport"), nullptr);

    // A second load returns the same handle and adds a reference, so two FreeLibrary calls are
    // needed. GetModuleHandleA adds none, so its results are not freed.
    HMODULE again = LoadLibraryA(path.c_str());
    EXPECT_EQ(again, module);
    EXPECT_TRUE(FreeLibrary(again));
    EXPECT_EQ(GetModuleHandleA(path.c_str()), module) << "one reference is still held";
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
}

TEST(Modules, AMissingLibraryGivesNull) {
    std::string path = ProgramDirectory() + "control\\Missing.dll";
    EXPECT_EQ(LoadLibraryA(path.c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
}

// The flags with which the reference host loads a library by its path.
const DWORD kLoadByPath = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;

TEST(Modules, LoadLibraryExLoadsAnAbsolutePathAsLoadLibraryDoes) {
    const std::string path = ControllerProbe::Path();
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, kLoadByPath);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetProcAddress(module, "GetObjectController"), nullptr);
    HMODULE again = LoadLibraryA(path.c_str());
    EXPECT_EQ(again, module);
    EXPECT_TRUE(FreeLibrary(again));
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
}

// Each name is one that LoadLibraryA finds relative to the current folder (bin/, where the tests
// run) or, on Windows, beside the program; LoadLibraryExA with these flags finds none: it searches
// neither folder and refuses a relative path.
struct UnsearchedName {
    const char* name;
    DWORD flags;
};

TEST(Modules, LoadLibraryExSearchesNeitherTheCurrentFolderNorTheProgramsFolder) {
    const std::string pluginHere = std::string(".\\") + kPluginFileName;
    for (const std::string& found : {std::string("control\\Kestrane.dll"), pluginHere}) {
        HMODULE module = LoadLibraryA(found.c_str());
        ASSERT_NE(module, nullptr) << found << " is there for LoadLibraryA, which takes it relative to this folder";
        FreeLibrary(module);
    }
    const UnsearchedName cases[] = {
        {"control\\Kestrane.dll", kLoadByPath},          {"control\\Kestrane.dll", LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR},
        {".\\control\\Kestrane.dll", kLoadByPath},       {pluginHere.c_str(), kLoadByPath},
        {kPluginFileName, LOAD_LIBRARY_SEARCH_SYSTEM32}, {kPluginFileName, kLoadByPath},
    };
    for (const UnsearchedName& unsearched : cases) {
        SCOPED_TRACE(unsearched.name);
        EXPECT_EQ(LoadLibraryExA(unsearched.name, nullptr, unsearched.flags), nullptr);
    }
    EXPECT_EQ(GetModuleHandleA(ControllerProbe::Path().c_str()), nullptr);
}

TEST(Modules, SetDefaultDllDirectoriesTakesTheSystemAndTheProgramsFolder) {
    EXPECT_FALSE(SetDefaultDllDirectories(0));
    EXPECT_TRUE(SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_APPLICATION_DIR));
    // Libraries still load by their absolute path afterwards.
    HMODULE module = LoadLibraryA(ControllerProbe::Path().c_str());
    EXPECT_NE(module, nullptr);
    if (module != nullptr) FreeLibrary(module);
}

// ---- Heap ----

TEST(Heap, HeapAllocGivesZeroedBlocksOnRequest) {
    const SIZE_T kBytes = 256;
    HANDLE heap = GetProcessHeap();
    ASSERT_NE(heap, nullptr);
    unsigned char* block = static_cast<unsigned char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, kBytes));
    ASSERT_NE(block, nullptr);
    for (SIZE_T i = 0; i < kBytes; ++i) ASSERT_EQ(block[i], 0) << i;
    memset(block, 0xAB, kBytes);
    EXPECT_TRUE(HeapFree(heap, 0, block));

    // A request for zero bytes still gives a real block: the pointer is not null and has to be
    // freed like any other.
    void* empty = HeapAlloc(heap, 0, 0);
    EXPECT_NE(empty, nullptr);
    EXPECT_TRUE(HeapFree(heap, 0, empty));
}
}  // namespace

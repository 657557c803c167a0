// Where vornhost finds its libraries: a library planted where a careless search would look (the
// current folder, the configuration's folder, beside the program as version.dll, the folder that
// a lost backslash would name) never loads. Each planted library is a copy of the checking
// controller, which writes "load" into its journal when it loads.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostkit/objects/module_paths.h"
#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"
#include "vorn/kestrane_journal.h"

namespace fs = std::filesystem;

namespace {

const char kControllerFile[] = "control/Kestrane.dll";
const char* const kExampleFiles[] = {"monitor.ini", "more_scenes.ini", "table.png"};
const char kMissing[] = "<missing>";

std::string VariableValue(const char* name) {
    char value[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length < sizeof value ? std::string(value, length) : std::string();
}

// An environment variable set for the test's life (and so for the programs it starts), then put
// back as it was (an empty one is removed).
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name), old_(VariableValue(name)) {
        SetEnvironmentVariableA(name, value.c_str());
    }
    ~ScopedVariable() { SetEnvironmentVariableA(name_, old_.empty() ? nullptr : old_.c_str()); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::string old_;
};

// The current folder for the test's life.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    ~ScopedCurrentFolder() { fs::current_path(old_); }
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    fs::path old_;
};

#ifdef _WIN32
// A copy of vornhost under a name of its own, so that the override below concerns no other
// program, the other tests here (which run at the same time) among them.
const char kPlantedHostName[] = "vornhost_beside_version_dll.exe";

// Wine takes a DLL that it provides itself (version.dll among them) from its own copy wherever
// the program lies, unless the registry tells it to search as Windows does, beside the program
// first, for one program (HKCU\Software\Wine\AppDefaults\PROGRAM\DllOverrides). The
// WINEDLLOVERRIDES variable would not do: only the first Wine process reads it, not one that a
// Windows program starts. Windows itself ignores the key. Removed again with the test.
class NativeFirstUnderWine {
public:
    NativeFirstUnderWine(const char* program, const char* dll)
        : key_(std::string("Software\\Wine\\AppDefaults\\") + program) {
        HKEY overrides = nullptr;
        const std::string path = key_ + "\\DllOverrides";
        if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &overrides,
                            nullptr) != ERROR_SUCCESS) {
            return;
        }
        RegSetValueExA(overrides, dll, 0, REG_SZ, reinterpret_cast<const BYTE*>(kNativeFirst), sizeof kNativeFirst);
        RegCloseKey(overrides);
    }
    ~NativeFirstUnderWine() { RegDeleteTreeA(HKEY_CURRENT_USER, key_.c_str()); }
    NativeFirstUnderWine(const NativeFirstUnderWine&) = delete;
    NativeFirstUnderWine& operator=(const NativeFirstUnderWine&) = delete;

private:
    static constexpr char kNativeFirst[] = "native,builtin";
    std::string key_;
};
#endif

class LibrarySearchTest : public ::testing::Test {
protected:
    LibrarySearchTest() : journal_(KESTRANE_JOURNAL_VARIABLE, Journal()) {
        fs::create_directories(Config());
        for (const char* file : kExampleFiles) CopyInto(Built(fs::path(ExampleFolder()) / file), Config() / file);
    }

    fs::path Root() const { return fs::path(folder_.Path()); }
    fs::path Config() const { return Root() / "config"; }
    std::string Journal() const { return (Root() / "journal.txt").string(); }
    std::string ConfigFile() const { return (Config() / "monitor.ini").string(); }

    // The file `name` beside the test program (and vornhost).
    static fs::path Built(const fs::path& name) { return fs::path(hostkit::objects::ExecutableFolder()) / name; }
    static fs::path PluginFile() { return fs::path(hostkit::objects::DefaultPluginPath()).filename(); }

    static void CopyInto(const fs::path& from, const fs::path& to) {
        fs::create_directories(to.parent_path());
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }

    // The checking controller as `name` in `folder`.
    static void Plant(const fs::path& folder, const fs::path& name) {
        CopyInto(Built(KESTRANE_JOURNAL_LIBRARY), folder / name);
    }

    // vornhost with what it loads in `folder`: the libraries beside it (natively its platform
    // layer too) and the controller; the program itself as `name` when one is given. Gives the
    // copy's path.
    static std::string CopyHost(const fs::path& folder, const std::string& name = "") {
        for (const fs::directory_entry& entry : fs::directory_iterator(Built(""))) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".dll" || extension == ".so")) {
                CopyInto(entry.path(), folder / entry.path().filename());
            }
        }
        CopyInto(Built(kControllerFile), folder / kControllerFile);
        const fs::path host = folder / (name.empty() ? fs::path(VornhostPath()).filename() : fs::path(name));
        CopyInto(VornhostPath(), host);
        return host.string();
    }

    ProgramResult Run(const std::string& host, const std::vector<std::string>& arguments) {
        return RunProgram(host, arguments, folder_.Path());
    }

private:
    TempFolder folder_;
    ScopedVariable journal_;
};

TEST_F(LibrarySearchTest, LibrariesInTheCurrentAndTheConfigurationsFolderAreNotLoaded) {
    const fs::path here = Root() / "here";
    for (const fs::path& folder : {here, Config()}) {
        for (const fs::path& name : {PluginFile(), fs::path(kControllerFile), fs::path("version.dll")}) {
            Plant(folder, name);
        }
    }
    ScopedCurrentFolder current(here);
    const ProgramResult shown = Run(VornhostPath(), {"--config", ConfigFile(), "show"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(ReadTextFile(Journal()), kMissing) << "a planted library was loaded";
}

// With Wine's own search, which takes its own version.dll for the DLLs that import it, this shows
// that vornhost loads none from beside itself by a path of its own making; the next test searches
// as Windows does.
TEST_F(LibrarySearchTest, AVersionDllBesideTheProgramIsNotLoaded) {
#ifndef _WIN32
    GTEST_SKIP() << "natively no program of ours loads version.dll";
#else
    const std::string host = CopyHost(Root() / "host");
    Plant(Root() / "host", "version.dll");
    const ProgramResult shown = Run(host, {"--config", ConfigFile(), "show"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(ReadTextFile(Journal()), kMissing) << "the planted version.dll was loaded";
#endif
}

// Where a planted version.dll is taken before the system's for the DLLs that import it (under
// Wine told to search as Windows does, where Wine's own user32 imports it), vornhost still reads
// version resources with the system's: a plug-in of the other calling convention is refused.
TEST_F(LibrarySearchTest, APlantedVersionDllIsNotWhatReadsTheVersionResources) {
#ifndef _WIN32
    GTEST_SKIP() << "natively no program of ours loads version.dll";
#else
    NativeFirstUnderWine searchAsWindowsDoes(kPlantedHostName, "version");
    const std::string host = CopyHost(Root() / "host", kPlantedHostName);
    Plant(Root() / "host", "version.dll");
    const std::string otherConvention = (Built("validator") / "other_convention" / PluginFile()).string();
    const ProgramResult refused = Run(host, {"--plugin", otherConvention, "--config", ConfigFile(), "show"});
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    EXPECT_NE(refused.err.find("was built for __"), std::string::npos) << refused.err;
#endif
}

// Natively a backslash is a byte of a file name, but the plug-in builds its controller's path
// with backslashes as separators: a program in "a\b" must not read its folder as "a/b".
TEST_F(LibrarySearchTest, AProgramInAFolderWhoseNameHoldsABackslashLoadsNothingFromAnother) {
#ifdef _WIN32
    GTEST_SKIP() << "on Windows a backslash separates folders: no folder's name holds one";
#else
    const std::string host = CopyHost(Root() / "a\\b");
    const fs::path roundTrip = Root() / "a" / "b";
    Plant(roundTrip, kControllerFile);
    Plant(roundTrip, PluginFile());
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--config", ConfigFile(), "show"}, std::vector<std::string>{"validate"}}) {
        SCOPED_TRACE(arguments.back());
        const ProgramResult refused = Run(host, arguments);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("holds a backslash"), std::string::npos) << refused.err;
    }
    EXPECT_EQ(ReadTextFile(Journal()), kMissing) << "the library planted in a/b was loaded";
#endif
}

}  // namespace

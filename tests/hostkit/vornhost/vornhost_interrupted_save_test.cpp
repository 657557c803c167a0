// vornhost's saves stopped part way: SIGINT, SIGTERM and SIGHUP at each file call a large save
// makes, from taking its lock to removing it, leave the configuration wholly old or wholly new
// and no temporary file or lock; a save killed where no handler runs (SIGKILL) leaves files that
// the next run names with what to do. The moments are the save's own calls, found by a first run
// under strace and then hit one by one with strace's signal injection, so every run is the same.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <stdio.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/hostkit/large_configuration.h"
#include "tests/support/hostkit/text_lines.h"
#include "tests/support/hostkit/vornhost_fixture.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

const int kScenes = 1600;

class VornhostInterruptedSaveTest : public VornhostTest {
protected:
    void SetUp() override {
        VornhostTest::SetUp();
        file = Config("large.ini");
        original = LargeConfiguration(kScenes);
        WriteTextFile(file, original);
    }

    Names SaveArguments() const { return {"--config", file, "edit", "--title", "New", "--save"}; }

    // The leftover warning that a run prints for `temporary`.
    std::string LeftoverLine(const std::string& temporary) const {
        return std::string(kWarningPrefix) + "a temporary file '" + temporary +
               "' is left by an interrupted save of '" + file +
               "' (or one still running): remove it once you have checked that '" + file + "' is complete";
    }

    std::string file;
    std::string original;
};

// A temporary file left beside the configuration (as a power cut leaves one) is named by every
// run that reads the file, with what to do; once it is removed the runs say nothing more.
TEST_F(VornhostInterruptedSaveTest, ALeftoverTemporaryFileIsNamedByTheNextRun) {
    const std::string temporary = file + ".tmp012345";
    WriteTextFile(temporary, original.substr(0, original.size() / 2));
    for (const Names& command : {Names{"show"}, Names{"report"}, Names{"edit", "--title", "New", "--save"}}) {
        Names arguments = {"--config", file};
        arguments.insert(arguments.end(), command.begin(), command.end());
        const ProgramResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(TextLines(result.err), Names{LeftoverLine(temporary)}) << command[0];
    }
    EXPECT_EQ(ReadTextFile(temporary), original.substr(0, original.size() / 2));
    fs::remove(temporary);
    const ProgramResult clean = Run({"--config", file, "show"});
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_EQ(clean.err, "");
}

#ifdef _WIN32

TEST_F(VornhostInterruptedSaveTest, SignalsStopASaveAtEachOfItsCalls) {
    GTEST_SKIP() << "POSIX signals injected with strace: on Windows a console control event removes the files";
}

#else

// One call of the save, as strace logs it: the syscall, how many of its kind came before it
// (strace's count starts at 1), and the files it names.
struct SaveCall {
    std::string syscall;
    int count = 0;
    std::string what;
};

const char kTracedCalls[] = "openat,write,fsync,fchmod,fchown,fsetxattr,fremovexattr,rename,unlink,close";

// Runs vornhost with the arguments under strace with `straceOptions`, output to /dev/null; with
// `ignoreHangup` it starts with SIGHUP ignored, as under nohup.
int RunTraced(const Names& straceOptions, const Names& arguments, bool ignoreHangup) {
    std::vector<std::string> words = {VORN_STRACE, "-qq", "-e", std::string("trace=") + kTracedCalls};
    words.insert(words.end(), straceOptions.begin(), straceOptions.end());
    words.push_back("--");
    words.push_back(VornhostPath());
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    // LeakSanitizer cannot run in a traced process (the sanitized builds): leaks are looked for
    // by the untraced runs of every other test.
    std::vector<std::string> settings;
    for (char** setting = environ; *setting != nullptr; ++setting) {
        if (strncmp(*setting, "ASAN_OPTIONS=", 13) != 0) settings.push_back(*setting);
    }
    const char* sanitizer = getenv("ASAN_OPTIONS");
    settings.push_back(std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0");
    std::vector<char*> envp;
    for (std::string& setting : settings) envp.push_back(&setting[0]);
    envp.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        // Chosen either way: a test run under nohup would otherwise pass its ignored SIGHUP on.
        signal(SIGHUP, ignoreHangup ? SIG_IGN : SIG_DFL);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return status;
}

// The calls of a save that name `folder` (given without a separator at its end) or a file in it,
// from the one that creates the lock on.
std::vector<SaveCall> SaveCalls(const std::string& log, const std::string& folder) {
    std::vector<SaveCall> calls;
    std::map<std::string, int> counts;
    const std::regex temporary("\\.tmp[0-9]{6}");
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t open = line.find('(');
        if (open == std::string::npos || line.compare(0, 3, "---") == 0 || line.compare(0, 3, "+++") == 0) continue;
        const std::string syscall = line.substr(0, open);
        const int count = ++counts[syscall];
        if (line.find(folder) == std::string::npos) continue;
        if (calls.empty() && line.find(".lock") == std::string::npos) continue;
        const size_t at = line.find(folder);
        const size_t end = line.find_first_of("\"<>)", at);
        std::string name = line.substr(at + folder.size(), end - at - folder.size());
        name = name.empty() ? "the folder" : std::regex_replace(name.substr(1), temporary, ".tmpNNNNNN");
        const std::string what = syscall + " " + name;
        calls.push_back({syscall, count, what});
    }
    return calls;
}

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

const SignalCase kSignals[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};

class InterruptedSaveSignalTest : public VornhostInterruptedSaveTest,
                                  public ::testing::WithParamInterface<SignalCase> {};

// At each call the signal ends vornhost by itself; before the rename the file keeps its old
// bytes, from the rename on it has the new ones, and the folder holds nothing else than before.
TEST_P(InterruptedSaveSignalTest, SignalsStopASaveAtEachOfItsCalls) {
    const std::string log = folder.File("save.strace");
    ASSERT_EQ(RunTraced({"-y", "-o", log}, SaveArguments(), false), 0);
    const std::string saved = ReadTextFile(file);
    ASSERT_NE(saved, original);
    const std::vector<SaveCall> calls = SaveCalls(ReadTextFile(log), fs::path(Config("")).parent_path().string());
    fs::remove(log);
    ASSERT_GE(calls.size(), 6u) << "the save's calls were not found in the log";
    WriteTextFile(file, original);
    const auto before = ExampleFiles();
    bool renamed = false;
    for (const SaveCall& call : calls) {
        SCOPED_TRACE(call.what + " (call " + std::to_string(call.count) + " of its kind)");
        renamed = renamed || call.syscall == "rename";
        const std::string inject = "inject=" + call.syscall + ":signal=" + std::to_string(GetParam().signal) +
                                   ":when=" + std::to_string(call.count);
        const int status = RunTraced({"-o", "/dev/null", "-e", inject}, SaveArguments(), false);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().signal) << "status " << status;
        auto expected = before;
        expected["large.ini"] = renamed ? saved : original;
        EXPECT_EQ(ExampleFiles(), expected);
        WriteTextFile(file, original);
    }
    EXPECT_TRUE(renamed) << "the save renamed nothing";
    // The moments, for the reader of the log.
    for (const SaveCall& call : calls) printf("%s: stopped at %s\n", GetParam().name, call.what.c_str());
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedSaveSignalTest, ::testing::ValuesIn(kSignals));

// A SIGHUP that the user ignores (nohup) does not stop the save.
TEST_F(VornhostInterruptedSaveTest, AnIgnoredHangupLeavesTheSaveToFinish) {
    ASSERT_EQ(Run(SaveArguments()).exitCode, 0);
    const auto saved = ExampleFiles();
    WriteTextFile(file, original);
    const int status =
        RunTraced({"-o", "/dev/null", "-e", "inject=fsync:signal=" + std::to_string(SIGHUP)}, SaveArguments(), true);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(ExampleFiles(), saved);
}

// SIGKILL once the temporary file is made leaves it and the lock: the next save's error names both
// and what to do, and once the lock is gone every run names the temporary file.
TEST_F(VornhostInterruptedSaveTest, AKilledSavesFilesAreNamedByTheNextRun) {
    const std::string log = folder.File("save.strace");
    ASSERT_EQ(RunTraced({"-y", "-o", log}, SaveArguments(), false), 0);
    const std::vector<SaveCall> calls = SaveCalls(ReadTextFile(log), fs::path(Config("")).parent_path().string());
    fs::remove(log);
    WriteTextFile(file, original);
    // SIGKILL ends the process as the call begins: the kill comes at the first call on the made file.
    const SaveCall* kill = nullptr;
    for (const SaveCall& call : calls) {
        if (kill == nullptr && call.syscall != "openat" && call.what.find(".tmpNNNNNN") != std::string::npos) {
            kill = &call;
        }
    }
    ASSERT_NE(kill, nullptr) << "the save's temporary file was not found in the log";
    const int status = RunTraced(
        {"-o", "/dev/null", "-e",
         "inject=" + kill->syscall + ":signal=" + std::to_string(SIGKILL) + ":when=" + std::to_string(kill->count)},
        SaveArguments(), false);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    EXPECT_EQ(ReadTextFile(file), original);
    Names temporaries;
    for (const auto& entry : fs::directory_iterator(Config(""))) {
        if (std::regex_match(entry.path().filename().string(), std::regex("large\\.ini\\.tmp[0-9]{6}")))
            temporaries.push_back(entry.path().string());
    }
    ASSERT_EQ(temporaries.size(), 1u);
    const std::string temporary = temporaries[0];
    ExpectFailure(SaveArguments(), "cannot save '" + file + "': '" + file +
                                       ".lock' exists: another save of it is running, or one was interrupted (then "
                                       "remove that file, and '" +
                                       temporary + "' it left once you have checked that '" + file + "' is complete)");
    fs::remove(file + ".lock");
    const ProgramResult shown = Run({"--config", file, "show"});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_EQ(TextLines(shown.err), Names{LeftoverLine(temporary)});
}

#endif

}  // namespace

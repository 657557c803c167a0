// The names of a save's temporary files, how a later run tells a killed save's leftovers from a
// running save's files, and the table that an interruption empties: entered files are removed,
// forgotten ones stay, and (natively) a real signal removes them and ends the process by itself.
#include "hostkit/ini/temp_files.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/hostkit/temp_folder.h"

namespace fs = std::filesystem;

using hostkit::ini::InterruptRemoval;
using hostkit::ini::LeftoverTemporaries;
using hostkit::ini::LockNameBeside;
using hostkit::ini::RemoveFilesOfInterruptedSave;
using hostkit::ini::TemporariesBeside;
using hostkit::ini::TemporaryNameBeside;

namespace {

#ifndef _WIN32
// A run under nohup starts with SIGHUP ignored, which the handlers rightly leave alone. These tests
// check the handlers, which are installed once per process at the first entry: the process starts
// from the default before any test enters a file.
const struct HangupAtDefault {
    HangupAtDefault() { signal(SIGHUP, SIG_DFL); }
} kHangupAtDefault;
#endif

using Names = std::vector<std::string>;

struct NameCase {
    const char* name;
    bool temporary;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

// Which files beside "monitor.ini" are its temporary files: the name, ".tmp" and six digits.
const NameCase kNames[] = {
    {"monitor.ini.tmp000123", true},   {"monitor.ini.tmp999999", true},  {"monitor.ini.tmp12345", false},
    {"monitor.ini.tmp1234567", false}, {"monitor.ini.tmp12345a", false}, {"monitor.ini.lock", false},
    {"xmonitor.ini.tmp000123", false}, {"other.ini.tmp000123", false},   {"monitor.ini", false},
};

class TemporaryNameTest : public ::testing::TestWithParam<NameCase> {
protected:
    TempFolder folder;
};

TEST_P(TemporaryNameTest, OnlyTheSavesOwnPatternIsTakenForItsTemporaryFile) {
    const std::string file = folder.File("monitor.ini");
    WriteTextFile(file, "[monitor]\n");
    WriteTextFile(folder.File(GetParam().name), "x");
    const Names expected = GetParam().temporary ? Names{folder.File(GetParam().name)} : Names{};
    EXPECT_EQ(TemporariesBeside(file), expected);
    EXPECT_EQ(LeftoverTemporaries(file), expected);
}

INSTANTIATE_TEST_SUITE_P(Names, TemporaryNameTest, ::testing::ValuesIn(kNames));

TEST(TemporaryNames, TheNumberIsSixDigitsBesideTheTarget) {
    EXPECT_EQ(TemporaryNameBeside("a/monitor.ini", 42), "a/monitor.ini.tmp000042");
    EXPECT_EQ(TemporaryNameBeside("a/monitor.ini", 1234567), "a/monitor.ini.tmp234567");
    EXPECT_EQ(LockNameBeside("a/monitor.ini"), "a/monitor.ini.lock");
}

// While the lock exists a save may be running, and its temporary file is no leftover.
TEST(TemporaryNames, NoLeftoverIsNamedWhileTheLockExists) {
    TempFolder folder;
    const std::string file = folder.File("monitor.ini");
    const std::string temporary = TemporaryNameBeside(file, 7);
    WriteTextFile(file, "[monitor]\n");
    WriteTextFile(temporary, "partial");
    WriteTextFile(LockNameBeside(file), "");
    EXPECT_EQ(TemporariesBeside(file), Names{temporary});
    EXPECT_EQ(LeftoverTemporaries(file), Names{});
    fs::remove(LockNameBeside(file));
    EXPECT_EQ(LeftoverTemporaries(file), Names{temporary});
}

TEST(InterruptRemovalTable, AnInterruptionRemovesTheEnteredFilesAndNoOthers) {
    TempFolder folder;
    const Names names = {folder.File("a.tmp"), folder.File("b.tmp"), folder.File("kept.tmp"),
                         folder.File("never-made.tmp")};
    for (size_t i = 0; i + 1 < names.size(); ++i) WriteTextFile(names[i], "x");
    std::string error;
    InterruptRemoval a;
    InterruptRemoval b;
    InterruptRemoval kept;
    InterruptRemoval neverMade;
    ASSERT_TRUE(a.Enter(names[0], &error)) << error;
    ASSERT_TRUE(b.Enter(names[1], &error)) << error;
    ASSERT_TRUE(kept.Enter(names[2], &error)) << error;
    ASSERT_TRUE(neverMade.Enter(names[3], &error)) << error;
    kept.Forget();
    RemoveFilesOfInterruptedSave();
    EXPECT_FALSE(fs::exists(names[0]));
    EXPECT_FALSE(fs::exists(names[1]));
    EXPECT_TRUE(fs::exists(names[2]));
    EXPECT_FALSE(fs::exists(names[3]));
}

// A second Enter on one object replaces its entry; an ended object leaves none behind.
TEST(InterruptRemovalTable, EntriesEndWithTheirObject) {
    TempFolder folder;
    const std::string first = folder.File("first.tmp");
    const std::string second = folder.File("second.tmp");
    const std::string ended = folder.File("ended.tmp");
    for (const std::string& name : {first, second, ended}) WriteTextFile(name, "x");
    std::string error;
    InterruptRemoval removal;
    ASSERT_TRUE(removal.Enter(first, &error)) << error;
    ASSERT_TRUE(removal.Enter(second, &error)) << error;
    {
        InterruptRemoval scoped;
        ASSERT_TRUE(scoped.Enter(ended, &error)) << error;
    }
    RemoveFilesOfInterruptedSave();
    EXPECT_TRUE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(fs::exists(ended));
}

TEST(InterruptRemovalTable, AFullTableAndAnOverlongNameAreRefused) {
    std::vector<std::unique_ptr<InterruptRemoval>> held;
    std::string error;
    for (;;) {
        held.emplace_back(new InterruptRemoval());
        if (!held.back()->Enter("entry" + std::to_string(held.size()), &error)) break;
        ASSERT_LT(held.size(), 100u) << "the table never fills";
    }
    EXPECT_EQ(error, "more than " + std::to_string(held.size() - 1) + " temporary files at once");
    held.clear();
    InterruptRemoval overlong;
    EXPECT_FALSE(overlong.Enter(std::string(5000, 'x'), &error));
    EXPECT_NE(error.find("is longer than 4095 bytes"), std::string::npos) << error;
    InterruptRemoval fits;
    EXPECT_TRUE(fits.Enter("short", &error)) << error;
}

#ifndef _WIN32

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

const SignalCase kSignals[] = {
    {"SIGINT", SIGINT},
    {"SIGTERM", SIGTERM},
    {"SIGHUP", SIGHUP},
};

class InterruptSignalTest : public ::testing::TestWithParam<SignalCase> {};

// A child enters a file and is sent the signal: the file is gone and the child ended by that
// signal.
TEST_P(InterruptSignalTest, TheSignalRemovesTheFileAndEndsTheProcessByItself) {
    TempFolder folder;
    const std::string file = folder.File("monitor.ini.tmp000001");
    WriteTextFile(file, "partial");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InterruptRemoval removal;
        std::string error;
        if (!removal.Enter(file, &error)) _exit(3);
        kill(getpid(), GetParam().signal);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    EXPECT_FALSE(fs::exists(file));
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptSignalTest, ::testing::ValuesIn(kSignals));

#endif

}  // namespace

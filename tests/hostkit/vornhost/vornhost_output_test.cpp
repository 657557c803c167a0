// vornhost end to end when what it prints does not arrive: standard output or standard error on
// a device that takes no byte. Every command that prints then fails with exit status 1, a lost
// standard output named in one line on stderr, and a save that came first is still made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/hostkit/vornhost_fixture.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

const char kStdoutLost[] = "vornhost: error: could not write to standard output: No space left on device";
const int kFailureExit = 1;

class VornhostOutputTest : public VornhostTest {
protected:
    void SetUp() override {
        VornhostTest::SetUp();
        full_ = FullDevicePath();
        if (full_.empty()) GTEST_SKIP() << "Windows itself has no device that refuses writes for lack of space";
    }

    ProgramResult RunWithFullStdout(const std::vector<std::string>& arguments) {
        RunOptions options;
        options.stdoutTo = full_;
        return RunVornhost(arguments, folder.Path(), options);
    }
    ProgramResult RunWithFullStderr(const std::vector<std::string>& arguments) {
        RunOptions options;
        options.stderrTo = full_;
        return RunVornhost(arguments, folder.Path(), options);
    }

    // The run failed as a lost standard output fails: status 1 and the one error line last.
    static void ExpectStdoutLost(const ProgramResult& result) {
        EXPECT_EQ(result.exitCode, kFailureExit) << result.err;
        const std::vector<std::string> lines = TextLines(result.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), kStdoutLost);
        for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(kErrorPrefix, 0), std::string::npos);
    }

private:
    std::string full_;
};

// Every command that prints, each with what it prints to standard output.
TEST_F(VornhostOutputTest, EveryCommandThatPrintsFailsWhenStdoutIsFull) {
    const std::string picture = (fs::path(folder.Path()) / "region.png").string();
    const std::vector<Names> commands = {
        WithConfigs({"show"}),
        WithConfigs({"show", "--json"}),
        WithConfigs({"report"}),
        WithConfigs({"report", "--json"}),
        WithConfigs({"edit", "--add-scene", "Late"}),
        WithConfigs({"edit", "--add-scene", "Late", "--json"}),
        WithConfigs({"edit", "--title", "Yard", "--diff"}),
        WithConfigs({"render", "--out", picture}),
        {"help"},
        {"help", "edit"},
        {"--help"},
        {"edit", "--help"},
        {"--version"},
        {"validate", "--only", "exports-by-name"},
    };
    const auto before = ExampleFiles();
    for (const Names& arguments : commands) {
        SCOPED_TRACE(arguments.back() + " of " + std::to_string(arguments.size()) + " arguments");
        // What the command prints when its output arrives: something to lose.
        ProgramResult printed = Run(arguments);
        ASSERT_EQ(printed.exitCode, 0) << printed.err;
        ASSERT_NE(printed.out, "");
        fs::remove(picture);
        ExpectStdoutLost(RunWithFullStdout(arguments));
        fs::remove(picture);
    }
    EXPECT_EQ(ExampleFiles(), before);
}

// The save comes before the report; a report that does not arrive leaves the save made, and the
// status says that something failed.
TEST_F(VornhostOutputTest, ASaveIsMadeWhenItsReportCannotBePrinted) {
    const ProgramResult saved = RunWithFullStdout(WithFirstConfig({"edit", "--add-scene", "Late", "--save"}));
    ExpectStdoutLost(saved);
    EXPECT_NE(ReadTextFile(Config("monitor.ini")).find("\nLate ="), std::string::npos);
}

// A full stderr cannot carry a message: the status alone says it, and stdout is whole.
TEST_F(VornhostOutputTest, AFullStderrGivesStatusOneAndLeavesStdoutWhole) {
    WriteTextFile(Config("warn.ini"), "[monitor]\ntable = table.png\nlayers = many\n");
    struct Case {
        Names arguments;
        int exitCode;
    };
    const Case cases[] = {
        // Warnings, then the output.
        {{"--config", Config("warn.ini"), "show"}, kFailureExit},
        // A usage error, otherwise status 2.
        {{"frobnicate"}, kFailureExit},
        // A failing command.
        {{"--config", Config("missing.ini"), "show"}, kFailureExit},
        // Nothing for stderr: nothing lost.
        {WithConfigs({"show"}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ProgramResult told = Run(c.arguments);
        const ProgramResult silent = RunWithFullStderr(c.arguments);
        EXPECT_EQ(silent.exitCode, c.exitCode);
        EXPECT_EQ(silent.out, told.out);
        EXPECT_EQ(told.err.empty(), c.exitCode == 0) << told.err;
    }
}

}  // namespace

/*
 * Copies the example into a temporary folder for each test, runs vornhost on the copy and checks
 * the outcome. The argument helpers put --config options in front of a command, and Run collects
 * what it printed. The two failure checks take a snapshot of the copy before and after the run, so
 * an unwanted change to a file fails the test.
 */
#include "tests/support/hostkit/vornhost_fixture.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const char* const kExampleFiles[] = {"monitor.ini", "more_scenes.ini", "table.png"};
const int kUsageExit = 2;

}  // namespace

// The header's extern declaration gives these constants external linkage; a namespace-scope const
// would otherwise be local to this file.
const char kErrorPrefix[] = "vornhost: error: ";
const char kWarningPrefix[] = "vornhost: warning: ";

void VornhostTest::SetUp() {
    // Config("") names the example folder itself, which must exist before the copies because
    // WriteTextFile creates no folders.
    fs::create_directory(Config(""));
    for (const char* file : kExampleFiles) CopyFileTo((fs::path(ExampleFolder()) / file).string(), Config(file));
}

std::string VornhostTest::Config(const std::string& name) const {
    return (fs::path(folder.Path()) / "example" / name).string();
}

std::vector<std::string> VornhostTest::WithConfigs(std::vector<std::string> arguments) const {
    // The options go before the command: {"show"} becomes --config, first file, --config, second
    // file, show.
    arguments.insert(arguments.begin(), {"--config", Config("monitor.ini"), "--config", Config("more_scenes.ini")});
    return arguments;
}

std::vector<std::string> VornhostTest::WithFirstConfig(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"--config", Config("monitor.ini")});
    return arguments;
}

ProgramResult VornhostTest::Run(const std::vector<std::string>& arguments) {
    // The captured output goes beside the example folder, not into it, so it never shows up in
    // ExampleFiles.
    return RunVornhost(arguments, folder.Path());
}

ProgramResult VornhostTest::RunOnExample(const std::vector<std::string>& arguments) {
    return Run(WithConfigs(arguments));
}

std::map<std::string, std::string> VornhostTest::ExampleFiles() const { return FolderSnapshot(Config("")); }

Json VornhostTest::ShowJson(const std::vector<std::string>& configArguments) {
    std::vector<std::string> arguments = configArguments;
    arguments.push_back("show");
    arguments.push_back("--json");
    ProgramResult shown = Run(arguments);
    // A failed expectation does not stop here; ParseJson still runs and throws if the output is
    // not JSON.
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    return ParseJson(shown.out);
}

void VornhostTest::ExpectFailure(const std::vector<std::string>& arguments, const std::string& message) {
    const auto before = ExampleFiles();
    ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    // Warnings about the files or the save may come before the one error line.
    const std::vector<std::string> lines = TextLines(result.err);
    // This stops the method on empty output, since lines.back() below needs a line.
    ASSERT_FALSE(lines.empty());
    // Checks all lines but the last; rfind from position 0 matches only a prefix.
    for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(kWarningPrefix, 0), 0u) << lines[i];
    EXPECT_EQ(lines.back().rfind(kErrorPrefix, 0), 0u) << lines.back();
    EXPECT_NE(lines.back().find(message), std::string::npos) << lines.back();
    EXPECT_EQ(ExampleFiles(), before);
}

void VornhostTest::ExpectUsageError(const std::vector<std::string>& arguments, const std::string& word) {
    const auto before = ExampleFiles();
    ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, kUsageExit);
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> lines = TextLines(result.err);
    // Unlike ExpectFailure, this allows no warning before the error.
    ASSERT_EQ(lines.size(), 1u) << result.err;
    EXPECT_EQ(lines.at(0).rfind(kErrorPrefix, 0), 0u) << lines.at(0);
    EXPECT_NE(lines.at(0).find(word), std::string::npos) << lines.at(0);
    EXPECT_EQ(ExampleFiles(), before);
}

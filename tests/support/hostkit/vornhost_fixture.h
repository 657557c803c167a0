// The fixture of vornhost's end-to-end tests: a temporary copy of the shipped example and
// helpers that run vornhost on it and check what it printed and left behind.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/hostkit/json_reader.h"
#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"

extern const char kErrorPrefix[];
extern const char kWarningPrefix[];

class VornhostTest : public ::testing::Test {
protected:
    void SetUp() override;

    // A file of the copied example.
    std::string Config(const std::string& name) const;
    // The arguments after --config for both files of the example.
    std::vector<std::string> WithConfigs(std::vector<std::string> arguments) const;
    // The arguments after --config for the first file of the example only.
    std::vector<std::string> WithFirstConfig(std::vector<std::string> arguments) const;
    ProgramResult Run(const std::vector<std::string>& arguments);
    ProgramResult RunOnExample(const std::vector<std::string>& arguments);
    std::map<std::string, std::string> ExampleFiles() const;

    // `show --json` with the configuration arguments, parsed; it must succeed.
    Json ShowJson(const std::vector<std::string>& configArguments);

    // The command fails with one error line on stderr that holds `message` (after warnings, if
    // any), prints nothing on stdout, and leaves every file of the example as it was.
    void ExpectFailure(const std::vector<std::string>& arguments, const std::string& message);
    // The same for a usage error: exit status 2, and the error alone on its one line.
    void ExpectUsageError(const std::vector<std::string>& arguments, const std::string& word);

    TempFolder folder;
};

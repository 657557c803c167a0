// vornhost validate's command line end to end: usage errors, the options given before the
// command, its help, a plug-in that cannot be checked at all, the seed in every output, the
// check folders that each run removes, and the plug-in of the other calling convention.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <windows.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "hostkit/objects/module_paths.h"
#include "tests/support/hostkit/listed_checks.h"
#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"
#include "tests/support/hostkit/xml_elements.h"
#include "vorn/config.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Every usage error ends with where to look, on its one line.
const char kUsageHint[] = " (see 'vornhost help')";

std::string ValidatorPlugin(const std::string& folder) {
    return hostkit::objects::ExecutableFolder() + "validator/" + folder + "/" +
           hostkit::objects::DefaultPluginPath().substr(hostkit::objects::ExecutableFolder().size());
}

// Points the temporary folder of the programs that the test starts at `folder` while it lives
// (TMP and TEMP on Windows, TMPDIR elsewhere), so that their leftovers can be counted.
class ChildTemporaryFolder {
public:
    explicit ChildTemporaryFolder(const std::string& folder) {
        for (const char* name : kNames) {
            const char* old = getenv(name);
            saved_[name] = old != nullptr ? old : "";
            Set(name, folder);
        }
    }
    ~ChildTemporaryFolder() {
        for (const auto& [name, value] : saved_) Set(name.c_str(), value);
    }
    ChildTemporaryFolder(const ChildTemporaryFolder&) = delete;
    ChildTemporaryFolder& operator=(const ChildTemporaryFolder&) = delete;

private:
#ifdef _WIN32
    static constexpr const char* kNames[] = {"TMP", "TEMP"};
    static void Set(const char* name, const std::string& value) { _putenv_s(name, value.c_str()); }
#else
    static constexpr const char* kNames[] = {"TMPDIR"};
    static void Set(const char* name, const std::string& value) {
        if (value.empty()) {
            unsetenv(name);
        } else {
            setenv(name, value.c_str(), 1);
        }
    }
#endif
    std::map<std::string, std::string> saved_;
};

// The names in `folder`, files and folders.
std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

// Each usage error is one line in vornhost's style, then the hint, with status 2 and no check run.
TEST(ValidateCommand, UsageErrorsExitWithTwoAndOneLineInVornhostsStyle) {
    TempFolder folder;
    const std::string config = folder.File("monitor.ini");
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"validate", "--level", "0"}, "--level: '0' is not a whole number from 1 to 5"},
        {{"validate", "--level", "6"}, "--level: '6' is not a whole number from 1 to 5"},
        {{"validate", "--bogus"}, "unknown option '--bogus' of validate"},
        {{"validate", "--levle", "3"}, "unknown option '--levle' of validate; did you mean '--level'?"},
        {{"validate", "stray"}, "unexpected argument 'stray' of validate"},
        {{"validate", "--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 4294967295"},
        {{"validate", "--seed", "4294967296"}, "--seed: '4294967296' is not a whole number from 0 to 4294967295"},
        {{"validate", "--seed", "many"}, "--seed: 'many' is not a whole number from 0 to 4294967295"},
        {{"validate", "--timeout", "0"}, "--timeout: '0' is not a whole number from 1 to 86400"},
        {{"validate", "--timeout", "-5"}, "--timeout: '-5' is not a whole number from 1 to 86400"},
        {{"validate", "--timeout", "soon"}, "--timeout: 'soon' is not a whole number from 1 to 86400"},
        {{"validate", "--only", "everything"}, "--only: no check is named 'everything'"},
        {{"validate", "--only", "exprts-by-name"},
         "--only: no check is named 'exprts-by-name'; did you mean 'exports-by-name'?"},
        {{"--config", config, "validate"},
         "--config does not apply to validate, which checks the plug-in with configurations of its own"},
        {{"validate", "--config", config},
         "--config does not apply to validate, which checks the plug-in with configurations of its own"},
        {{"--plugin", "a", "validate", "--plugin", "b"}, "--plugin is given both before and after validate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ProgramResult run = RunVornhost(c.arguments, folder.Path());
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(TextLines(run.err), (Lines{"vornhost: error: " + c.error + kUsageHint}));
    }
}

// --plugin before the command names the plug-in to check, as it does for every command.
TEST(ValidateCommand, ThePluginBeforeTheCommandIsThePluginChecked) {
    const int kLevelOneChecks = ListedChecks(1);
    TempFolder folder;
    ProgramResult broken =
        RunVornhost({"--plugin", ValidatorPlugin("wrong_count"), "validate", "--level", "1"}, folder.Path());
    EXPECT_EQ(broken.exitCode, 1) << broken.out << broken.err;
    const Lines lines = TextLines(broken.out);
    // One line per check (a failing case group's message may go on over more lines), and the
    // exports' behaviour cases (plugin-exports) find the same fault as enumerate-count.
    int answered = 0;
    Lines failed;
    std::string countLine;
    for (const std::string& line : lines) {
        if (line.rfind("PASS ", 0) == 0) ++answered;
        if (line.rfind("FAIL ", 0) != 0) continue;
        ++answered;
        failed.push_back(line.substr(0, line.find(':')));
        if (failed.back() == "FAIL enumerate-count") countLine = line;
    }
    EXPECT_EQ(answered, kLevelOneChecks) << broken.out;
    EXPECT_EQ(failed, (Lines{"FAIL enumerate-count", "FAIL plugin-exports"})) << broken.out;
    // The check's own wording is the check's business; the line must name it and the count.
    EXPECT_NE(countLine.find("expected the count 1, got 2"), std::string::npos) << broken.out;
    EXPECT_EQ(lines.back(), std::to_string(kLevelOneChecks - 2) + " passed, 2 failed");

    ProgramResult ours =
        RunVornhost({"--plugin", hostkit::objects::DefaultPluginPath(), "validate", "--level", "1"}, folder.Path());
    EXPECT_EQ(ours.exitCode, 0) << ours.out << ours.err;
    EXPECT_EQ(TextLines(ours.out).back(), std::to_string(ListedChecks(1)) + " passed, 0 failed") << ours.out;
}

TEST(ValidateCommand, HelpShowsItsOptionsAndChecksAndTheCommandListNamesIt) {
    TempFolder folder;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"help", "validate"}, std::vector<std::string>{"validate", "--help"}}) {
        SCOPED_TRACE(arguments.front());
        ProgramResult help = RunVornhost(arguments, folder.Path());
        EXPECT_EQ(help.exitCode, 0) << help.err;
        for (const char* word :
             {"--plugin PATH", "--level 1-5", "--only NAME", "--seed N", "--json FILE", "--junit FILE", "--force",
              "--timeout SECONDS", "level 1  exports-by-name", "level 5  random-sequences"}) {
            EXPECT_NE(help.out.find(word), std::string::npos) << word << "\n" << help.out;
        }
        EXPECT_EQ(help.out.find("--run-check"), std::string::npos) << "the child's options stay hidden";
    }
    ProgramResult unknown = RunVornhost({"frobnicate"}, folder.Path());
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(TextLines(unknown.err),
              (Lines{std::string("vornhost: error: unknown command 'frobnicate' (commands: show, report, edit, render, "
                                 "validate, help)") +
                     kUsageHint}));
}

// A plug-in that does not load fails no check by check: one error, status 1, no results file.
TEST(ValidateCommand, APluginThatDoesNotLoadIsOneError) {
    TempFolder folder;
    const std::string notALibrary = folder.File("monitor.dll");
    WriteTextFile(notALibrary, "not a library");
    const std::string missing = folder.File("missing.dll");
    const std::string json = folder.File("results.json");
    struct Case {
        std::string plugin;
        std::string error;
    };
    const Case cases[] = {
        {missing, "cannot load the plug-in '" + missing + "': no such file"},
        {notALibrary, "cannot load the plug-in '" + notALibrary +
                          "': the file is there, but it is no library of this platform or one it needs is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugin);
        for (const char* level : {"1", "3"}) {
            ProgramResult run =
                RunVornhost({"validate", "--plugin", c.plugin, "--level", level, "--json", json}, folder.Path());
            EXPECT_EQ(run.exitCode, 1) << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(TextLines(run.err), Lines{"vornhost: error: " + c.error});
            EXPECT_FALSE(fs::exists(json));
        }
    }
}

// The seed is printed first when level 5 runs, and every results file records it.
TEST(ValidateCommand, TheSeedIsPrintedAndRecordedInBothResultsFiles) {
    TempFolder folder;
    const std::string json = folder.File("results.json");
    const std::string junit = folder.File("results.xml");
    ProgramResult run = RunVornhost(
        {"validate", "--only", "random-sequences", "--seed", "4242", "--json", json, "--junit", junit}, folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TextLines(run.out),
              (Lines{"seed 4242 (--seed 4242 repeats this run)", "PASS random-sequences", "1 passed, 0 failed"}));
    EXPECT_EQ(nlohmann::json::parse(ReadTextFile(json))["seed"], 4242);
    XmlElement suites = ParseXml(ReadTextFile(junit));
    std::map<std::string, std::string> properties;
    for (const XmlElement* list : suites.Children("testsuite").at(0)->Children("properties")) {
        for (const XmlElement* property : list->Children("property")) {
            properties[property->attributes.at("name")] = property->attributes.at("value");
        }
    }
    EXPECT_EQ(properties["seed"], "4242");

    // Without level 5 the seed changes nothing and is not printed.
    ProgramResult lower = RunVornhost({"validate", "--level", "1", "--seed", "4242"}, folder.Path());
    EXPECT_EQ(lower.exitCode, 0) << lower.err;
    EXPECT_EQ(TextLines(lower.out).front(), "PASS exports-by-name");
}

// Two runs in a row (under Wine: in one prefix, where process ids come round again) both pass;
// each removes every folder it made, the level-3 checks' copies of vornhost included, and leaves
// the folders of earlier runs as they were.
TEST(ValidateScratch, TwoRunsInARowPassAndRemoveEveryFolderTheyMade) {
    TempFolder temp;
    const std::string pid = std::to_string(GetCurrentProcessId());
    for (const std::string& leftover :
         {"vornhost-validate-" + pid + "-0badc0de-controller-missing-0", "vornhost-validate-" + pid + "-identity-0"}) {
        fs::create_directories(fs::path(temp.Path()) / leftover / "host");
        WriteTextFile((fs::path(temp.Path()) / leftover / "host" / "vornhost.exe").string(), "an earlier run's copy");
        WriteTextFile((fs::path(temp.Path()) / leftover / "result.txt").string(), "PASS");
    }
    const std::set<std::string> entries = Entries(temp.Path());
    const auto files = FolderSnapshot(temp.Path());
    TempFolder output;
    ChildTemporaryFolder childTemp(temp.Path());
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ProgramResult result = RunVornhost({"validate", "--level", "3"}, output.Path());
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_EQ(TextLines(result.out).back(), std::to_string(ListedChecks(3)) + " passed, 0 failed") << result.out;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(Entries(temp.Path()), entries);
        EXPECT_EQ(FolderSnapshot(temp.Path()), files);
    }
}

// A plug-in whose version resource records the other calling convention is named and refused
// before any call, by every command and by validate, with the kit to use.
TEST(ValidateConvention, APluginOfTheOtherConventionIsRefusedByName) {
#ifndef _WIN32
    GTEST_SKIP() << "natively there is one calling convention and no version resource to record it";
#else
#if VORN_BUILT_WITH_THISCALL
    const std::string built = "__stdcall", host = "__thiscall", kit = "win32";
#else
    const std::string built = "__thiscall", host = "__stdcall", kit = "win32-thiscall";
#endif
    TempFolder folder;
    const std::string plugin = ValidatorPlugin("other_convention");
    const std::string error = "vornhost: error: the plug-in '" + plugin + "' was built for " + built +
                              " hosts, but this vornhost calls " + host + "; use the " + kit + " kit";
    const std::vector<std::vector<std::string> > commands = {
        {"--plugin", plugin, "show"},
        {"--plugin", plugin, "validate"},
        {"validate", "--plugin", plugin, "--level", "5", "--seed", "1"},
        {"validate", "--plugin", plugin, "--only", "geometry"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.back());
        ProgramResult run = RunVornhost(command, folder.Path());
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(TextLines(run.err), Lines{error});
    }
#endif
}

// The same for the controller beside vornhost: a copy of vornhost whose control\Kestrane.dll
// records the other convention refuses it, before the plug-in could load it, in every command.
TEST(ValidateConvention, AControllerOfTheOtherConventionIsRefusedByName) {
#ifndef _WIN32
    GTEST_SKIP() << "natively there is one calling convention and no version resource to record it";
#else
#if VORN_BUILT_WITH_THISCALL
    const std::string built = "__stdcall", host = "__thiscall", kit = "win32";
#else
    const std::string built = "__thiscall", host = "__stdcall", kit = "win32-thiscall";
#endif
    TempFolder folder;
    const fs::path bin = fs::path(folder.Path()) / "bin";
    fs::create_directories(bin / "control");
    const std::string copy = (bin / "vornhost.exe").string();
    CopyFileTo(VornhostPath(), copy);
    CopyFileTo(hostkit::objects::DefaultPluginPath(), (bin / "monitor.dll").string());
    const std::string controller = (bin / "control" / "Kestrane.dll").string();
    CopyFileTo(ValidatorPlugin("other_convention"), controller);
    const std::string error = "vornhost: error: the controller library '" + controller + "' was built for " + built +
                              " hosts, but this vornhost calls " + host + "; use the " + kit + " kit";
    const std::vector<std::vector<std::string> > commands = {
        {"--config", hostkit::objects::ExampleConfigs().front(), "show"},
        {"validate", "--level", "1"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.back());
        ProgramResult run = RunProgram(copy, command, folder.Path());
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(TextLines(run.err), Lines{error});
    }
#endif
}

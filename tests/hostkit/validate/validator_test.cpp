// vornhost validate end to end: our plug-in passes every level (natively and under Wine in the
// build's calling convention), each broken plug-in fails the check that names its fault, and
// the --json and --junit files say the same as the printed lines.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "hostkit/objects/module_paths.h"
#include "tests/support/hostkit/listed_checks.h"
#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"
#include "tests/support/hostkit/xml_elements.h"

namespace {

// The time limit per check: short for the plug-in that hangs (each check that reaches its Load
// costs that much), the default for the others, whose checks must not be cut short on a busy machine.
const char kHangTimeoutSeconds[] = "2";
// Kept as text because it is passed straight to --timeout. A BrokenCase row that names no limit of
// its own gets this one.
const char kDefaultTimeoutSeconds[] = "60";

std::string BrokenPlugin(const std::string& folder) {
    return hostkit::objects::ExecutableFolder() + "validator/" + folder + "/" +
           hostkit::objects::DefaultPluginPath().substr(hostkit::objects::ExecutableFolder().size());
}

// The line that reports `check`, or "" when there is none.
std::string LineOf(const std::string& output, const std::string& check) {
    // A PASS line has to match whole and a FAIL line up to the colon after the name, so a check
    // whose name merely begins with `check` is not taken for it. The first match wins.
    for (const std::string& line : TextLines(output)) {
        if (line == "PASS " + check || line.rfind("FAIL " + check + ": ", 0) == 0) return line;
    }
    return "";
}

}  // namespace

// The printed lines are the reference here: once they are proven to be all PASS, both results
// files are compared with them index by index, so the order of the checks has to agree as well as
// their names and number.
TEST(Validate, OurPluginPassesEveryLevelAndTheResultFilesAgree) {
    TempFolder folder;
    const std::string json = folder.File("results.json");
    const std::string junit = folder.File("results.xml");
    const int kAllChecks = ListedChecks(5);
    // With a count of zero the loops below would compare nothing and still succeed.
    ASSERT_GT(kAllChecks, 0);
    ProgramResult run = RunVornhost({"validate", "--level", "5", "--json", json, "--junit", junit}, folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<std::string> lines = TextLines(run.out);
    // The two extra lines are the seed at the front and the totals at the back. This has to stop
    // the test on a mismatch, since the lines are indexed by check further down.
    ASSERT_EQ(lines.size(), static_cast<size_t>(kAllChecks + 2)) << run.out;
    // First the fresh seed that level 5 drew, then one line per check.
    const std::string seedLine = lines.front();
    // With the seed line gone, lines[i] belongs to check i and the totals stay at the back.
    lines.erase(lines.begin());
    const std::string word = "seed ";
    ASSERT_EQ(seedLine.rfind(word, 0), 0u) << seedLine;
    // Takes the digits between "seed " and the next space. In "seed 4242 (--seed ..." the word is
    // 5 characters long and the next space is at 9, so 9 - 5 = 4 characters are cut out: "4242".
    const std::string seed = seedLine.substr(word.size(), seedLine.find(' ', word.size()) - word.size());
    ASSERT_FALSE(seed.empty()) << seedLine;
    EXPECT_EQ(seedLine, "seed " + seed + " (--seed " + seed + " repeats this run)");
    for (int i = 0; i < kAllChecks; ++i) EXPECT_EQ(lines[i].rfind("PASS ", 0), 0u) << lines[i];
    EXPECT_EQ(lines.back(), std::to_string(kAllChecks) + " passed, 0 failed");

    nlohmann::json results = nlohmann::json::parse(ReadTextFile(json));
    // The JSON holds the seed as a number and the printed line as text, so it is turned into text
    // to compare. The largest seed the option accepts, 4294967295, just fits uint32_t.
    EXPECT_EQ(std::to_string(results["seed"].get<uint32_t>()), seed);
    EXPECT_EQ(results["passed"], kAllChecks);
    EXPECT_EQ(results["failed"], 0);
    EXPECT_EQ(results["level"], 5);
    ASSERT_EQ(results["checks"].size(), static_cast<size_t>(kAllChecks));
    for (int i = 0; i < kAllChecks; ++i) {
        EXPECT_EQ("PASS " + results["checks"][i]["name"].get<std::string>(), lines[i]);
        EXPECT_TRUE(results["checks"][i]["passed"].get<bool>());
    }

    XmlElement suites = ParseXml(ReadTextFile(junit));
    EXPECT_EQ(suites.name, "testsuites");
    EXPECT_EQ(suites.attributes["tests"], std::to_string(kAllChecks));
    EXPECT_EQ(suites.attributes["failures"], "0");
    std::vector<const XmlElement*> suite = suites.Children("testsuite");
    ASSERT_EQ(suite.size(), 1u);
    std::map<std::string, std::string> properties;
    for (const XmlElement* list : suite[0]->Children("properties")) {
        for (const XmlElement* property : list->Children("property")) {
            properties[property->attributes.at("name")] = property->attributes.at("value");
        }
    }
    // Comparing the whole map also catches a property that was added or dropped, not only a wrong
    // value.
    EXPECT_EQ(properties, (std::map<std::string, std::string>{{"level", "5"}, {"seed", seed}}));
    std::vector<const XmlElement*> cases = suite[0]->Children("testcase");
    ASSERT_EQ(cases.size(), static_cast<size_t>(kAllChecks));
    for (int i = 0; i < kAllChecks; ++i) {
        EXPECT_EQ("PASS " + cases[i]->attributes.at("name"), lines[i]);
        EXPECT_TRUE(cases[i]->Children("failure").empty());
    }
}

// One row of the table at the end of the file. It stays an aggregate so that rows can be written
// in braces, with the time limit left off where the default will do.
struct BrokenCase {
    const char* folder;
    const char* level;
    // This check must fail, but others may fail with it: one fault can show up in several checks.
    const char* failingCheck;
    // A piece of what the failure must say.
    const char* saying;
    const char* timeoutSeconds = kDefaultTimeoutSeconds;
};

// The results files obey the rule of every output, checked before any check runs: never the
// plug-in or the controller, never an existing file without --force, never a folder.
TEST(Validate, AResultsFileThatIsAnInputExistsOrIsAFolderIsRefusedBeforeAnyCheck) {
    TempFolder folder;
    const std::string other = folder.File("old.json");
    WriteTextFile(other, "keep me");
    const std::string plugin = hostkit::objects::DefaultPluginPath();
    // The folder snapshots cover only the temporary folder, and the plug-in lies outside it, so
    // its bytes are kept to show that --force did not let the results overwrite it.
    const std::string pluginBytes = ReadTextFile(plugin);
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each message is a piece to be found in the error, not the whole of it. The rows that start
    // at the closing quote leave the path before it uncompared.
    const std::vector<Case> cases = {
        {{"--json", plugin, "--force"}, "cannot write '" + plugin + "': it is the input '"},
        {{"--junit", hostkit::objects::ControllerPath(), "--force"}, "': it is the input '"},
        {{"--json", other}, "cannot write '" + other + "': it exists; add --force to replace it"},
        {{"--junit", folder.Path(), "--force"}, "': it is a folder, not a regular file"},
    };
    // Taken after old.json is written, so the comparison after each run covers that file's
    // contents as well as any new file.
    const auto before = FolderSnapshot(folder.Path());
    for (const Case& test : cases) {
        std::vector<std::string> arguments = {"validate", "--level", "1"};
        arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
        ProgramResult run = RunVornhost(arguments, folder.Path());
        EXPECT_EQ(run.exitCode, 1) << test.message;
        EXPECT_EQ(run.out, "") << "a check ran although its results could not be written";
        EXPECT_EQ(run.err.rfind("vornhost: error: cannot write '", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
        EXPECT_EQ(FolderSnapshot(folder.Path()), before) << test.message;
    }
    EXPECT_EQ(ReadTextFile(plugin), pluginBytes);
    // With --force an existing results file that is no input is replaced.
    ProgramResult forced = RunVornhost({"validate", "--level", "1", "--json", other, "--force"}, folder.Path());
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    // The old text began with "k", so an opening brace shows that JSON took its place.
    EXPECT_EQ(ReadTextFile(other).substr(0, 1), "{");
}

// Adds nothing to the base class; it only gives the parameterised test a suite name and its
// BrokenCase.
class BrokenPluginTest : public ::testing::TestWithParam<BrokenCase> {};

// Runs the validator once per row, finds the named check's printed line, then requires both
// results files to give the same message for that check and the same number of failures.
TEST_P(BrokenPluginTest, FailsTheCheckThatNamesItsFault) {
    const BrokenCase& c = GetParam();
    TempFolder folder;
    const std::string json = folder.File("results.json");
    const std::string junit = folder.File("results.xml");
    // A fixed seed: the plug-in that crashes in one slot fails level 5 by the same sequence every run.
    ProgramResult run = RunVornhost({"validate", "--plugin", BrokenPlugin(c.folder), "--level", c.level, "--timeout",
                                     c.timeoutSeconds, "--seed", "1", "--json", json, "--junit", junit},
                                    folder.Path());
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const std::string line = LineOf(run.out, c.failingCheck);
    // Also fails when LineOf found a PASS line or no line at all.
    EXPECT_EQ(line.rfind(std::string("FAIL ") + c.failingCheck + ": ", 0), 0u) << run.out;
    EXPECT_NE(line.find(c.saying), std::string::npos) << line;
    // A passing level 1 check shows that the plug-in could be loaded and examined, so the failure
    // above comes from its own fault.
    EXPECT_EQ(LineOf(run.out, "exports-by-name"), "PASS exports-by-name") << run.out;

    // Counted from the output rather than fixed at one: wrong_count, for instance, fails both
    // enumerate-count and plugin-exports. The totals line does not start with "FAIL ", so it is
    // not counted.
    int failedLines = 0;
    for (const std::string& printed : TextLines(run.out)) failedLines += printed.rfind("FAIL ", 0) == 0 ? 1 : 0;
    nlohmann::json results = nlohmann::json::parse(ReadTextFile(json));
    EXPECT_EQ(results["failed"], failedLines);
    // Without this flag, a file that left the check out would pass, because the loop would skip
    // every entry.
    bool found = false;
    for (const nlohmann::json& check : results["checks"]) {
        if (check["name"] != c.failingCheck) continue;
        found = true;
        EXPECT_FALSE(check["passed"].get<bool>());
        // `line` is a single printed line, so a check named in the table has to report its failure
        // without a line break.
        EXPECT_EQ("FAIL " + check["name"].get<std::string>() + ": " + check["message"].get<std::string>(), line);
    }
    EXPECT_TRUE(found) << c.failingCheck << " missing from the JSON results";

    XmlElement suites = ParseXml(ReadTextFile(junit));
    EXPECT_EQ(suites.attributes["failures"], std::to_string(failedLines));
    found = false;
    for (const XmlElement* testcase : suites.Children("testsuite").at(0)->Children("testcase")) {
        if (testcase->attributes.at("name") != c.failingCheck) continue;
        found = true;
        std::vector<const XmlElement*> failure = testcase->Children("failure");
        // Stops the test here if the element is missing, because failure[0] is read next.
        ASSERT_EQ(failure.size(), 1u);
        EXPECT_EQ("FAIL " + testcase->attributes.at("name") + ": " + failure[0]->attributes.at("message"), line);
    }
    EXPECT_TRUE(found) << c.failingCheck << " missing from the JUnit results";
}

// Each row gives folder, level, failing check, expected wording and perhaps a time limit. The last
// argument names each test after its folder, so folders must be unique and hold only letters,
// digits and underscores, as GoogleTest requires of test names. The crash_in_remove wording
// contains a call and number drawn from seed 1, so it must change whenever that seed, passed in
// the test body, or the way sequences are drawn from it changes.
INSTANTIATE_TEST_SUITE_P(
    Validate, BrokenPluginTest,
    ::testing::Values(
        BrokenCase{"swapped_slots", "2", "geometry", "GetWidth after SetSize(30, 40) expected 30, got 40"},
        BrokenCase{"leaked_objects", "4", "memory-flat", "expected memory flat"},
        // 24 bytes a rename: within the memory check's allowance, never within an exact count,
        // natively and under Wine with or without its debugging heap.
        BrokenCase{"leak_per_rename", "4", "heap-exact", "heap bytes in use over 50 cycles expected"},
        BrokenCase{"crash_in_save", "2", "save-calls", "crashed with exit code"},
        BrokenCase{"wrong_count", "1", "enumerate-count", "expected the count 1, got 2"},
        BrokenCase{"report_new", "2", "change-report", "HeapValidate refused it"},
        BrokenCase{"hang_in_load", "2", "load-section", "hung during Load", kHangTimeoutSeconds},
        BrokenCase{"null_image", "3", "controller-missing", "crashed with exit code"},
        BrokenCase{"extra_release", "3", "journal-controller-outlives-images",
                   "but the library was unloaded while image 2 lived; the journal shows: "
                   "QueryVornInterface(5) of monitor 1: load, create image 1; Load of monitor 1: nothing; "
                   "QueryVornInterface(5) of monitor 2: create image 2; Load of monitor 2: nothing; "
                   "KillInterface of monitor 1: destroy image 1, unload while image 2 lived"},
        BrokenCase{"use_after_release", "3", "journal-one-image-per-monitor",
                   "during KillInterface of the monitor; the "
                   "controller's journal shows: QueryVornInterface(5): load, create image 1; "
                   "Load: nothing; ReloadGraphics: nothing; ReloadGraphics again: nothing; "
                   "GetImageObject: nothing; KillInterface of the monitor: unload while image 1 lived "
                   "(the library was unloaded while image 1 lived)"},
        BrokenCase{"second_image", "3", "journal-one-image-per-monitor",
                   "but ReloadGraphics made 1; the journal shows: QueryVornInterface(5): load, create "
                   "image 1; Load: nothing; ReloadGraphics: create image 2, destroy image 2"},
        BrokenCase{"keeps_controller", "3", "journal-controller-unloaded",
                   "but the library is still loaded; the journal shows: QueryVornInterface(5) of the "
                   "first monitor: load, create image 1; Load of the first monitor: nothing; "
                   "KillInterface of the first monitor: destroy image 1"},
        BrokenCase{"crash_in_remove", "5", "random-sequences",
                   "during call 1 of 1, RemoveLastLayer#77716; shortest failing sequence (1 calls): "
                   "RemoveLastLayer#77716; rerun with --seed 1"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.folder); });

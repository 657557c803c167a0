// The programs' command lines as a user meets them: every usage error of vornhost, its commands,
// validate and vornview is one line in our words with exit status 2, naming the option and the
// value as written and the word probably meant; help is in our words too. Nothing the
// command-line library says of its own shows through.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostkit/objects/module_paths.h"
#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"

namespace {

enum class Program { kVornhost, kVornview };

// What the command-line library writes of its own in errors and help (its error texts, its help
// layout's labels and notes, its validators' descriptions).
const char* const kLibraryPhrases[] = {"Could not convert",
                                       "required but received",
                                       "was not expected",
                                       "were not expected",
                                       "Excludes",
                                       "Needs:",
                                       "SUBCOMMAND",
                                       "Subcommands",
                                       "INT in",
                                       "INT:",
                                       "NUMBER",
                                       "[Option",
                                       "--help-all",
                                       "Run with --help",
                                       "not in range",
                                       "Expected exactly",
                                       "Expected at least",
                                       "is required",
                                       " excludes ",
                                       "A subcommand",
                                       "Value ",
                                       "Print this help message",
                                       "Display program version",
                                       "Positionals",
                                       "REQUIRED",
                                       "true/false",
                                       "too many inputs",
                                       "not allowed",
                                       "1.79769",
                                       "could not be converted",
                                       "must be greater",
                                       "OptionNotFound",
                                       "ArgumentMismatch"};

// The name is also the start of the expected error line, as in "vornhost: error: ", so it has to
// be spelled as the program prints it.
std::string ProgramName(Program program) { return program == Program::kVornhost ? "vornhost" : "vornview"; }

// Runs the program, or answers false when this build has none (vornview is built only for Windows).
bool RunIfBuilt(Program program, const std::vector<std::string>& arguments, const std::string& folder,
                ProgramResult* result) {
    if (program == Program::kVornhost) {
        *result = RunVornhost(arguments, folder);
        return true;
    }
#ifdef VORNVIEW_FILE_NAME
    *result = RunProgram(hostkit::objects::ExecutableFolder() + VORNVIEW_FILE_NAME, arguments, folder);
    return true;
#else
    // The result is left as it was, so a caller must skip its checks on false instead of reading
    // an exit code that no run has set.
    return false;
#endif
}

// Looks for the phrases anywhere in the text, with upper and lower case kept apart: "Needs:" and
// "REQUIRED" are refused, while "render needs --out FILE.png" and "(required)" pass. The errors
// repeat what the user typed, so an argument in the tables must not hold one of the phrases
// itself. A phrase that is found does not stop the loop, and one run names all that show through.
void ExpectNoLibraryPhrase(const std::string& text) {
    for (const char* phrase : kLibraryPhrases)
        EXPECT_EQ(text.find(phrase), std::string::npos) << phrase << " in:\n" << text;
}

// One command line and the error it must end in. The line is compared only with the start of the
// message, so it may stop early, but whatever it does hold must match exactly.
struct UsageCase {
    const char* name;
    Program program;
    std::vector<std::string> arguments;
    // The start of the message after "PROGRAM: error: ".
    std::string line;
};

// googletest finds this function through the namespace of its argument, so it has to stay beside
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

// The number rows sit just outside their ranges: 0 for a scale from 1 to 16, 6 for a level from 1
// to 5, -1 for a time from 0. The scale of twenty nines is larger than any 64-bit integer and must
// get the same message as the word "big", not one about overflow. The row for the key "Enter" ends
// in "(see" on purpose: the hint has to follow the list of known keys at once, which shows that no
// "did you mean" is offered for a word unlike them all.
const UsageCase kUsageCases[] = {
    {"UnknownCommand",
     Program::kVornhost,
     {"shwo"},
     "unknown command 'shwo' (commands: show, report, edit, render, validate, help); did you mean 'show'?"},
    {"NoCommand", Program::kVornhost, {}, "no command given (commands: show, report, edit, render, validate, help)"},
    {"MistypedOptionBeforeTheCommand",
     Program::kVornhost,
     {"--confg", "x.ini", "show"},
     "unknown option '--confg' before the command; did you mean '--config'?"},
    {"ConfigWithoutItsFile", Program::kVornhost, {"--config"}, "--config wants FILE"},
    {"UnknownOptionOfACommand",
     Program::kVornhost,
     {"show", "--jsno"},
     "unknown option '--jsno' of show; did you mean '--json'?"},
    {"ArgumentACommandDoesNotTake", Program::kVornhost, {"show", "extra"}, "unexpected argument 'extra' of show"},
    {"ValueGivenToAFlag",
     Program::kVornhost,
     {"render", "--out", "x.png", "--transparent=maybe"},
     "--transparent takes no value, not 'maybe'"},
    {"RenameWithoutTheOldName",
     Program::kVornhost,
     {"edit", "--rename-layer", "=X"},
     "--rename-layer wants OLD=NEW, not '=X'"},
    {"RenameWithoutTheNewName",
     Program::kVornhost,
     {"edit", "--rename-scene", "Day="},
     "--rename-scene wants OLD=NEW, not 'Day='"},
    {"SceneLayerWithNeitherName",
     Program::kVornhost,
     {"edit", "--add-scene-layer", "="},
     "--add-scene-layer wants SCENE=LAYER, not '='"},
    {"EditOptionWithoutItsValue", Program::kVornhost, {"edit", "--title"}, "--title wants TEXT"},
    {"SaveAndSaveAs",
     Program::kVornhost,
     {"edit", "--save", "--save-as", "x.ini"},
     "--save and --save-as do not go together"},
    {"RenderWithoutOut", Program::kVornhost, {"render"}, "render needs --out FILE.png"},
    {"ScaleTooSmall",
     Program::kVornhost,
     {"render", "--out", "x.png", "--scale", "0"},
     "--scale: '0' is not a whole number from 1 to 16"},
    {"ScaleNotANumber",
     Program::kVornhost,
     {"render", "--out", "x.png", "--scale", "big"},
     "--scale: 'big' is not a whole number from 1 to 16"},
    {"ScaleBeyondEveryNumber",
     Program::kVornhost,
     {"render", "--out", "x.png", "--scale", "99999999999999999999"},
     "--scale: '99999999999999999999' is not a whole number from 1 to 16"},
    {"HelpOfAMistypedCommand",
     Program::kVornhost,
     {"help", "rendr"},
     "help: no command named 'rendr'; did you mean 'render'?"},
    {"ValidateLevelOutOfRange",
     Program::kVornhost,
     {"validate", "--level", "6"},
     "--level: '6' is not a whole number from 1 to 5"},
    {"ValidateMistypedOption",
     Program::kVornhost,
     {"validate", "--levle", "3"},
     "unknown option '--levle' of validate; did you mean '--level'?"},
    {"ValidateMistypedCheck",
     Program::kVornhost,
     {"validate", "--only", "exprts-by-name"},
     "--only: no check is named 'exprts-by-name'; did you mean 'exports-by-name'?"},
    {"ValidateSeedWithoutItsValue", Program::kVornhost, {"validate", "--seed"}, "--seed wants N"},
    {"ViewerNegativeTime",
     Program::kVornview,
     {"--snapshot", "x.png", "--after-ms", "-1"},
     "--after-ms: '-1' is not a whole number from 0 to 2147483647"},
    {"ViewerTimeNotANumber",
     Program::kVornview,
     {"--snapshot", "x.png", "--after-ms", "soon"},
     "--after-ms: 'soon' is not a whole number from 0 to 2147483647"},
    {"ViewerClickWithOneNumber",
     Program::kVornview,
     {"--snapshot", "x.png", "--click", "5"},
     "--click wants X,Y, not '5'"},
    {"ViewerClickWithThreeNumbers",
     Program::kVornview,
     {"--snapshot", "x.png", "--click", "1,2,3"},
     "--click wants X,Y, not '1,2,3'"},
    {"ViewerMistypedKey",
     Program::kVornview,
     {"--snapshot", "x.png", "--keys", "Space,Spcae"},
     "--keys: unknown key 'Spcae' (known: Space, P, O, Up, Down); did you mean 'Space'?"},
    {"ViewerUnknownKey",
     Program::kVornview,
     {"--snapshot", "x.png", "--keys", "Enter"},
     "--keys: unknown key 'Enter' (known: Space, P, O, Up, Down) (see"},
    {"ViewerMistypedOption",
     Program::kVornview,
     {"--snapshto", "x.png"},
     "unknown option '--snapshto'; did you mean '--snapshot'?"},
    {"ViewerArgument", Program::kVornview, {"extra"}, "unexpected argument 'extra'"},
};

// googletest builds a new fixture object for each case, so a run is handed a folder object that no
// other case has used.
class UsageErrorsTest : public testing::TestWithParam<UsageCase> {
protected:
    TempFolder folder;
};

// The checks go from the outside in: exit status, empty standard output, exactly one line of
// error, then that line's start and end. What stands between the expected start and the hint is
// left unchecked, except for the library's phrases.
TEST_P(UsageErrorsTest, AreOneLineInOurWordsWithExitTwo) {
    const UsageCase& c = GetParam();
    ProgramResult result;
    // The skip returns from the test, so nothing below reads a result that was never filled in.
    if (!RunIfBuilt(c.program, c.arguments, folder.Path(), &result)) {
        GTEST_SKIP() << ProgramName(c.program) << " is built only in the Windows builds";
    }
    EXPECT_EQ(result.exitCode, 2);
    // A usage error belongs on standard error alone, so that a script reading the output does not
    // take the message for data.
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> lines = TextLines(result.err);
    // This one has to be an ASSERT: the checks below read lines[0], which does not exist when the
    // program printed nothing.
    ASSERT_EQ(lines.size(), 1u) << result.err;
    const std::string prefix = ProgramName(c.program) + ": error: ";
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // when the line begins with the text and npos otherwise.
    EXPECT_EQ(lines[0].rfind(prefix + c.line, 0), 0u) << lines[0];
    const std::string hint = c.program == Program::kVornhost ? " (see 'vornhost help')" : " (see 'vornview --help')";
    // Compares the end of the line with the hint. The vornhost hint has 22 characters, so a line
    // of 60 is cut at 38. For a line of 10 the smaller size is taken and the cut is at 0: the
    // comparison then fails plainly, where 10 - 22 would wrap round to a huge position and make
    // substr throw.
    EXPECT_EQ(lines[0].substr(lines[0].size() - std::min(lines[0].size(), hint.size())), hint) << lines[0];
    ExpectNoLibraryPhrase(result.err);
}

// The row's name becomes the end of the test's name, so names must be unique within the table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Programs, UsageErrorsTest, testing::ValuesIn(kUsageCases),
                         [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// One way of asking for help and the start of one line that the answer must hold.
struct HelpCase {
    const char* name;
    Program program;
    std::vector<std::string> arguments;
    // A line the help holds, in our words.
    std::string line;
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

// The spaces inside a line are part of what is checked, so a change to the width of the option
// column breaks these rows. In the render row the option takes 27 characters and three spaces,
// which puts its description after 30. Help is asked for both as "help COMMAND" and as "COMMAND
// --help".
const HelpCase kHelpCases[] = {
    {"Vornhost", Program::kVornhost, {"--help"}, "Usage: vornhost [OPTIONS] COMMAND"},
    {"VornhostHelpCommand", Program::kVornhost, {"help"}, "Commands:"},
    {"Show", Program::kVornhost, {"help", "show"}, "  --json                      Print JSON"},
    {"Report", Program::kVornhost, {"report", "--help"}, "  -h,--help                   Print this help"},
    {"Edit", Program::kVornhost, {"help", "edit"}, "  --save-as FILE              Write the first configuration file"},
    {"Render", Program::kVornhost, {"help", "render"}, "  --out FILE.png (required)   The PNG file to write"},
    {"RenderScale", Program::kVornhost, {"render", "--help"}, "  --scale N                   Draw each pixel"},
    {"Validate", Program::kVornhost, {"help", "validate"}, "  --level 1-5                 1 exports"},
    {"Help", Program::kVornhost, {"help", "help"}, "Usage: vornhost help [OPTIONS] [COMMAND]"},
    {"Vornview", Program::kVornview, {"--help"}, "  --after-ms N                With --snapshot"},
};

class HelpTest : public testing::TestWithParam<HelpCase> {
protected:
    TempFolder folder;
};

// Help that was asked for is a success: status 0, the text on standard output and nothing on
// standard error, the reverse of a usage error.
TEST_P(HelpTest, IsInOurWords) {
    const HelpCase& c = GetParam();
    ProgramResult result;
    if (!RunIfBuilt(c.program, c.arguments, folder.Path(), &result)) {
        GTEST_SKIP() << ProgramName(c.program) << " is built only in the Windows builds";
    }
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    bool found = false;
    // The expected text must open a line, its indentation included; the same words in the middle
    // of a line do not count. Which line it is does not matter.
    for (const std::string& line : TextLines(result.out)) found = found || line.rfind(c.line, 0) == 0;
    EXPECT_TRUE(found) << c.line << " not in:\n" << result.out;
    // Searches the whole help, not just the line found above, so a library label elsewhere in the
    // text fails the case too.
    ExpectNoLibraryPhrase(result.out);
}

// The prefix "Programs" can serve both tables because the fixture's name follows it in the full
// test name.
INSTANTIATE_TEST_SUITE_P(Programs, HelpTest, testing::ValuesIn(kHelpCases),
                         [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

}  // namespace

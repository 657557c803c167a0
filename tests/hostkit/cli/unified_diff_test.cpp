/*
 * Checks the text that UnifiedDiff gives in two ways over one table of old and new texts. The
 * first test compares it with the stored hunks character for character. The second writes the old
 * text and the diff to a temporary folder, runs patch there and compares the patched file with the
 * new text. A row added to the table is therefore held to both; on Windows the second test is
 * skipped.
 */
#include "hostkit/cli/unified_diff.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/support/hostkit/temp_folder.h"

using hostkit::cli::UnifiedDiff;

namespace {

// Both tests pass these two names to UnifiedDiff, so they must change together with the calls. No
// time follows a name, though diff -u prints one.
const char kHeader[] = "--- old.ini\n+++ new.ini\n";

struct DiffCase {
    const char* name;
    const char* oldText;
    const char* newText;
    // What `diff -u old.ini new.ini` prints after its two header lines.
    const char* hunks;
};

// Each expected text is what GNU diff -u printed for the same two files.
const DiffCase kCases[] = {
    {"CrlfLinesKeepTheirCr", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n", "@@ -1,3 +1,3 @@\n a\r\n-b\r\n+B\r\n c\r\n"},
    {"ALastLineWithoutItsEndIsMarked", "a\nb\nc", "a\nb\nC",
     "@@ -1,3 +1,3 @@\n a\n b\n-c\n\\ No newline at end of file\n+C\n\\ No newline at end of file\n"},
    {"AddingTheLastLineEndIsAChange", "a\nb", "a\nb\n", "@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
    {"ChangingALineEndIsAChange", "a\r\nb\r\n", "a\nb\r\n", "@@ -1,2 +1,2 @@\n-a\r\n+a\n b\r\n"},
    {"ALineAddedWithoutAnEnd", "[m]\nk = 1\n", "[m]\nk = 1\nj = 2",
     "@@ -1,2 +1,3 @@\n [m]\n k = 1\n+j = 2\n\\ No newline at end of file\n"},
};

class UnifiedDiffTest : public testing::TestWithParam<DiffCase> {};

}  // namespace

TEST_P(UnifiedDiffTest, PrintsWhatDiffPrints) {
    const DiffCase& c = GetParam();
    EXPECT_EQ(UnifiedDiff("old.ini", "new.ini", c.oldText, c.newText), std::string(kHeader) + c.hunks);
}

// GNU patch applied to the old text gives the new text byte for byte.
TEST_P(UnifiedDiffTest, PatchGivesTheNewBytes) {
#ifdef _WIN32
    GTEST_SKIP() << "GNU patch is a program of the native build's machine; the diff itself is the same code";
#else
    const DiffCase& c = GetParam();
    TempFolder folder;
    WriteTextFile(folder.File("old.ini"), c.oldText);
    WriteTextFile(folder.File("change.diff"), UnifiedDiff("old.ini", "new.ini", c.oldText, c.newText));
    // With --batch patch asks no questions, which would leave the test waiting for an answer.
    const std::string command =
        "patch --quiet --batch '" + folder.File("old.ini") + "' '" + folder.File("change.diff") + "' > /dev/null 2>&1";
    ASSERT_EQ(system(command.c_str()), 0) << "patch refused the diff";
    EXPECT_EQ(ReadTextFile(folder.File("old.ini")), c.newText);
#endif
}

INSTANTIATE_TEST_SUITE_P(Cases, UnifiedDiffTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.name); });

/*
 * Runs vornhost's listing in a temporary folder and counts the lines at or below the level.
 */
#include "tests/support/hostkit/listed_checks.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"
#include "tests/support/hostkit/text_lines.h"

int ListedChecks(int level) {
    TempFolder folder;
    const ProgramResult listing = RunVornhost({"validate", "--list"}, folder.Path());
    EXPECT_EQ(listing.exitCode, 0) << listing.out << listing.err;
    if (listing.exitCode != 0) return -1;
    int count = 0;
    for (const std::string& line : TextLines(listing.out)) {
        // "level N  name"
        const std::string word = "level ";
        // EXPECT_EQ records the failure but carries on, so the return after it ends the count.
        EXPECT_EQ(line.rfind(word, 0), 0u) << line;
        if (line.rfind(word, 0) != 0) return -1;
        // atoi stops after the digits: "level 2  name" gives 2.
        if (atoi(line.c_str() + word.size()) <= level) ++count;
    }
    return count;
}

// The programs' arguments as configuration text and as file names: Windows-1252 holds what it
// has a byte for and nothing is replaced by a look-alike, in the Windows build (through the
// system's conversion) as in the native one (at a UTF-8 terminal).
#include "hostkit/cli/program_arguments.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ostream>
#include <string>

namespace {

struct ArgumentCase {
    const char* name;
    // The argument in UTF-8, as a UTF-8 terminal and the Windows build's command line give it.
    std::string argument;
    bool accepted;
    // The configuration text when accepted, otherwise the reason.
    std::string result;
};

std::string CannotHold(const std::string& text, const std::string& character, const std::string& code) {
    return "'" + text + "' holds '" + character + "' (" + code +
           "), which the configurations' code page, Windows-1252, cannot hold";
}

const ArgumentCase kArgumentCases[] = {
    {"ascii", "Track 7", true, "Track 7"},
    {"empty", "", true, ""},
    {"e_acute_is_latin_1", "\xC3\xA9t\xC3\xA9", true, "\xE9t\xE9"},
    {"euro_sign_is_0x80", "\xE2\x82\xAC", true, "\x80"},
    {"undefined_byte_keeps_its_value", "\xC2\x81", true, "\x81"},
    {"capital_l_with_stroke",
     "\xC5\x81\xC3\xB3"
     "d\xC5\xBA",
     false,
     CannotHold("\xC5\x81\xC3\xB3"
                "d\xC5\xBA",
                "\xC5\x81", "U+0141")},
    // Letters that best-fit mapping would turn into 'l' and 'o'.
    {"small_l_with_stroke", "\xC5\x82", false, CannotHold("\xC5\x82", "\xC5\x82", "U+0142")},
    {"o_with_double_acute_after_held_ones",
     "\xC3\xA9"
     "a\xC5\x91",
     false,
     CannotHold("\xC3\xA9"
                "a\xC5\x91",
                "\xC5\x91", "U+0151")},
    // Beyond the 16 bits of one UTF-16 unit: a surrogate pair on Windows.
    {"musical_symbol", "G \xF0\x9D\x84\x9E", false, CannotHold("G \xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E", "U+1D11E")},
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class ConfigTextFromArgumentTest : public ::testing::TestWithParam<ArgumentCase> {
protected:
    // Natively arguments are in the locale's character set, which the program reads once: a
    // UTF-8 one before anything asks. The Windows build's arguments are UTF-8 whatever it says.
    static void SetUpTestSuite() {
#ifndef _WIN32
        ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
#endif
    }
};

TEST_P(ConfigTextFromArgumentTest, GivesWindows1252OrTheReason) {
    std::string text = "unchanged";
    std::string why;
    const bool accepted = hostkit::cli::ConfigTextFromArgument(GetParam().argument, &text, &why);
    ASSERT_EQ(accepted, GetParam().accepted) << why;
    EXPECT_EQ(accepted ? text : why, GetParam().result);
    if (!accepted) {
        EXPECT_EQ(text, "unchanged");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigTextFromArgumentTest, ::testing::ValuesIn(kArgumentCases),
                         [](const ::testing::TestParamInfo<ArgumentCase>& info) { return info.param.name; });

// File names take the way they took before: natively the bytes, on Windows the ANSI code page,
// which holds at least ASCII.
TEST(FileNameFromArgumentTest, AnAsciiNameStaysAsItIs) {
    EXPECT_EQ(hostkit::cli::FileNameFromArgument("C:\\maps\\yard 2.ini"), "C:\\maps\\yard 2.ini");
    EXPECT_EQ(hostkit::cli::FileNameFromArgument(""), "");
#ifndef _WIN32
    EXPECT_EQ(hostkit::cli::FileNameFromArgument("\xC5\x81\xFF"), "\xC5\x81\xFF") << "natively any bytes";
#endif
}

TEST(ProgramArgumentsTest, HoldsTheArgumentsAsMainHasThem) {
    hostkit::cli::ProgramArguments arguments({"vornhost", "", "--title", "A B"});
    ASSERT_EQ(arguments.Count(), 4);
    EXPECT_STREQ(arguments.Values()[0], "vornhost");
    EXPECT_STREQ(arguments.Values()[1], "");
    EXPECT_STREQ(arguments.Values()[3], "A B");
    EXPECT_EQ(arguments.Values()[4], nullptr);
}

// Natively the arguments are main's own; on Windows the command line's, which start with the
// program.
TEST(ArgumentsOfThisProgramTest, StartWithTheProgram) {
    char program[] = "program";
    char option[] = "--title";
    char* argv[] = {program, option, nullptr};
    const std::vector<std::string> arguments = hostkit::cli::ArgumentsOfThisProgram(2, argv);
#ifdef _WIN32
    ASSERT_FALSE(arguments.empty());
    EXPECT_NE(arguments[0].find("program_arguments_test"), std::string::npos) << arguments[0];
#else
    EXPECT_EQ(arguments, (std::vector<std::string>{"program", "--title"}));
#endif
}

}  // namespace

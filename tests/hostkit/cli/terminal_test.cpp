// Names typed at a terminal as configuration text: converted to Windows-1252 from a UTF-8
// terminal, as they are from one that takes bytes, and refused, with the reason, when
// Windows-1252 cannot hold them.
#include "hostkit/cli/terminal.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <ostream>
#include <string>

namespace {

using hostkit::cli::TerminalEncoding;

struct TypedCase {
    const char* name;
    std::string typed;
    TerminalEncoding encoding;
    bool accepted;
    // The configuration text when accepted, otherwise the reason.
    std::string result;
};

const TypedCase kTypedCases[] = {
    {"utf8_to_windows_1252", "\xc3\x89t\xc3\xa9 \xe2\x82\xac", TerminalEncoding::kUtf8, true, "\xc9t\xe9 \x80"},
    {"ascii_stays", "Track", TerminalEncoding::kUtf8, true, "Track"},
    {"bytes_stay_as_typed", "\xc9t\xe9", TerminalEncoding::kBytes, true, "\xc9t\xe9"},
    {"bytes_terminal_takes_any_bytes", "\xc5\x81", TerminalEncoding::kBytes, true, "\xc5\x81"},
    {"utf8_letter_that_windows_1252_lacks",
     "\xc5\x81\xc3\xb3"
     "d\xc5\xba",
     TerminalEncoding::kUtf8, false,
     "'\xc5\x81\xc3\xb3"
     "d\xc5\xba' holds '\xc5\x81' (U+0141), which the configurations' code page, Windows-1252, "
     "cannot hold"},
};

// A case prints as its name: the bytes of the struct hold padding that no one wrote.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class ConfigTextFromTerminalTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ConfigTextFromTerminalTest, GivesTheConfigurationTextOrTheReason) {
    std::string text;
    std::string why;
    const bool accepted = hostkit::cli::ConfigTextFromTerminal(GetParam().typed, GetParam().encoding, &text, &why);
    ASSERT_EQ(accepted, GetParam().accepted) << why;
    EXPECT_EQ(accepted ? text : why, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfigTextFromTerminalTest, ::testing::ValuesIn(kTypedCases),
                         [](const ::testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

// Natively the user's locale decides, and the program's own stays "C"; the Windows console takes
// the bytes as they are whatever the environment says.
TEST(ProcessTerminalEncodingTest, FollowsTheLocaleNativelyAndNeverConvertsOnWindows) {
#ifdef _WIN32
    ASSERT_EQ(_putenv("LC_ALL=C.UTF-8"), 0);
    EXPECT_EQ(hostkit::cli::ProcessTerminalEncoding(), TerminalEncoding::kBytes);
    _putenv("LC_ALL=");
#else
    ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
    EXPECT_EQ(hostkit::cli::ProcessTerminalEncoding(), TerminalEncoding::kUtf8);
    EXPECT_STREQ(setlocale(LC_CTYPE, nullptr), "C");
    unsetenv("LC_ALL");
#endif
}

}  // namespace

// Configuration text made safe for a terminal: which characters are written as \xHH in each
// encoding, and that everything else, line ends included where asked, passes as it is.
#include "hostkit/cli/terminal_safe_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using hostkit::cli::TerminalEncoding;

struct SafeTextCase {
    const char* name;
    std::string text;
    TerminalEncoding encoding;
    std::string safe;
};

const SafeTextCase kSafeTextCases[] = {
    {"title_sequence", "a\x1b]0;owned\x07z", TerminalEncoding::kBytes, "a\\x1b]0;owned\\x07z"},
    {"clear_and_cursor_up", "\x1b[2J\x1b[1A", TerminalEncoding::kUtf8, "\\x1b[2J\\x1b[1A"},
    {"cr_lf_and_delete", "a\rb\nc\x7f", TerminalEncoding::kBytes, "a\\x0db\\x0ac\\x7f"},
    {"first_control_and_unit_separator", std::string("a\0b\x1f", 4), TerminalEncoding::kBytes, "a\\x00b\\x1f"},
    {"tab_and_backslashes_stay", "\\\\host\\share\tx", TerminalEncoding::kUtf8, "\\\\host\\share\tx"},
    // Windows-1252 bytes are characters where the bytes reach the terminal as they are.
    {"bytes_keep_0x80_to_0x9f", "\x80\x81\x9b\xc2\x9b", TerminalEncoding::kBytes, "\x80\x81\x9b\xc2\x9b"},
    // Valid UTF-8: the code points U+0080 to U+009F, and no byte of another character.
    {"utf8_c1_code_points",
     "a\xc2\x9b"
     "2J\xc2\x80\xc2\x9f",
     TerminalEncoding::kUtf8, "a\\x9b2J\\x80\\x9f"},
    {"utf8_keeps_other_characters", "\xc5\x81\xc3\xa9\xc2\xa0\xe2\x82\xac", TerminalEncoding::kUtf8,
     "\xc5\x81\xc3\xa9\xc2\xa0\xe2\x82\xac"},
    // Windows-1252 text converted to UTF-8: its five undefined bytes become C1 controls.
    {"cp1252_undefined_bytes", "\xe9\x81\x8d\x8f\x90\x9d\x80\x9b", TerminalEncoding::kUtf8,
     "\xe9\\x81\\x8d\\x8f\\x90\\x9d\x80\x9b"},
    {"cp1252_controls_too", "\xe9\x1b[0m", TerminalEncoding::kUtf8, "\xe9\\x1b[0m"},
    {"plain_text", "Acme Rail Control Room", TerminalEncoding::kUtf8, "Acme Rail Control Room"},
};

// A case prints as its name: the bytes of the struct hold padding that no one wrote.
void PrintTo(const SafeTextCase& c, std::ostream* os) { *os << c.name; }

class TerminalSafeTextTest : public ::testing::TestWithParam<SafeTextCase> {};

TEST_P(TerminalSafeTextTest, EscapesTheControlsThatReachTheTerminal) {
    EXPECT_EQ(hostkit::cli::TerminalSafeText(GetParam().text, GetParam().encoding), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(Cases, TerminalSafeTextTest, ::testing::ValuesIn(kSafeTextCases),
                         [](const ::testing::TestParamInfo<SafeTextCase>& info) { return info.param.name; });

TEST(TerminalSafeLinesTest, KeepsLfAndCrLfLineEndsAndEscapesTheRest) {
    EXPECT_EQ(hostkit::cli::TerminalSafeLines("a\x1b\r\nb\rc\n\x07\n\r", TerminalEncoding::kBytes),
              "a\\x1b\r\nb\\x0dc\n\\x07\n\\x0d");
    EXPECT_EQ(hostkit::cli::TerminalSafeLines("", TerminalEncoding::kBytes), "");
    EXPECT_EQ(hostkit::cli::TerminalSafeLines("\n\n", TerminalEncoding::kUtf8), "\n\n");
}

// Each line is judged on its own, as the terminal's converter reads line by line: a Windows-1252
// line does not make the UTF-8 line after it lose its characters.
TEST(TerminalSafeLinesTest, JudgesEachLineAsUtf8OrWindows1252) {
    EXPECT_EQ(hostkit::cli::TerminalSafeLines("\x81\n\xc5\x81\n", TerminalEncoding::kUtf8), "\\x81\n\xc5\x81\n");
}

}  // namespace

// The validator's quoting of a child's command line: each argument of the table quotes to the
// text worked out from CommandLineToArgvW's rules, and under Wine shell32's CommandLineToArgvW
// splits every quoted line back into exactly the arguments it was made of.
#include "hostkit/validate/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

// After windows.h, which it builds on.
#include <shellapi.h>
#endif

namespace {

struct Quoting {
    const char* argument;
    const char* quoted;
};

// Backslashes are written as they are: R"(...)" keeps them literal.
const Quoting kQuotings[] = {
    {"", R"("")"},
    {"plain", "plain"},
    {"two words", R"("two words")"},
    {"tab\there", "\"tab\there\""},
    {" ", R"(" ")"},
    {R"(say"hi)", R"(say\"hi)"},
    {R"(say "hi")", R"("say \"hi\"")"},
    {R"(")", R"(\")"},
    {R"(\")", R"(\\\")"},
    {R"(a\\"b)", R"(a\\\\\"b)"},
    {R"(C:\dir\)", R"(C:\dir\)"},
    {R"(C:\my dir\)", R"("C:\my dir\\")"},
    {R"(C:\my dir\\)", R"("C:\my dir\\\\")"},
    {R"(\\server\share\file.dll)", R"(\\server\share\file.dll)"},
    {R"(\\server\my share\)", R"("\\server\my share\\")"},
    {R"(\\?\C:\x y)", R"("\\?\C:\x y")"},
    {R"(a\b\c)", R"(a\b\c)"},
    {R"(\)", R"(\)"},
    {R"(end "\)", R"("end \"\\")"},
};

TEST(CommandLine, EachArgumentQuotesByTheSplittingRules) {
    for (const Quoting& quoting : kQuotings) {
        SCOPED_TRACE(quoting.argument);
        EXPECT_EQ(validate::QuotedArgument(quoting.argument), quoting.quoted);
    }
}

TEST(CommandLine, ArgumentsJoinWithOneSpace) {
    EXPECT_EQ(validate::CommandLine({"prog", "", "a b", R"(c\)"}), R"(prog "" "a b" c\)");
}

#ifdef _WIN32
// ASCII arguments only: each byte widens to the same character.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::vector<std::string> SplitBySystem(const std::string& line) {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(Wide(line).c_str(), &count);
    std::vector<std::string> split;
    if (words == nullptr) return split;
    for (int i = 0; i < count; ++i) {
        std::wstring word(words[i]);
        split.emplace_back(word.begin(), word.end());
    }
    LocalFree(words);
    return split;
}
#endif

TEST(CommandLine, TheSystemSplitsEachLineBackIntoItsArguments) {
#ifndef _WIN32
    GTEST_SKIP() << "CommandLineToArgvW is shell32's: natively the quoted texts are compared with the table";
#else
    // The program's name comes first, as in every command line: CommandLineToArgvW reads the
    // first word by rules of its own.
    std::vector<std::string> all = {"C:\\vorn\\vornhost.exe"};
    for (const Quoting& quoting : kQuotings) {
        SCOPED_TRACE(quoting.argument);
        const std::vector<std::string> one = {"C:\\vorn\\vornhost.exe", quoting.argument};
        EXPECT_EQ(SplitBySystem(validate::CommandLine(one)), one);
        all.push_back(quoting.argument);
    }
    EXPECT_EQ(SplitBySystem(validate::CommandLine(all)), all);
#endif
}

}  // namespace

/*
 * Runs CToken over whole sources and compares the sections it hands out, and the message it
 * throws, with tables and with a simple model. Split drives the tokeniser to its end or to its
 * exception and records both in an Outcome, on which the table tests and the random test rest. The
 * remaining tests call CToken directly for what a plain loop does not show: calls after the last
 * section, a null source and calls repeated after an overflow. Many lengths lie around 512
 * characters, the longest section that is handed out.
 */
#include "text/token.h"

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// Compared by content with what the tokeniser throws, so a change of wording there has to be made
// here too.
const char kTooLong[] =
    "CToken::TokeniseBuffer - Internal buffer smaller than at least one of the extracted sections of the string.";

// What a tokeniser handed out for one source: its sections in order and, if it threw, the
// message and whether the constructor threw it.
struct Outcome {
    std::vector<std::string> sections;
    bool threw = false;
    // Tells a first section that is too long, found while constructing, from a later one, found
    // after sections were already handed out.
    bool threwInConstructor = false;
    std::string message;
    bool sectionsInsideTokeniser = true;
};

// Compares addresses as integers, because relational comparison of pointers into unrelated objects
// has no specified result. The strict "less than" also requires the terminating NUL to lie inside
// the object.
bool Inside(const CToken& token, const char* section) {
    const uintptr_t begin = reinterpret_cast<uintptr_t>(&token);
    const uintptr_t at = reinterpret_cast<uintptr_t>(section);
    return at >= begin && at + strlen(section) < begin + sizeof token;
}

Outcome Split(const std::string& source, char separator, bool keepQuoted) {
    // Declared outside the try block, so the sections collected before an exception are still
    // returned with it.
    Outcome outcome;
    bool constructed = false;
    try {
        CToken token(source.c_str(), separator, keepQuoted);
        // Reached only if the constructor returned; the handler derives threwInConstructor from
        // it.
        constructed = true;
        while (token.HasMoreSections()) {
            const char* section = token.GetNextSection();
            outcome.sectionsInsideTokeniser = outcome.sectionsInsideTokeniser && Inside(token, section);
            // Stored as a std::string, because the section lies in the tokeniser, which is gone
            // when the try block ends.
            outcome.sections.push_back(section);
        }
    } catch (const char* message) {
        outcome.threw = true;
        outcome.threwInConstructor = !constructed;
        outcome.message = message;
    }
    return outcome;
}

std::string Repeat(char c, size_t count) { return std::string(count, c); }

struct SplitCase {
    const char* name;
    std::string source;
    char separator;
    bool keepQuoted;
    std::vector<std::string> sections;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class TokenSplits : public testing::TestWithParam<SplitCase> {};

TEST_P(TokenSplits, HandsOutEverySectionWholeAndInOrder) {
    const SplitCase& c = GetParam();
    const Outcome outcome = Split(c.source, c.separator, c.keepQuoted);
    ASSERT_FALSE(outcome.threw) << outcome.message;
    EXPECT_EQ(outcome.sections, c.sections);
    EXPECT_TRUE(outcome.sectionsInsideTokeniser);
}

// Many short sections that cross several windows: "s0,s1,...,s399".
SplitCase ManyShortSections() {
    SplitCase c{"ManyShortSectionsOverSeveralWindows", "", ',', true, {}};
    for (int i = 0; i < 400; ++i) {
        c.sections.push_back("s" + std::to_string(i));
        c.source += (i > 0 ? "," : "") + c.sections.back();
    }
    return c;
}

// A quoted section whose inner separator lies in the first window and whose end lies in the
// second.
const std::string kQuotedAcrossWindow = "\"" + Repeat('q', 100) + "," + Repeat('r', 250) + "\"";

// An empty section counts when a separator follows it, so ",,," gives three, but nothing is added
// after a trailing separator. Quotes stay in the text, and an unmatched one protects the
// separators up to the end of the source. In the 300, 300, 98 row the second section covers
// offsets 301 to 600 and so crosses offset 512.
INSTANTIATE_TEST_SUITE_P(
    Table, TokenSplits,
    testing::Values(
        SplitCase{"TwoSections", "Red,Blue", ',', true, {"Red", "Blue"}},
        SplitCase{"EmptyBetweenSeparators", "Red,,Blue", ',', true, {"Red", "", "Blue"}},
        SplitCase{"LeadingSeparator", ",Red", ',', true, {"", "Red"}},
        SplitCase{"TrailingSeparatorAddsNothing", "Red,", ',', true, {"Red"}},
        SplitCase{"OnlySeparators", ",,,", ',', true, {"", "", ""}}, SplitCase{"EmptySource", "", ',', true, {}},
        SplitCase{"NoSeparator", "Red", ',', true, {"Red"}},
        SplitCase{"SpacesAreKept", " Red , Blue ", ',', true, {" Red ", " Blue "}},
        SplitCase{"QuotedSeparatorKept", "\"Red,Blue\",Green", ',', true, {"\"Red,Blue\"", "Green"}},
        SplitCase{"QuotedSeparatorCut", "\"Red,Blue\",Green", ',', false, {"\"Red", "Blue\"", "Green"}},
        SplitCase{
            "UnmatchedQuoteKeepsLaterSeparators", "Red,\"Blue,Green,Gold", ',', true, {"Red", "\"Blue,Green,Gold"}},
        SplitCase{"QuoteInsideSection", "Re\"d,Bl\"ue,Gold", ',', true, {"Re\"d,Bl\"ue", "Gold"}},
        SplitCase{"OtherSeparator", "a,b;c", ';', true, {"a,b", "c"}},
        SplitCase{"CrossesWindows300_300_98",
                  Repeat('a', 300) + "," + Repeat('b', 300) + "," + Repeat('c', 98),
                  ',',
                  true,
                  {Repeat('a', 300), Repeat('b', 300), Repeat('c', 98)}},
        SplitCase{"Exactly512WithoutSeparator", Repeat('x', 512), ',', true, {Repeat('x', 512)}},
        SplitCase{"Three_Comma_511", "abc," + Repeat('y', 511), ',', true, {"abc", Repeat('y', 511)}},
        SplitCase{"Three_Comma_512AtEnd", "abc," + Repeat('y', 512), ',', true, {"abc", Repeat('y', 512)}},
        SplitCase{"QuotedSectionAcrossWindow",
                  "a," + Repeat('x', 300) + "," + kQuotedAcrossWindow + ",b",
                  ',',
                  true,
                  {"a", Repeat('x', 300), kQuotedAcrossWindow, "b"}},
        ManyShortSections()),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

struct OverflowCase {
    const char* name;
    std::string source;
    bool keepQuoted;
    std::vector<std::string> sectionsBeforeThrow;
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }

class TokenOverflows : public testing::TestWithParam<OverflowCase> {};

TEST_P(TokenOverflows, ThrowsItsMessageWhenASectionIsLongerThanTheWindow) {
    const OverflowCase& c = GetParam();
    const Outcome outcome = Split(c.source, ',', c.keepQuoted);
    ASSERT_TRUE(outcome.threw);
    EXPECT_EQ(outcome.message, kTooLong);
    EXPECT_EQ(outcome.sections, c.sectionsBeforeThrow);
    // An empty list means that the very first section was too long, which the constructor must
    // already report; otherwise the exception comes from a later call.
    EXPECT_EQ(outcome.threwInConstructor, c.sectionsBeforeThrow.empty());
}

// 512 characters pass at the end of the source but not before a separator: "abc," with 512 letters
// and ",d" gives "abc" and then throws. Quotes can make a section too long as well: 300 and 300
// letters around a protected comma, with both quotes, make 603 characters.
INSTANTIATE_TEST_SUITE_P(
    Table, TokenOverflows,
    testing::Values(OverflowCase{"Six_hundredWithoutSeparator", Repeat('z', 600), true, {}},
                    OverflowCase{"Exactly513AtEnd", Repeat('z', 513), true, {}},
                    OverflowCase{"Section513ThenSeparator", Repeat('z', 513) + ",a", true, {}},
                    OverflowCase{"Three_Comma_513", "abc," + Repeat('z', 513), true, {"abc"}},
                    // A window that a section fills exactly holds no cut,
                    // whatever follows it.
                    OverflowCase{"Section512ThenSeparator", Repeat('x', 512) + ",tail", true, {}},
                    OverflowCase{"Section512ThenTrailingSeparator", Repeat('x', 512) + ",", true, {}},
                    OverflowCase{"TwoSectionsOf512", Repeat('x', 512) + "," + Repeat('y', 512), true, {}},
                    OverflowCase{"Three_Comma_512ThenSeparator", "abc," + Repeat('y', 512) + ",d", true, {"abc"}},
                    OverflowCase{"LongSectionAfterSeveralWindows",
                                 "a,b," + Repeat('c', 600) + "," + Repeat('d', 600) + ",e",
                                 true,
                                 {"a", "b"}},
                    OverflowCase{"QuotedSeparatorsMakeOneLongSection",
                                 "a,\"" + Repeat('q', 300) + "," + Repeat('r', 300) + "\"",
                                 true,
                                 {"a"}}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });

TEST(Token, CutsQuotedSeparatorsWhenTheyAreNotKept) {
    // The same source as the last overflow row. Here the comma between the quotes cuts, so two
    // sections of 301 characters result and both fit.
    const std::string source = "a,\"" + Repeat('q', 300) + "," + Repeat('r', 300) + "\"";
    const Outcome outcome = Split(source, ',', false);
    ASSERT_FALSE(outcome.threw);
    EXPECT_EQ(outcome.sections, (std::vector<std::string>{"a", "\"" + Repeat('q', 300), Repeat('r', 300) + "\""}));
}

TEST(Token, GivesEmptyTextsOnceNoSectionIsLeft) {
    const std::string source = Repeat('a', 300) + "," + Repeat('b', 300);
    CToken token(source.c_str(), ',', true);
    while (token.HasMoreSections()) token.GetNextSection();
    // Asking again after the end must neither throw nor bring back an earlier section.
    for (int call = 0; call < 3; ++call) {
        EXPECT_STREQ(token.GetNextSection(), "");
        EXPECT_FALSE(token.HasMoreSections());
    }
}

TEST(Token, NullSourceHasNoSection) {
    CToken token(nullptr, ',', true);
    EXPECT_FALSE(token.HasMoreSections());
    EXPECT_STREQ(token.GetNextSection(), "");
}

// The overflow is lasting: HasMoreSections stays true and each further GetNextSection throws
// again. A caller that catches the message and keeps looping on HasMoreSections would not come to
// an end.
TEST(Token, KeepsThrowingAfterAnOverflowInsteadOfReadingOn) {
    const std::string source = "abc," + Repeat('z', 600);
    CToken token(source.c_str(), ',', true);
    EXPECT_STREQ(token.GetNextSection(), "abc");
    for (int call = 0; call < 2; ++call) {
        ASSERT_TRUE(token.HasMoreSections());
        EXPECT_THROW(token.GetNextSection(), const char*);
    }
}

TEST(Token, LeavesTheSourceUnchanged) {
    const std::string original = "Red,\"Blue,Green\"," + Repeat('a', 600) + ",b";
    std::string source = original;
    Outcome outcome = Split(source, ',', true);
    EXPECT_TRUE(outcome.threw);
    // These 20 characters stop three letters into the long run, so no section is too long and the
    // split ends normally.
    outcome = Split(source.substr(0, 20), ',', true);
    EXPECT_FALSE(outcome.threw);
    EXPECT_EQ(source, original);
}

// A model of the splitting over the whole source at once: the sections, in order, that the
// tokeniser must hand out before it throws at the first one longer than the window.
std::vector<std::string> ModelSections(const std::string& source, char separator, bool keepQuoted) {
    std::vector<std::string> sections;
    std::string current;
    bool inQuotes = false;
    for (char c : source) {
        // Toggled before the separator test; the quote itself then goes into the section like an
        // ordinary character.
        if (c == '"') inQuotes = !inQuotes;
        if (c == separator && (!inQuotes || !keepQuoted)) {
            sections.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // Text after the last separator counts only if there is some, so "Red," yields one section and
    // an empty source none.
    if (!current.empty()) sections.push_back(current);
    return sections;
}

// Random sources of short and long sections, with quotes, against the model: catches windows
// that start anywhere but at a section or lose part of a section at a window's edge.
TEST(Token, AgreesWithAWholeSourceModelOnRandomSources) {
    // A fixed start value makes the sources the same in each run, so the round number in a failure
    // is enough to find its source again.
    uint32_t state = 12345;
    auto next = [&state](uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken. The bound must not be zero.
        return (state >> 8) % bound;
    };
    const char alphabet[] = {'a', 'b', ',', '"', ';'};
    for (int round = 0; round < 400; ++round) {
        std::string source;
        const uint32_t pieces = 1 + next(12);
        for (uint32_t piece = 0; piece < pieces; ++piece) {
            const bool longRun = next(4) == 0;
            // One piece in four is a run of 400 to 599 letters, on both sides of the limit; the
            // others have 0 to 5 characters. Pieces are joined without a separator, so runs can
            // also merge into a longer section.
            const uint32_t length = longRun ? 400 + next(200) : next(6);
            for (uint32_t i = 0; i < length; ++i) source += longRun ? 'l' : alphabet[next(sizeof alphabet)];
        }
        const bool keepQuoted = next(2) == 0;
        const char separator = next(3) == 0 ? ';' : ',';
        std::vector<std::string> expected = ModelSections(source, separator, keepQuoted);
        bool overflows = false;
        for (size_t i = 0; i < expected.size(); ++i) {
            if (expected[i].size() <= static_cast<size_t>(kTokenWindowLength)) continue;
            // Drops the section that is too long and everything after it, because the tokeniser
            // throws there and hands out nothing more.
            expected.resize(i);
            overflows = true;
            break;
        }
        const Outcome outcome = Split(source, separator, keepQuoted);
        ASSERT_EQ(outcome.threw, overflows) << "round " << round;
        ASSERT_EQ(outcome.sections, expected) << "round " << round;
        ASSERT_TRUE(outcome.sectionsInsideTokeniser) << "round " << round;
    }
}

}  // namespace

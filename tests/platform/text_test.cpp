// The rectangle and text calls of user32 and kernel32 the project uses (text.cpp natively), with
// the same expectations on both builds: under Wine the real user32 and kernel32 answer them,
// natively the platform layer does.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/rect_compare.h"

namespace {

const RECT kNoRect = {0, 0, 0, 0};
const size_t kWsprintfLimit = 1024;
const size_t kLongTextLength = 1500;
const char kSentinel = '\x5A';

struct PointCase {
    int x;
    int y;
    bool inside;
};

// ---- Rectangles ----

TEST(Rectangles, SetRectFillsTheFourFields) {
    RECT rect = kNoRect;
    EXPECT_TRUE(SetRect(&rect, 1, -2, 30, 40));
    EXPECT_EQ(rect, (RECT{1, -2, 30, 40}));
    EXPECT_TRUE(SetRect(&rect, 9, 8, 7, 6));  // kept as given, not ordered
    EXPECT_EQ(rect, (RECT{9, 8, 7, 6}));
}

TEST(Rectangles, PtInRectIsHalfOpen) {
    const RECT rect = {10, 10, 20, 20};
    const PointCase cases[] = {{10, 10, true},  {19, 19, true},  {10, 19, true}, {20, 10, false},
                               {10, 20, false}, {20, 20, false}, {9, 15, false}, {15, 9, false}};
    for (const PointCase& p : cases) {
        EXPECT_EQ(PtInRect(&rect, POINT{p.x, p.y}) != FALSE, p.inside) << p.x << ", " << p.y;
    }
    const RECT empty = {5, 5, 5, 5};
    EXPECT_FALSE(PtInRect(&empty, POINT{5, 5}));
    const RECT swapped = {20, 20, 10, 10};
    EXPECT_FALSE(PtInRect(&swapped, POINT{15, 15}));
}

// ---- Text ----

struct CompareCase {
    const char* first;
    const char* second;
    int sign;
};

TEST(Text, LstrcmpiIgnoresCaseAndOrdersByLetters) {
    const CompareCase cases[] = {
        {"Layer1", "LAYER1", 0},
        {"monitor", "Monitor", 0},
        {"", "", 0},
        {"abc", "abd", -1},
        {"ABD", "abc", 1},
        {"ab", "abc", -1},
        {"abc", "AB", 1},
        {"Z", "a", 1},
        {"a", "B", -1},
        {"", "a", -1},
        {"layer2", "Layer10", 1},
        {"1", "a", -1},
    };
    for (const CompareCase& c : cases) {
        int result = lstrcmpiA(c.first, c.second);
        int sign = (result > 0) - (result < 0);
        EXPECT_EQ(sign, c.sign) << c.first << " / " << c.second;
    }
}

// Windows-1252 letters: only equality is pinned, since Windows orders accented letters by
// language rules that the stand-in does not model.
TEST(Text, LstrcmpiFoldsWindows1252Letters) {
    const CompareCase cases[] = {
        {"\xC9t\xE9", "\xE9T\xC9", 0},  // Été / éTÉ
        {"\xC4rger", "\xE4RGER", 0},    // Ärger / äRGER
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", 0},
        {"\xD8\xDE", "\xF8\xFE", 0},
        {"e", "\xE9", 1},
        {"\xC9", "E", 1},
        {"\xD7", "\xF7", 1},  // multiplication and division signs are no pair
    };
    for (const CompareCase& c : cases) {
        bool equal = lstrcmpiA(c.first, c.second) == 0;
        EXPECT_EQ(equal, c.sign == 0) << c.first << " / " << c.second;
    }
}

// The sort key that ignores case: its size is asked first, then written with its NUL; a buffer
// too small for it gets nothing, and other mappings are refused. On Windows the bytes are the
// locale's own, so only their equality is pinned.
TEST(Text, LCMapStringSortKeyIgnoresCaseAsLstrcmpiDoes) {
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    auto key = [flags](const char* text) {
        const int size = LCMapStringA(GetThreadLocale(), flags, text, -1, nullptr, 0);
        EXPECT_GT(size, 0) << text;
        std::string bytes(static_cast<size_t>(size > 0 ? size : 1), 'x');
        EXPECT_EQ(LCMapStringA(GetThreadLocale(), flags, text, -1, &bytes[0], size), size) << text;
        EXPECT_EQ(bytes.back(), '\0') << text;
        EXPECT_EQ(bytes.find('\0'), bytes.size() - 1) << text;
        return bytes;
    };
    const CompareCase cases[] = {
        {"Layer1", "LAYER1", 0},
        {"", "", 0},
        {"\xC4rger", "\xE4RGER", 0},
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", 0},
        {"abc", "abd", 1},
        {"ab", "abc", 1},
        {"e", "\xE9", 1},
        {"\xD7", "\xF7", 1},
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(key(c.first) == key(c.second), c.sign == 0) << c.first << " / " << c.second;
        EXPECT_EQ(lstrcmpiA(c.first, c.second) == 0, c.sign == 0) << c.first << " / " << c.second;
    }
    const int size = LCMapStringA(GetThreadLocale(), flags, "Layer", -1, nullptr, 0);
    ASSERT_GT(size, 1);
    std::string small(static_cast<size_t>(size - 1), 'x');
    EXPECT_EQ(LCMapStringA(GetThreadLocale(), flags, "Layer", -1, &small[0], size - 1), 0);
}

struct FormatCase {
    const char* expected;
    std::function<int(char*)> format;
};

TEST(Text, WsprintfFormatsWhatThePlugInWrites) {
    const FormatCase cases[] = {
        {"monitor.monitor", [](char* b) { return wsprintfA(b, "%s.%s", "monitor", "monitor"); }},
        {"layer1", [](char* b) { return wsprintfA(b, "layer%d", 1); }},
        {"layer12", [](char* b) { return wsprintfA(b, "layer%d", 12); }},
        {"-1", [](char* b) { return wsprintfA(b, "%d", -1); }},
        {"-2147483648", [](char* b) { return wsprintfA(b, "%d", INT32_MIN); }},
        {"0", [](char* b) { return wsprintfA(b, "%d", 0); }},
        {"Title : Old -> New\r\n", [](char* b) { return wsprintfA(b, "Title : %s -> %s\r\n", "Old", "New"); }},
        {"Title :  -> \r\n", [](char* b) { return wsprintfA(b, "Title : %s -> %s\r\n", "", ""); }},
        {"Number of Layers : 8 -> -3\r\n",
         [](char* b) { return wsprintfA(b, "Number of Layers : %d -> %d\r\n", 8, -3); }},
        {"4000000000 beef q 100%", [](char* b) { return wsprintfA(b, "%u %x %c 100%%", 4000000000u, 0xbeef, 'q'); }},
    };
    for (const FormatCase& c : cases) {
        char buffer[kWsprintfLimit];
        memset(buffer, kSentinel, sizeof buffer);
        EXPECT_EQ(c.format(buffer), static_cast<int>(strlen(c.expected)));
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST(Text, WsprintfWritesAtMost1024Bytes) {
    std::string text(kLongTextLength, 'a');
    std::vector<char> buffer(2 * kWsprintfLimit, kSentinel);
    // Windows documents the characters stored (1023) as the result; Wine answers 1024, so only
    // the bytes are checked.
    wsprintfA(buffer.data(), "%s", text.c_str());
    EXPECT_EQ(std::string(buffer.data()), text.substr(0, kWsprintfLimit - 1));
    for (size_t i = kWsprintfLimit; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], kSentinel) << i;

    std::string fits(kWsprintfLimit - 2, 'b');
    EXPECT_EQ(wsprintfA(buffer.data(), "%s", fits.c_str()), static_cast<int>(fits.size()));
    EXPECT_EQ(std::string(buffer.data()), fits);
}

}  // namespace

/*
 * Pins down the helpers that turn the text of an INI value into list items, integers, rectangles
 * and caller-owned character buffers. The two parsers are judged on result and output together,
 * since a rejected text must leave the output argument alone. Copying is checked against a buffer
 * filled with 'z', so a write beyond the stated size shows up. The list reader is called in the
 * order its callers need: first without buffers to learn count and item size, then with storage of
 * that size.
 */
#include "hostkit/ini/config_values.h"

#include <gtest/gtest.h>
#include <string.h>

#include <vector>

using hostkit::ini::CopyToBuffer;
using hostkit::ini::ParseInt;
using hostkit::ini::ParseRect;
using hostkit::ini::ReadListInTwoPasses;
using hostkit::ini::SplitList;

namespace {

struct ListCase {
    const char* value;
    std::vector<std::string> items;
};

// Quotes hide commas and stay part of the item; an unclosed quote hides them up to the end of the
// value. An empty item counts at the front or in the middle but not after a last comma, so ",Red"
// gives two items and "Red," gives one. Blanks next to a comma are kept.
TEST(ConfigValues, SplitsListsAtCommasOutsideQuotes) {
    const ListCase cases[] = {
        {"", {}},
        {"Red", {"Red"}},
        {"Red,Blue", {"Red", "Blue"}},
        {"Red,,Blue", {"Red", "", "Blue"}},
        {",Red", {"", "Red"}},
        {"Red,", {"Red"}},
        {"Red, Blue", {"Red", " Blue"}},
        {"\"Red,Blue\",Green", {"\"Red,Blue\"", "Green"}},
        {"\"open,quote,Green", {"\"open,quote,Green"}},
        {"a\"b,c\"d,e", {"a\"b,c\"d", "e"}},
    };
    for (const ListCase& c : cases) EXPECT_EQ(hostkit::ini::SplitList(c.value), c.items) << "value: " << c.value;
}

TEST(ConfigValues, ParsesIntegersStrictly) {
    struct Case {
        const char* text;
        bool valid;
        int32_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {" -7 ", true, -7},
        {"+5", true, 5},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"12abc", false, 0},
        {"abc", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"-", false, 0},
        {"--1", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects 12345, so finding it afterwards proves that a rejected text wrote
        // nothing.
        int32_t value = 12345;
        EXPECT_EQ(hostkit::ini::ParseInt(c.text, &value), c.valid) << "text: '" << c.text << "'";
        EXPECT_EQ(value, c.valid ? c.value : 12345) << "text: '" << c.text << "'";
    }
}

TEST(ConfigValues, ParsesRectanglesAsFourIntegers) {
    RECT rect = {1, 2, 3, 4};
    ASSERT_TRUE(hostkit::ini::ParseRect("10, 20,110 ,220", &rect));
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right, 110);
    EXPECT_EQ(rect.bottom, 220);
    ASSERT_TRUE(hostkit::ini::ParseRect("-5,-6,-1,0", &rect));
    EXPECT_EQ(rect.left, -5);
    EXPECT_EQ(rect.bottom, 0);
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,x,4", "1,,3,4", "1 2 3 4"}) {
        RECT untouched = {7, 8, 9, 10};
        EXPECT_FALSE(hostkit::ini::ParseRect(bad, &untouched)) << bad;
        EXPECT_EQ(untouched.left, 7) << bad;
        EXPECT_EQ(untouched.bottom, 10) << bad;
    }
}

TEST(ConfigValues, CopiesIntoBuffersWithinTheirSize) {
    char buffer[8];
    memset(buffer, 'z', sizeof buffer);
    hostkit::ini::CopyToBuffer("abc", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "abc");
    // A size of 5 holds four characters and the closing NUL, so buffer[5] is the first byte out of
    // bounds.
    hostkit::ini::CopyToBuffer("abcdefghij", buffer, 5);
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_EQ(buffer[5], 'z');  // nothing written past the size
    memset(buffer, 'z', sizeof buffer);
    // With size 0 there is no room even for the NUL, so the first byte must survive.
    hostkit::ini::CopyToBuffer("abc", buffer, 0);
    EXPECT_EQ(buffer[0], 'z');
}

TEST(ConfigValues, ReadsListsInTwoPasses) {
    const std::vector<std::string> items = {"Track", "\"Platforms,North\"", ""};
    int32_t count = 0;
    int32_t itemSize = 0;
    hostkit::ini::ReadListInTwoPasses(items, nullptr, &count, &itemSize);
    EXPECT_EQ(count, 3);
    // The size is that of the longest item plus its NUL: 17 characters with both quotes, so 18.
    EXPECT_EQ(itemSize, static_cast<int32_t>(strlen("\"Platforms,North\"")) + 1);

    std::vector<std::vector<char>> storage(static_cast<size_t>(count), std::vector<char>(itemSize, 'z'));
    std::vector<char*> buffers;
    for (auto& buffer : storage) buffers.push_back(buffer.data());
    hostkit::ini::ReadListInTwoPasses(items, buffers.data(), &count, &itemSize);
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(buffers[0], "Track");
    EXPECT_STREQ(buffers[1], "\"Platforms,North\"");
    EXPECT_STREQ(buffers[2], "");

    // A caller with room for fewer items gets that many, and the count says so.
    int32_t fewer = 1;
    // The count is read as the room available before it is written as the number of items filled.
    hostkit::ini::ReadListInTwoPasses(items, buffers.data(), &fewer, &itemSize);
    EXPECT_EQ(fewer, 1);
}

TEST(ConfigValues, AnEmptyListHasNoItemsAndRoomForANul) {
    int32_t count = -1;
    int32_t itemSize = -1;
    hostkit::ini::ReadListInTwoPasses({}, nullptr, &count, &itemSize);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(itemSize, 1);
}

}  // namespace

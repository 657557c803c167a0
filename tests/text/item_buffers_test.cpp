// The second-pass buffers of a two-pass list read: how many, how large, how they end.
#include "text/item_buffers.h"

#include <gtest/gtest.h>
#include <string.h>

namespace {

struct SizeCase {
    int32_t count;
    int32_t itemSize;
    int32_t minimumSize;
    int32_t expectedCount;
    int32_t expectedSize;
};

TEST(ItemBuffersTest, GivesCountZeroedBuffersOfAtLeastTheMinimumSize) {
    const SizeCase cases[] = {
        {3, 8, 1, 3, 8}, {2, 0, 1, 2, 1}, {2, -5, 1, 2, 1}, {1, 3, 16, 1, 16}, {0, 8, 1, 0, 8}, {-4, 8, 1, 0, 8},
    };
    for (ItemBuffers::Layout layout : {ItemBuffers::Layout::kSeparate, ItemBuffers::Layout::kOneBlock}) {
        for (const SizeCase& c : cases) {
            ItemBuffers buffers(c.count, c.itemSize, c.minimumSize, layout);
            ASSERT_NE(buffers.Items(), nullptr) << c.count << " x " << c.itemSize;
            EXPECT_EQ(buffers.Count(), c.expectedCount) << c.count;
            for (int32_t i = 0; i < buffers.Count(); ++i) {
                for (int32_t b = 0; b < c.expectedSize; ++b) EXPECT_EQ(buffers.Items()[i][b], 0) << i << ":" << b;
                // The whole size is writable: the address sanitizer and valgrind see a short buffer.
                memset(buffers.Items()[i], 'a' + i, static_cast<size_t>(c.expectedSize));
            }
            // No buffer overlaps another: each still holds what was written into it.
            for (int32_t i = 0; i < buffers.Count(); ++i) {
                for (int32_t b = 0; b < c.expectedSize; ++b) EXPECT_EQ(buffers.Items()[i][b], 'a' + i) << i << ":" << b;
            }
        }
    }
}

// A refilled block gives what a new one of that count and size gives, larger or smaller lists
// alike: every buffer zeroed again after the last list wrote all of it, one after another.
TEST(ItemBuffersTest, ARefilledBlockIsANewBlockOfTheNewSize) {
    const SizeCase cases[] = {
        {4, 8, 2, 4, 8}, {2, 3, 2, 2, 3}, {6, 12, 2, 6, 12}, {0, 5, 2, 0, 5}, {-1, 5, 2, 0, 5}, {3, 0, 2, 3, 2},
    };
    // The minimum size is the block's own: 2 for every case.
    ItemBuffers buffers(4, 8, 2, ItemBuffers::Layout::kOneBlock);
    int32_t lastSize = 8;
    for (const SizeCase& c : cases) {
        for (int32_t i = 0; i < buffers.Count(); ++i) memset(buffers.Items()[i], 'x', static_cast<size_t>(lastSize));
        buffers.Refill(c.count, c.itemSize);
        ASSERT_NE(buffers.Items(), nullptr) << c.count << " x " << c.itemSize;
        ASSERT_EQ(buffers.Count(), c.expectedCount) << c.count;
        for (int32_t i = 0; i < buffers.Count(); ++i) {
            for (int32_t b = 0; b < c.expectedSize; ++b) EXPECT_EQ(buffers.Items()[i][b], 0) << i << ":" << b;
            EXPECT_EQ(buffers.Items()[i], buffers.Items()[0] + static_cast<ptrdiff_t>(i) * c.expectedSize) << i;
        }
        lastSize = c.expectedSize;
    }
}

TEST(ItemBuffersTest, AnItemEndsAtItsLastByteWhateverWasWritten) {
    ItemBuffers buffers(2, 4, 1);
    memcpy(buffers.Items()[0], "abcd", 4);
    memcpy(buffers.Items()[1], "z\0yy", 4);
    EXPECT_STREQ(buffers.Item(0), "abc");
    EXPECT_STREQ(buffers.Item(1), "z");
}

TEST(ItemBuffersTest, ReleaseHandsTheBuffersOver) {
    ItemBuffers buffers(2, 6, 1);
    char** items = buffers.Items();
    strcpy(items[1], "kept");
    EXPECT_EQ(buffers.Release(), items);
    EXPECT_EQ(buffers.Items(), nullptr);
    EXPECT_STREQ(items[1], "kept");
    FreeItems(items, 2);
}

// A count and size whose product no allocation can hold give no buffers, rather than a block
// too small for what the host then writes.
TEST(ItemBuffersTest, OneBlockTooLargeForMemoryGivesNoBuffers) {
    if (sizeof(size_t) > 4) GTEST_SKIP() << "a 64-bit size_t holds every product of two int32 values";
    // 65536 x 65536 bytes is 2^32, one more than a 32-bit size_t holds.
    ItemBuffers buffers(0x10000, 0x10000, 1, ItemBuffers::Layout::kOneBlock);
    EXPECT_EQ(buffers.Items(), nullptr);
}

// A refill too large for memory gives no buffers, and the next one works again.
TEST(ItemBuffersTest, ARefillTooLargeForMemoryGivesNoBuffersUntilTheNext) {
    if (sizeof(size_t) > 4) GTEST_SKIP() << "a 64-bit size_t holds every product of two int32 values";
    ItemBuffers buffers(2, 6, 1, ItemBuffers::Layout::kOneBlock);
    // 65536 x 65536 bytes is 2^32, one more than a 32-bit size_t holds.
    buffers.Refill(0x10000, 0x10000);
    EXPECT_EQ(buffers.Items(), nullptr);
    buffers.Refill(3, 4);
    ASSERT_NE(buffers.Items(), nullptr);
    EXPECT_EQ(buffers.Count(), 3);
    EXPECT_STREQ(buffers.Item(2), "");
}

// Items a reader copies all at once end as Item ends each.
TEST(ItemBuffersTest, EndedItemsEndEachItemAtItsLastByte) {
    ItemBuffers buffers(3, 4, 1, ItemBuffers::Layout::kOneBlock);
    for (int32_t i = 0; i < 3; ++i) memcpy(buffers.Items()[i], "wxyz", 4);
    const char* const* items = buffers.EndedItems(2);
    EXPECT_STREQ(items[0], "wxy");
    EXPECT_STREQ(items[1], "wxy");
    // Past the count asked for, nothing is ended.
    EXPECT_EQ(memcmp(buffers.Items()[2], "wxyz", 4), 0);
}

TEST(ItemBuffersTest, BuffersInOneBlockAreNotHandedOut) {
    ItemBuffers buffers(2, 6, 1, ItemBuffers::Layout::kOneBlock);
    char** items = buffers.Items();
    EXPECT_EQ(buffers.Release(), nullptr);
    EXPECT_EQ(buffers.Items(), items);
}

}  // namespace

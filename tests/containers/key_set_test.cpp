#include "containers/key_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "text/name_key.h"

namespace {

// The numbers the set must hold, and their neighbours and the far ends, which it must not
// unless they were added too.
void ExpectHoldsExactly(const KeySet& set, const std::set<uint32_t>& added, const std::string& what) {
    std::set<uint32_t> asked = {kNoKeyId, 1, 31, 32, 33, 0x7FFFFFFFu, 0xFFFFFFFFu};
    for (uint32_t id : added) {
        for (uint32_t near : {id - 33, id - 32, id - 1, id, id + 1, id + 32, id + 33}) asked.insert(near);
    }
    const KeySetView view = set.View();
    ASSERT_NE(view.words, nullptr) << what;
    for (uint32_t id : asked) EXPECT_EQ(KeySetHolds(view, id), added.count(id) == 1) << what << ": " << id;
}

struct Sequence {
    const char* what;
    std::vector<uint32_t> ids;
    // What Reserve announced first, or 0.
    size_t reserved;
    // The form the set ends in.
    bool bitmap;
};

std::vector<uint32_t> Numbers(uint32_t first, int32_t count, int32_t step) {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < count; ++i)
        ids.push_back(static_cast<uint32_t>(static_cast<int64_t>(first) + int64_t{i} * step));
    return ids;
}

std::vector<uint32_t> RandomIds(uint32_t seed, int32_t count, uint32_t below) {
    std::mt19937 random(seed);
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < count; ++i) ids.push_back(1 + random() % (below - 1));
    return ids;
}

std::vector<uint32_t> Joined(std::vector<uint32_t> first, const std::vector<uint32_t>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each sequence is added one number at a time; after every 37th new number, and at the end, the
// set holds exactly those added so far, whatever its form.
TEST(KeySet, HoldsExactlyTheNumbersAddedInEitherForm) {
    const Sequence sequences[] = {
        {"a scene of the 256 layers, announced", Numbers(1, 256, 1), 256, true},
        {"a scene of the 256 layers, one at a time", Numbers(1, 256, 1), 0, true},
        {"numbers falling, far from 0", Numbers(90000, 256, -1), 256, true},
        {"every other number", Numbers(7, 200, 2), 0, true},
        {"each name listed twice", Joined(Numbers(1, 100, 1), Numbers(1, 100, 1)), 200, true},
        {"numbers far apart", Numbers(5, 256, 4099), 256, false},
        {"random numbers below 2^20, repeated", Joined(RandomIds(11, 200, 1u << 20), RandomIds(11, 56, 1u << 20)), 0,
         false},
        {"close numbers, then one far away", Joined(Numbers(1, 64, 1), {1u << 19}), 0, false},
        {"a far number first, then close ones", Joined({1u << 19}, Numbers(1, 64, 1)), 0, false},
        {"numbers at the top of the range", Numbers(0xFFFFFFFFu - 40, 40, 1), 0, true},
    };
    for (const Sequence& sequence : sequences) {
        KeySlotPool pool;
        KeySet set(pool);
        if (sequence.reserved > 0) set.Reserve(sequence.reserved);
        std::set<uint32_t> added;
        for (uint32_t id : sequence.ids) {
            ASSERT_TRUE(set.Add(id)) << sequence.what << ": " << id;
            added.insert(id);
            if (added.size() % 37 == 1) ExpectHoldsExactly(set, added, sequence.what);
        }
        ExpectHoldsExactly(set, added, sequence.what);
        EXPECT_EQ(set.View().bitmap, sequence.bitmap) << sequence.what;
    }
}

// The bitmap of a scene of the 256 layers takes 9 words, where its hash table would take 512.
TEST(KeySet, ABitmapIsNeverLargerThanTheHashTableOfItsNumbers) {
    KeySlotPool pool;
    KeySet dense(pool);
    dense.Reserve(256);
    for (uint32_t id : Numbers(1, 256, 1)) ASSERT_TRUE(dense.Add(id));
    EXPECT_TRUE(dense.View().bitmap);
    EXPECT_LE(uint32_t{1} << dense.View().bits, 16u);

    // Four numbers 1000 apart would need a bitmap of 128 words; their hash table has 8 slots.
    KeySet sparse(pool);
    for (uint32_t id : {1u, 1001u, 2001u, 3001u}) ASSERT_TRUE(sparse.Add(id));
    EXPECT_FALSE(sparse.View().bitmap);
    EXPECT_EQ(sparse.View().bits, 3u);
}

TEST(KeySet, ClearForgetsEveryNumberAndStartsABitmapAgain) {
    KeySlotPool pool;
    KeySet set(pool);
    for (uint32_t id : Numbers(5, 50, 4099)) ASSERT_TRUE(set.Add(id));
    ASSERT_FALSE(set.View().bitmap);
    set.Clear();
    ExpectHoldsExactly(set, {}, "cleared");
    for (uint32_t id : {3u, 4u}) ASSERT_TRUE(set.Add(id));
    ExpectHoldsExactly(set, {3, 4}, "refilled");
    EXPECT_TRUE(set.View().bitmap);
}

// A set that needs a table larger than the pool makes refuses the number and keeps the rest.
TEST(KeySet, ANumberThatFindsNoTableIsRefusedAndTheSetKeptAsItWas) {
    KeySlotPool pool;
    KeySet set(pool);
    set.Reserve(size_t{1} << KeySlotPool::kMaxBits);
    ASSERT_TRUE(set.Add(1));
    ASSERT_TRUE(set.Add(2));
    EXPECT_FALSE(set.Add(1u << 30));
    ExpectHoldsExactly(set, {1, 2}, "after the refusal");
}

// What keeps a walk over thousands of scenes within a few pages: tables taken one after another
// lie side by side, and a table given back is the next one taken.
TEST(KeySlotPool, TablesTakenInARowLieSideBySide) {
    KeySlotPool pool;
    uint32_t* first = pool.Take(3, 0);
    uint32_t* second = pool.Take(3, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first + 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(second[i], 0u);
    pool.Give(first, 3);
    EXPECT_EQ(pool.Take(3, kNoKeyId), first);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(first[i], kNoKeyId) << "a table comes back filled anew";
    EXPECT_EQ(pool.Take(KeySlotPool::kMaxBits + 1, 0), nullptr);
}

}  // namespace

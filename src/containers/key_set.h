// A set of key numbers (those of a NameKeyCache) with its tables from a KeySlotPool, in one of
// two forms. While the numbers lie close together it is a bitmap over the range they span: a
// scene whose names are the monitor's layers, numbered one after another, takes a few words, and
// a probe reads one of them. When a bitmap would grow larger than a hash table of the same
// numbers, the set becomes that hash table (open addressing, at most half full) and stays one
// until Clear.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "containers/key_slot_pool.h"

// What a probe reads of a set: the table, its 2^bits words, and its form. A bitmap's bit i of
// word w stands for number base + 32 w + i; a hash table's words are numbers or kNoKeyId.
struct KeySetView {
    const uint32_t* words = nullptr;
    uint32_t base = 0;
    uint16_t bits = 0;
    bool bitmap = true;
};

// Whether a hash table's view holds `id`.
bool HashTableHolds(const KeySetView& set, uint32_t id);

// Whether the set seen through `set` holds `id`; `set.words` must not be null.
inline bool KeySetHolds(const KeySetView& set, uint32_t id) {
    if (!set.bitmap) return HashTableHolds(set, id);
    // A number below the base wraps round to an offset past the end.
    const uint32_t offset = id - set.base;
    return (offset >> 5) < (uint32_t{1} << set.bits) && ((set.words[offset >> 5] >> (offset & 31)) & 1u) != 0;
}

class KeySet {
public:
    explicit KeySet(KeySlotPool& pool) : pool_(pool) {}
    ~KeySet() { Clear(); }
    KeySet(const KeySet&) = delete;
    KeySet& operator=(const KeySet&) = delete;

    // Expects `count` more numbers: a hash table grows for them now, and a bitmap may span as
    // many words as their hash table would take. A failure only costs later growth.
    void Reserve(size_t count);
    // Adds a number other than kNoKeyId; false when memory runs out, which leaves the set as it
    // was. Inline for a number inside the bitmap's span, which a loaded scene's names mostly are.
    bool Add(uint32_t id) {
        if (hashed_ || table_ == nullptr || ((id - base_) >> 5) >= (uint32_t{1} << bits_)) return AddOutside(id);
        const uint32_t offset = id - base_;
        const uint32_t bit = uint32_t{1} << (offset & 31);
        if ((table_[offset >> 5] & bit) == 0) ++size_;
        table_[offset >> 5] |= bit;
        return true;
    }
    // Forgets every number and gives the table back; the next numbers start a bitmap again.
    void Clear();
    // Valid until the set next changes.
    KeySetView View() const;

private:
    // The bits of a hash table for `count` numbers: at least twice as many slots, and at least
    // the smallest table.
    static unsigned HashBits(size_t count);
    // Add for a hash table, no table yet, or a number outside the bitmap's span.
    bool AddOutside(uint32_t id) { return hashed_ ? AddToHash(id) : GrowBitmap(id); }
    // Makes the bitmap span `id` (or a hash table of the numbers, when that is smaller) and adds it.
    bool GrowBitmap(uint32_t id);
    bool AddToHash(uint32_t id);
    // Moves the numbers into a hash table of 2^bits slots (from a bitmap or a smaller table).
    bool Rehash(unsigned bits);
    // Puts the number into the hash table; true when it was not there yet.
    bool Place(uint32_t id);

    KeySlotPool& pool_;
    // Null until the first number.
    uint32_t* table_ = nullptr;
    unsigned bits_ = 0;
    uint32_t base_ = 0;
    bool hashed_ = false;
    // How many numbers the set holds, and how many it expects (Reserve).
    size_t size_ = 0;
    size_t expected_ = 0;
};

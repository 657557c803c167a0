#include "containers/key_set.h"

#include <string.h>

#include "text/name_key.h"

namespace {

// A table starts at 2^3 words: a bitmap of 256 numbers, or a hash table of 4.
const unsigned kSmallestBits = 3;

// Where a key number starts its probe in a hash table of 2^bits slots. Numbers are given one
// after another, and a host asks a scene for its layers in order, so consecutive numbers take
// consecutive slots: the probes of a whole scene then walk its table from start to end, which
// the processor reads ahead. The part of the number above the table's bits moves the run, so
// that numbers a multiple of the table's size apart do not pile up in one place.
size_t SlotOf(uint32_t id, unsigned bits) {
    const uint32_t high = bits < 32 ? id >> bits : 0;
    return static_cast<size_t>(id + ((high * 0x9E3779B1u) >> 7)) & ((size_t{1} << bits) - 1);
}

size_t Larger(size_t first, size_t second) { return first > second ? first : second; }

}  // namespace

bool HashTableHolds(const KeySetView& set, uint32_t id) {
    const size_t mask = (size_t{1} << set.bits) - 1;
    for (size_t slot = SlotOf(id, set.bits); set.words[slot] != kNoKeyId; slot = (slot + 1) & mask) {
        if (set.words[slot] == id) return true;
    }
    return false;
}

unsigned KeySet::HashBits(size_t count) {
    unsigned bits = kSmallestBits;
    while ((size_t{1} << bits) < 2 * count) ++bits;
    return bits;
}

void KeySet::Reserve(size_t count) {
    expected_ = size_ + count;
    if (hashed_ && HashBits(expected_) > bits_) Rehash(HashBits(expected_));
}

bool KeySet::GrowBitmap(uint32_t id) {
    // A new bitmap, twice as large at each step, until it spans `id`: upwards from the old
    // base, or downwards from the old end, so that numbers added in either order grow it as
    // seldom. Its base stays a multiple of 32, so that the old words move whole.
    const uint64_t word = id & ~uint32_t{31};
    unsigned bits = kSmallestBits;
    uint64_t start = word;
    if (table_ != nullptr && id > base_) {
        start = base_;
        for (bits = bits_; start + (uint64_t{32} << bits) <= id;) ++bits;
    } else if (table_ != nullptr) {
        const uint64_t end = base_ + (uint64_t{32} << bits_);
        for (bits = bits_; (uint64_t{32} << bits) < end - word;) ++bits;
        start = end > (uint64_t{32} << bits) ? end - (uint64_t{32} << bits) : 0;
    }
    const unsigned hashBits = HashBits(Larger(expected_, size_ + 1));
    if (bits > hashBits) return Rehash(hashBits) && AddToHash(id);
    uint32_t* grown = pool_.Take(bits, 0);
    if (grown == nullptr) return false;
    if (table_ != nullptr) {
        memcpy(grown + (base_ - start) / 32, table_, sizeof(uint32_t) << bits_);
        pool_.Give(table_, bits_);
    }
    table_ = grown;
    bits_ = bits;
    base_ = static_cast<uint32_t>(start);
    const uint32_t offset = id - base_;
    table_[offset >> 5] |= uint32_t{1} << (offset & 31);
    ++size_;
    return true;
}

bool KeySet::AddToHash(uint32_t id) {
    if (2 * (size_ + 1) > (size_t{1} << bits_) && !Rehash(HashBits(Larger(expected_, size_ + 1)))) return false;
    if (Place(id)) ++size_;
    return true;
}

bool KeySet::Rehash(unsigned bits) {
    uint32_t* grown = pool_.Take(bits, kNoKeyId);
    if (grown == nullptr) return false;
    uint32_t* old = table_;
    const unsigned oldBits = bits_;
    const uint32_t oldBase = base_;
    const bool wasHashed = hashed_;
    table_ = grown;
    bits_ = bits;
    base_ = 0;
    hashed_ = true;
    if (old != nullptr) {
        for (size_t i = 0; i < (size_t{1} << oldBits); ++i) {
            if (wasHashed) {
                if (old[i] != kNoKeyId) Place(old[i]);
                continue;
            }
            for (uint32_t bit = 0; bit < 32; ++bit) {
                if ((old[i] >> bit) & 1u) Place(oldBase + static_cast<uint32_t>(32 * i) + bit);
            }
        }
        pool_.Give(old, oldBits);
    }
    return true;
}

bool KeySet::Place(uint32_t id) {
    const size_t mask = (size_t{1} << bits_) - 1;
    size_t slot = SlotOf(id, bits_);
    for (; table_[slot] != kNoKeyId; slot = (slot + 1) & mask) {
        if (table_[slot] == id) return false;
    }
    table_[slot] = id;
    return true;
}

void KeySet::Clear() {
    pool_.Give(table_, bits_);
    table_ = nullptr;
    bits_ = 0;
    base_ = 0;
    hashed_ = false;
    size_ = 0;
    expected_ = 0;
}

// A set without a table reads as an empty bitmap of one word.
KeySetView KeySet::View() const {
    static const uint32_t kEmptyWord[1] = {0};
    KeySetView view;
    if (table_ == nullptr) {
        view.words = kEmptyWord;
        return view;
    }
    view.words = table_;
    view.base = base_;
    view.bits = static_cast<uint16_t>(bits_);
    view.bitmap = !hashed_;
    return view;
}

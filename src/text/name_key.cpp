#include "text/name_key.h"

#include <stdint.h>
#include <string.h>
#include <windows.h>

#include <new>
#include <utility>

namespace {

const DWORD kSortKeyFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
// A name is measured up to its NUL.
const int kWholeText = -1;
// Names a NameKeyCache holds: room for the distinct names of a large configuration. Its table,
// a power of two in size, starts small.
const size_t kCachedNames = 4096;
const size_t kFirstSlots = 64;
// What NameKeyCache::Find gives when memory ran out.
const size_t kNoEntry = SIZE_MAX;

// Moves the entries that `used` says are in use from `from` into `to`, a table of a power of
// two in size, by their hashes, each to the first free slot from its own.
template <typename Entry, typename Used>
void MoveEntries(std::vector<Entry>& from, std::vector<Entry>* to, Used used) {
    const size_t mask = to->size() - 1;
    for (Entry& entry : from) {
        if (!used(entry)) continue;
        size_t slot = entry.hash & mask;
        while (used((*to)[slot])) slot = (slot + 1) & mask;
        (*to)[slot] = std::move(entry);
    }
}

}  // namespace

// Four bytes at a time, each step a multiply and a shift (as MurmurHash3's finaliser mixes): the
// cache hashes every name a configuration lists, most of them a few words long.
uint32_t HashKeyBytes(const char* bytes, size_t length) {
    uint32_t hash = 0x9E3779B9u ^ static_cast<uint32_t>(length);
    size_t at = 0;
    for (; at + 4 <= length; at += 4) {
        uint32_t word;
        memcpy(&word, bytes + at, sizeof word);
        hash = (hash ^ word) * 0x85EBCA6Bu;
        hash ^= hash >> 15;
    }
    uint32_t tail = 0;
    for (; at < length; ++at) tail = (tail << 8) | static_cast<unsigned char>(bytes[at]);
    hash = (hash ^ tail) * 0xC2B2AE35u;
    return hash ^ (hash >> 16);
}

NameKey MakeNameKey(const char* name) {
    NameKey key;
    const LCID locale = GetThreadLocale();
    const int size = LCMapStringA(locale, kSortKeyFlags, name, kWholeText, nullptr, 0);
    if (size <= 0) return key;
    try {
        key.bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return key;
    }
    const int written = LCMapStringA(locale, kSortKeyFlags, name, kWholeText, &key.bytes[0], size);
    if (written <= 0) {
        key.bytes.clear();
        return key;
    }
    // The key's own NUL ends it.
    key.bytes.resize(static_cast<size_t>(written - 1));
    key.hash = HashKeyBytes(key.bytes.data(), key.bytes.size());
    key.valid = true;
    return key;
}

void CopyNameKey(const NameKey& from, NameKey* to) {
    try {
        *to = from;
    } catch (const std::bad_alloc&) {
        to->bytes.clear();
        to->valid = false;
    }
}

const NameKey& NameKeyCache::KeyOf(const char* name) { return KeyOf(name, strlen(name)); }

const NameKey& NameKeyCache::KeyOf(const char* name, size_t length) {
    const size_t entry = Find(name, length);
    return entry == kNoEntry ? uncached_ : entries_[entry].key;
}

uint32_t NameKeyCache::NumberFound(const char* name, size_t length) {
    const size_t entry = Find(name, length);
    if (entry != kNoEntry) return known_[entry].number;
    return uncached_.valid ? uncached_.id : kNoKeyId;
}

size_t NameKeyCache::Find(const char* name, size_t length) {
    if (next_ < known_.size() && Holds(next_, name, length)) return next_++;
    const uint32_t hash = HashKeyBytes(name, length);
    try {
        if (slots_.empty()) slots_.resize(kFirstSlots);
        size_t slot = Probe(name, length, hash);
        if (slots_[slot].entry == 0) {
            // At most half full: a configuration of more distinct names than the cache holds
            // starts it afresh, a smaller one doubles it.
            if (2 * (entries_.size() + 1) > slots_.size()) {
                if (slots_.size() >= 2 * kCachedNames) {
                    for (Slot& free : slots_) free = Slot();
                    entries_.clear();
                    known_.clear();
                } else {
                    Rehash(2 * slots_.size());
                }
                slot = Probe(name, length, hash);
            }
            const size_t added = Add(name, length, hash, slot);
            next_ = added + 1;
            return added;
        }
        next_ = slots_[slot].entry;
        return next_ - 1;
    } catch (const std::bad_alloc&) {
        uncached_ = MakeNameKey(name);
        return kNoEntry;
    }
}

bool NameKeyCache::Holds(size_t index, const char* name, size_t length) const {
    const Known& known = known_[index];
    if (length <= kShortName) return known.length == length && SameBytes(known.bytes, name, length);
    const std::string& held = entries_[index].name;
    return known.length > kShortName && held.size() == length && SameBytes(held.data(), name, length);
}

size_t NameKeyCache::Probe(const char* name, size_t length, uint32_t hash) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = hash & mask;
    for (; slots_[slot].entry != 0; slot = (slot + 1) & mask) {
        if (slots_[slot].hash == hash && Holds(slots_[slot].entry - 1, name, length)) break;
    }
    return slot;
}

size_t NameKeyCache::Add(const char* name, size_t length, uint32_t hash, size_t slot) {
    Entry entry;
    entry.name.assign(name, length);
    entry.key = MakeNameKey(name);
    if (entry.key.valid) entry.key.id = IdOf(entry.key);
    Known known;
    known.number = entry.key.valid ? entry.key.id : kNoKeyId;
    known.length = static_cast<uint8_t>(length <= kShortName ? length : kShortName + 1);
    if (length <= kShortName) memcpy(known.bytes, name, length);
    entries_.push_back(std::move(entry));
    try {
        known_.push_back(known);
    } catch (const std::bad_alloc&) {
        // The two lists stay alike.
        entries_.pop_back();
        throw;
    }
    slots_[slot] = Slot{hash, static_cast<uint32_t>(entries_.size())};
    return entries_.size() - 1;
}

void NameKeyCache::Rehash(size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    MoveEntries(old, &slots_, [](const Slot& entry) { return entry.entry != 0; });
}

uint32_t NameKeyCache::IdOf(const NameKey& key) {
    const bool full = 2 * (static_cast<size_t>(lastId_) + 1) > numbers_.size();
    if (full && lastId_ < numberedKeys_) {
        std::vector<Numbered> old(numbers_.empty() ? kFirstSlots : 2 * numbers_.size());
        old.swap(numbers_);
        MoveEntries(old, &numbers_, [](const Numbered& entry) { return entry.id != kNoKeyId; });
    }
    const size_t mask = numbers_.size() - 1;
    size_t slot = key.hash & mask;
    for (; numbers_[slot].id != kNoKeyId; slot = (slot + 1) & mask) {
        const Numbered& entry = numbers_[slot];
        if (entry.hash == key.hash && entry.bytes == key.bytes) return entry.id;
    }
    // Past the last number the table stopped growing; it still has free slots, as the probe found.
    if (lastId_ >= numberedKeys_) return kNoKeyId;
    Numbered& entry = numbers_[slot];
    entry.bytes = key.bytes;
    entry.hash = key.hash;
    entry.id = ++lastId_;
    return entry.id;
}

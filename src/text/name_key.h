// Keys of layer names: two names have equal keys exactly when lstrcmpiA finds them equal, so
// that a name can be looked up by the hash of its key instead of being compared with every name.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "text/same_bytes.h"

// No number: the key was not made by a NameKeyCache, or the cache has numbered all it can.
const uint32_t kNoKeyId = 0;

struct NameKey {
    // The sort key that lstrcmpiA's locale gives when case is ignored, without its final NUL.
    std::string bytes;
    uint32_t hash = 0;
    // False when the key could not be made (no memory, or the locale refused the text): such a
    // name can only be compared with lstrcmpiA.
    bool valid = false;
    // The number the NameKeyCache that made the key gives its bytes: equal numbers of one cache
    // mean equal keys, for as long as the cache lives, so a table may hold numbers, not bytes.
    uint32_t id = kNoKeyId;
};

// The key of `name` (LCMapStringA with LCMAP_SORTKEY | NORM_IGNORECASE in lstrcmpiA's locale).
NameKey MakeNameKey(const char* name);

// Whether two valid keys are equal.
inline bool SameKey(const NameKey& first, const NameKey& second) {
    return first.hash == second.hash && first.bytes == second.bytes;
}

// Copies `from` into `to`; when memory runs out `to` becomes an invalid key, which callers
// answer by comparing names, so that no exception leaves the plug-in.
void CopyNameKey(const NameKey& from, NameKey* to);

// The hash that MakeNameKey gives a key's bytes.
uint32_t HashKeyBytes(const char* bytes, size_t length);

// The keys of the names mapped so far, by the names' exact bytes, so that a name that many
// scenes list is mapped once. Equal bytes always map to equal keys, so a cached key is exact.
// Each distinct key is also numbered (NameKey::id), once for the cache's life: the cache forgets
// names when it holds too many, but never a number.
class NameKeyCache {
public:
    // Distinct keys a cache numbers: far more than any configuration names (each scene holds 256
    // names, and a host's files are megabytes). A key past them has no number, and a table that
    // is given it compares names instead.
    static const uint32_t kNumberedKeys = 1u << 20;

    explicit NameKeyCache(uint32_t numberedKeys = kNumberedKeys) : numberedKeys_(numberedKeys) {}

    // The key of `name`, numbered; the reference stays valid until the next call.
    const NameKey& KeyOf(const char* name);
    // The same, for a name whose length (up to its NUL) the caller has measured.
    const NameKey& KeyOf(const char* name, size_t length);
    // The number of that key when it is valid, otherwise kNoKeyId: what a table of key numbers
    // takes. The name after the last one found is tried first, by its bytes alone: a list that
    // names what an earlier list named, in the same order, is answered without hashing.
    // Inline where the next entry holds the name, in a record's bytes.
    uint32_t NumberOf(const char* name, size_t length) {
        if (next_ < known_.size() && length <= kShortName) {
            const Known& known = known_[next_];
            if (known.length == length && SameBytes(known.bytes, name, length)) {
                ++next_;
                return known.number;
            }
        }
        return NumberFound(name, length);
    }

    // The longest name the cache compares in its compact record (Known).
    static const size_t kShortName = 27;

private:
    struct Numbered {
        std::string bytes;
        uint32_t hash = 0;
        uint32_t id = kNoKeyId;
    };
    // The number of the key's bytes, given it when they are new; kNoKeyId past the last number.
    uint32_t IdOf(const NameKey& key);
    // NumberOf, by the next entry's long name or the table.
    uint32_t NumberFound(const char* name, size_t length);

    // A name mapped so far, with its key.
    struct Entry {
        std::string name;
        NameKey key;
    };
    // What a lookup reads of an entry, 32 bytes: the key's number as NumberOf gives it, and a
    // short name's length and bytes (`length` above kShortName: a longer name, compared in its
    // entry). Side by side in entry order, so that the entries of a list in that order are read
    // one after another.
    struct Known {
        uint32_t number = kNoKeyId;
        uint8_t length = 0;
        char bytes[kShortName] = {};
    };
    // A slot of the table: the hash of a name's bytes and 1 + the index of its entry, or 0 when
    // free.
    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = 0;
    };
    // The index of the entry of `name`, made when the name is new; kNoEntry when memory ran out,
    // with the key in uncached_.
    size_t Find(const char* name, size_t length);
    // Whether entry `index` holds `name`.
    bool Holds(size_t index, const char* name, size_t length) const;
    // The slot that holds `name`, or the free slot where it would go.
    size_t Probe(const char* name, size_t length, uint32_t hash) const;
    // A new entry for `name`, at `slot`, which Probe found free; its index.
    size_t Add(const char* name, size_t length, uint32_t hash, size_t slot);
    void Rehash(size_t size);

    // Open addressing by the hash of the names' bytes, at most half full.
    std::vector<Slot> slots_;
    // The names, in the order they were mapped since the cache last started afresh, and what a
    // lookup reads of each.
    std::vector<Entry> entries_;
    std::vector<Known> known_;
    // The entry after the one the last lookup found.
    size_t next_ = 0;
    NameKey uncached_;
    // Every key numbered so far, by its bytes: open addressing by the key's hash, at most half full.
    std::vector<Numbered> numbers_;
    uint32_t lastId_ = kNoKeyId;
    uint32_t numberedKeys_;
};

// Keys of layer names: two names have equal keys exactly when lstrcmpiA finds them equal, so
// that a name can be looked up by the hash of its key instead of being compared with every name.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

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

private:
    struct Numbered {
        std::string bytes;
        uint32_t hash = 0;
        uint32_t id = kNoKeyId;
    };
    // The number of the key's bytes, given it when they are new; kNoKeyId past the last number.
    uint32_t IdOf(const NameKey& key);

    struct Entry {
        std::string name;
        NameKey key;
        uint32_t hash = 0;
        bool used = false;
    };
    // The slot that holds `name`, or the free slot where it would go.
    size_t Probe(const char* name, size_t length, uint32_t hash) const;
    void Rehash(size_t size);

    // Open addressing by the hash of the names' bytes, at most half full.
    std::vector<Entry> slots_;
    size_t used_ = 0;
    NameKey uncached_;
    // Every key numbered so far, by its bytes: open addressing by the key's hash, at most half full.
    std::vector<Numbered> numbers_;
    uint32_t lastId_ = kNoKeyId;
    uint32_t numberedKeys_;
};

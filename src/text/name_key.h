// Keys of layer names: two names have equal keys exactly when lstrcmpiA finds them equal, so
// that a name can be looked up by the hash of its key instead of being compared with every name.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

struct NameKey {
    // The sort key that lstrcmpiA's locale gives when case is ignored, without its final NUL.
    std::string bytes;
    uint32_t hash = 0;
    // False when the key could not be made (no memory, or the locale refused the text): such a
    // name can only be compared with lstrcmpiA.
    bool valid = false;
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
class NameKeyCache {
public:
    // The key of `name`; the reference stays valid until the next call.
    const NameKey& KeyOf(const char* name);

private:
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
};

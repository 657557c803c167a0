// Keys of layer names: two names have equal keys exactly when lstrcmpiA finds them equal, so
// that a name can be looked up by the hash of its key instead of being compared with every name.
#pragma once

#include <stdint.h>

#include <string>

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

// The hash that MakeNameKey gives a key's bytes.
uint32_t HashKeyBytes(const char* bytes, size_t length);

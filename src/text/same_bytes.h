// Equality of short runs of bytes without a call to memcmp: the key cache compares every name a
// configuration lists with the one it expects (text/name_key.cpp, and inline in name_key.h).
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

// The word of bytes at `at`, which need not be aligned.
template <typename Word>
inline Word WordAt(const char* at) {
    Word word;
    memcpy(&word, at, sizeof word);
    return word;
}

// Whether the first `length` bytes of the two texts are equal. Both hold at least `length`
// bytes; a name of 4 to 16 bytes, as most are, is compared by two loads of each, which overlap
// when it is shorter than their sum.
inline bool SameBytes(const char* first, const char* second, size_t length) {
    if (length > 16) return memcmp(first, second, length) == 0;
    if (length >= 8) {
        return WordAt<uint64_t>(first) == WordAt<uint64_t>(second) &&
               WordAt<uint64_t>(first + length - 8) == WordAt<uint64_t>(second + length - 8);
    }
    if (length >= 4) {
        return WordAt<uint32_t>(first) == WordAt<uint32_t>(second) &&
               WordAt<uint32_t>(first + length - 4) == WordAt<uint32_t>(second + length - 4);
    }
    for (size_t i = 0; i < length; ++i) {
        if (first[i] != second[i]) return false;
    }
    return true;
}

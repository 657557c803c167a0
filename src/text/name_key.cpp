#include "text/name_key.h"

#include <string.h>
#include <windows.h>

#include <new>
#include <utility>

namespace {

const DWORD kSortKeyFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
// A name is measured up to its NUL.
const int kWholeText = -1;
// FNV-1a, 32 bits.
const uint32_t kHashBasis = 2166136261u;
const uint32_t kHashPrime = 16777619u;
// Places in a NameKeyCache, a power of two: room for the distinct names of a configuration.
const size_t kCachedNames = 1024;

}  // namespace

uint32_t HashKeyBytes(const char* bytes, size_t length) {
    uint32_t hash = kHashBasis;
    for (size_t i = 0; i < length; ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * kHashPrime;
    return hash;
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

const NameKey& NameKeyCache::KeyOf(const char* name) {
    const size_t length = strlen(name);
    if (entries_.empty()) {
        try {
            entries_.resize(kCachedNames);
        } catch (const std::bad_alloc&) {
            uncached_ = MakeNameKey(name);
            return uncached_;
        }
    }
    Entry& entry = entries_[HashKeyBytes(name, length) & (kCachedNames - 1)];
    if (entry.key.valid && entry.name.size() == length && memcmp(entry.name.data(), name, length) == 0) {
        return entry.key;
    }
    NameKey key = MakeNameKey(name);
    try {
        entry.name.assign(name, length);
    } catch (const std::bad_alloc&) {
        entry.key.valid = false;
        uncached_ = std::move(key);
        return uncached_;
    }
    entry.key = std::move(key);
    return entry.key;
}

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
// Names a NameKeyCache holds: room for the distinct names of a large configuration.
const size_t kCachedNames = 4096;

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
    try {
        lookup_.assign(name, length);
        auto found = entries_.find(lookup_);
        if (found != entries_.end()) return found->second;
        // A configuration of more distinct names than the cache holds starts it afresh.
        if (entries_.size() >= kCachedNames) entries_.clear();
        return entries_.emplace(lookup_, MakeNameKey(name)).first->second;
    } catch (const std::bad_alloc&) {
        uncached_ = MakeNameKey(name);
        return uncached_;
    }
}

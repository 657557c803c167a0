#include "containers/key_slot_pool.h"

#include <string.h>

namespace {

// The first chunk of a size holds this many tables; each next one twice the last, up to the
// bytes below (or one table, when a table is larger).
const size_t kFirstChunkTables = 4;
const size_t kLargestChunkBytes = 64 * 1024;

}  // namespace

uint32_t* KeySlotPool::Take(unsigned bits, uint32_t fill) {
    if (bits > kMaxBits) return nullptr;
    Size& size = sizes_[bits];
    const size_t slots = size_t{1} << bits;
    uint32_t* table = size.given;
    if (table != nullptr) {
        // Only a table that can hold an address is ever given back (see Give).
        memcpy(&size.given, table, sizeof size.given);
    } else {
        const bool newChunk = !size.chunks.Fits(slots);
        const size_t tables = size.nextTables > 0 ? size.nextTables : kFirstChunkTables;
        table = size.chunks.Carve(slots, tables * slots);
        if (table == nullptr) return nullptr;
        if (newChunk) {
            const bool larger = 2 * tables * slots * sizeof(uint32_t) <= kLargestChunkBytes;
            size.nextTables = larger ? 2 * tables : tables;
        }
    }
    for (size_t i = 0; i < slots; ++i) table[i] = fill;
    return table;
}

void KeySlotPool::Give(uint32_t* table, unsigned bits) {
    if (table == nullptr || bits > kMaxBits) return;
    Size& size = sizes_[bits];
    if ((size_t{1} << bits) * sizeof(uint32_t) < sizeof size.given) return;
    memcpy(table, &size.given, sizeof size.given);
    size.given = table;
}

void KeySlotPool::Reset() {
    for (Size& size : sizes_) size = Size();
}

// Tables of key numbers, 2^bits slots each, carved from a few large chunks per size. The scenes
// of a monitor take their tables in the order they load, so the tables of consecutive scenes lie
// side by side: a walk over thousands of scenes then reads a few pages per hundred scenes instead
// of a page or more per scene, which the processor's address cache would not hold.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "containers/chunk_arena.h"

class KeySlotPool {
public:
    // The largest table the pool makes: 2^kMaxBits slots.
    static const unsigned kMaxBits = 15;

    KeySlotPool() = default;
    KeySlotPool(const KeySlotPool&) = delete;
    KeySlotPool& operator=(const KeySlotPool&) = delete;

    // A table of 2^bits slots, every one `fill`; null when memory runs out or bits exceeds
    // kMaxBits. It stays the caller's until Give or Reset.
    uint32_t* Take(unsigned bits, uint32_t fill);
    // Takes back a table that Take(bits) returned, for a later Take of the same size.
    void Give(uint32_t* table, unsigned bits);
    // Frees every chunk; every table taken is gone with them.
    void Reset();

private:
    struct Size {
        ChunkArena<uint32_t> chunks;
        // How many tables the next chunk is made for.
        size_t nextTables = 0;
        // The tables given back, each holding the address of the next in its first slots.
        uint32_t* given = nullptr;
    };
    Size sizes_[kMaxBits + 1];
};

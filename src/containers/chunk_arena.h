// Runs of elements carved one after another from a few large allocations, which live until Clear
// or the arena's end: a scene's name blocks, and the key tables of one size in KeySlotPool. The
// caller picks each new chunk's size.
#pragma once

#include <stddef.h>

#include <memory>
#include <new>
#include <vector>

template <typename T>
class ChunkArena {
public:
    // Whether the last chunk has room for `count` more elements.
    bool Fits(size_t count) const { return !chunks_.empty() && chunkSize_ - chunkUsed_ >= count; }
    // `count` elements from the last chunk, after starting one of `chunkSize` elements (at least
    // `count`) when it has no room; null when memory runs out.
    T* Carve(size_t count, size_t chunkSize) {
        if (!Fits(count)) {
            const size_t size = chunkSize > count ? chunkSize : count;
            T* memory = new (std::nothrow) T[size];
            if (memory == nullptr) return nullptr;
            try {
                chunks_.emplace_back(memory);
            } catch (const std::bad_alloc&) {
                delete[] memory;
                return nullptr;
            }
            chunkSize_ = size;
            chunkUsed_ = 0;
        }
        T* run = chunks_.back().get() + chunkUsed_;
        chunkUsed_ += count;
        return run;
    }
    void Clear() {
        chunks_.clear();
        chunkSize_ = 0;
        chunkUsed_ = 0;
    }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    // Elements of the last chunk: how many it has and how many are carved.
    size_t chunkSize_ = 0;
    size_t chunkUsed_ = 0;
};

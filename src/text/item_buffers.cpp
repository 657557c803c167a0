/*
 * Allocates a list's zeroed buffers one by one or as slices of one block, both reached through the
 * same pointer array. A null array marks a failed allocation or a finished Release, and the
 * destructor then frees nothing. Check Items() before calling Item().
 */
#include "text/item_buffers.h"

#include <stddef.h>
#include <stdint.h>

#include <new>

ItemBuffers::ItemBuffers(int32_t count, int32_t itemSize, int32_t minimumSize, Layout layout)
    : count_(count > 0 ? count : 0), itemSize_(itemSize > minimumSize ? itemSize : minimumSize), layout_(layout) {
    items_ = new (std::nothrow) char*[static_cast<size_t>(count_)]();
    if (items_ == nullptr) return;
    if (layout_ == Layout::kOneBlock) {
        const size_t size = static_cast<size_t>(itemSize_);
        // The host's count and size could ask for more than a size_t holds: no buffers then.
        const bool fits = count_ == 0 || size <= (SIZE_MAX - 1) / static_cast<size_t>(count_);
        // At least one byte, so that the block exists even for no items.
        char* block = fits ? new (std::nothrow) char[static_cast<size_t>(count_) * size + 1]() : nullptr;
        if (block == nullptr) {
            delete[] items_;
            items_ = nullptr;
            return;
        }
        // With itemSize_ 16, item 2 starts at block + 32; only the block itself may be deleted,
        // never a slice.
        for (int32_t i = 0; i < count_; ++i) items_[i] = block + static_cast<size_t>(i) * size;
        block_ = block;
        return;
    }
    for (int32_t i = 0; i < count_; ++i) {
        items_[i] = new (std::nothrow) char[static_cast<size_t>(itemSize_)]();
        if (items_[i] != nullptr) continue;
        // Passing i frees just the buffers already made, and the array: a failure at i = 2 deletes
        // items 0 and 1.
        FreeItems(items_, i);
        items_ = nullptr;
        return;
    }
}

ItemBuffers::~ItemBuffers() {
    if (items_ == nullptr) return;
    if (layout_ == Layout::kOneBlock) {
        delete[] block_;
        delete[] items_;
        return;
    }
    FreeItems(items_, count_);
}

const char* ItemBuffers::Item(int32_t index) const {
    items_[index][itemSize_ - 1] = '\0';
    return items_[index];
}

char** ItemBuffers::Release() {
    if (layout_ == Layout::kOneBlock) return nullptr;
    char** items = items_;
    // Stops the destructor from freeing what the caller now owns; count_ stays for FreeItems.
    items_ = nullptr;
    return items;
}

void FreeItems(char** items, int32_t count) {
    for (int32_t i = 0; i < count; ++i) delete[] items[i];
    delete[] items;
}

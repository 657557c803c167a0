#include "text/item_buffers.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <new>

ItemBuffers::ItemBuffers(int32_t count, int32_t itemSize, int32_t minimumSize, Layout layout)
    : minimumSize_(minimumSize), layout_(layout) {
    if (layout_ == Layout::kOneBlock) {
        Refill(count, itemSize);
        return;
    }
    count_ = count > 0 ? count : 0;
    itemSize_ = itemSize > minimumSize ? itemSize : minimumSize;
    items_ = new (std::nothrow) char*[static_cast<size_t>(count_)]();
    if (items_ == nullptr) return;
    for (int32_t i = 0; i < count_; ++i) {
        items_[i] = new (std::nothrow) char[static_cast<size_t>(itemSize_)]();
        if (items_[i] != nullptr) continue;
        FreeItems(items_, i);
        items_ = nullptr;
        return;
    }
}

ItemBuffers::~ItemBuffers() {
    if (layout_ == Layout::kOneBlock) {
        FreeOneBlock();
        return;
    }
    if (items_ != nullptr) FreeItems(items_, count_);
}

void ItemBuffers::Refill(int32_t count, int32_t itemSize) {
    count_ = count > 0 ? count : 0;
    itemSize_ = itemSize > minimumSize_ ? itemSize : minimumSize_;
    const size_t items = static_cast<size_t>(count_);
    const size_t size = static_cast<size_t>(itemSize_);
    // The host's count and size could ask for more than a size_t holds: no buffers then.
    const bool fits = items == 0 || size <= (SIZE_MAX - 1) / items;
    // At least one byte, so that the block exists even for no items.
    const size_t bytes = fits ? items * size + 1 : 0;
    if (!fits || items > itemsCapacity_ || bytes > blockCapacity_) {
        FreeOneBlock();
        if (!fits) return;
        // At least one entry, so that the array exists even for no items.
        items_ = new (std::nothrow) char*[items > 0 ? items : 1];
        block_ = items_ != nullptr ? new (std::nothrow) char[bytes] : nullptr;
        if (block_ == nullptr) {
            FreeOneBlock();
            return;
        }
        itemsCapacity_ = items > 0 ? items : 1;
        blockCapacity_ = bytes;
    }
    memset(block_, 0, bytes);
    for (size_t i = 0; i < items; ++i) items_[i] = block_ + i * size;
}

void ItemBuffers::FreeOneBlock() {
    delete[] block_;
    delete[] items_;
    block_ = nullptr;
    items_ = nullptr;
    itemsCapacity_ = 0;
    blockCapacity_ = 0;
}

const char* ItemBuffers::Item(int32_t index) const {
    items_[index][itemSize_ - 1] = '\0';
    return items_[index];
}

const char* const* ItemBuffers::EndedItems(int32_t count) const {
    for (int32_t i = 0; i < count; ++i) items_[i][itemSize_ - 1] = '\0';
    return items_;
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

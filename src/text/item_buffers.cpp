#include "text/item_buffers.h"

#include <stddef.h>

#include <new>

ItemBuffers::ItemBuffers(int32_t count, int32_t itemSize, int32_t minimumSize)
    : count_(count > 0 ? count : 0), itemSize_(itemSize > minimumSize ? itemSize : minimumSize) {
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
    if (items_ != nullptr) FreeItems(items_, count_);
}

const char* ItemBuffers::Item(int32_t index) const {
    items_[index][itemSize_ - 1] = '\0';
    return items_[index];
}

char** ItemBuffers::Release() {
    char** items = items_;
    items_ = nullptr;
    return items;
}

void FreeItems(char** items, int32_t count) {
    for (int32_t i = 0; i < count; ++i) delete[] items[i];
    delete[] items;
}

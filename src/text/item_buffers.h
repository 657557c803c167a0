// The buffers a two-pass list read fills in its second pass: `count` zero-filled buffers of
// `itemSize` bytes each. The monitor's scene lists and every display object's link lists hold
// what they read in them.
#pragma once

#include <stdint.h>

class ItemBuffers {
public:
    // A negative count gives no buffers; an item size below `minimumSize` gives buffers of
    // `minimumSize` bytes. Items() is null when memory ran out (nothing stays allocated then).
    ItemBuffers(int32_t count, int32_t itemSize, int32_t minimumSize);
    ~ItemBuffers();
    ItemBuffers(const ItemBuffers&) = delete;
    ItemBuffers& operator=(const ItemBuffers&) = delete;

    char** Items() const { return items_; }
    int32_t Count() const { return count_; }
    // Item `index`, ended at its buffer's last byte whatever the host wrote.
    const char* Item(int32_t index) const;
    // Hands the buffers to the caller, who frees them with FreeItems(items, Count()).
    char** Release();

private:
    int32_t count_;
    int32_t itemSize_;
    char** items_ = nullptr;
};

// Frees `count` buffers and their array, as ItemBuffers::Release handed them out.
void FreeItems(char** items, int32_t count);

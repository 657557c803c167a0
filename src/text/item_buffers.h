// The buffers a two-pass list read fills in its second pass: `count` zero-filled buffers of
// `itemSize` bytes each. The monitor's scene lists and every display object's link lists hold
// what they read in them.
#pragma once

#include <stdint.h>

class ItemBuffers {
public:
    // Separate buffers can be handed out one by one (Release); buffers in one block cost one
    // allocation, for a reader that copies the items and lets the block go.
    enum class Layout { kSeparate, kOneBlock };

    // A negative count gives no buffers; an item size below `minimumSize` gives buffers of
    // `minimumSize` bytes. Items() is null when memory ran out (nothing stays allocated then).
    ItemBuffers(int32_t count, int32_t itemSize, int32_t minimumSize, Layout layout = Layout::kSeparate);
    ~ItemBuffers();
    ItemBuffers(const ItemBuffers&) = delete;
    ItemBuffers& operator=(const ItemBuffers&) = delete;

    char** Items() const { return items_; }
    int32_t Count() const { return count_; }
    // Item `index`, ended at its buffer's last byte whatever the host wrote.
    const char* Item(int32_t index) const;
    // Hands separate buffers to the caller, who frees them with FreeItems(items, Count()).
    // Buffers in one block cannot be handed out: null, and they stay.
    char** Release();

private:
    int32_t count_;
    int32_t itemSize_;
    Layout layout_;
    char** items_ = nullptr;
    // The one block that holds every buffer, in that layout.
    char* block_ = nullptr;
};

// Frees `count` buffers and their array, as ItemBuffers::Release handed them out.
void FreeItems(char** items, int32_t count);

// The buffers a two-pass list read fills in its second pass: `count` zero-filled buffers of
// `itemSize` bytes each. The monitor's scene lists and every display object's link lists hold
// what they read in them.
#pragma once

#include <stddef.h>
#include <stdint.h>

class ItemBuffers {
public:
    // Separate buffers can be handed out one by one (Release); buffers in one block cost one
    // allocation, for a reader that copies the items and lets the block go, and can be refilled
    // for the next list in the same block (Refill).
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
    // Items 0 to count - 1 (count at most Count()), each ended as Item ends it.
    const char* const* EndedItems(int32_t count) const;
    // Hands separate buffers to the caller, who frees them with FreeItems(items, Count()).
    // Buffers in one block cannot be handed out: null, and they stay.
    char** Release();
    // Buffers in one block only: gives the buffers that ItemBuffers(count, itemSize, minimumSize,
    // kOneBlock) gives, in the block and array already held while they are large enough, so
    // that a reader of many lists allocates once. Items() is null when memory ran out.
    void Refill(int32_t count, int32_t itemSize);

private:
    void FreeOneBlock();

    int32_t count_ = 0;
    int32_t itemSize_ = 0;
    int32_t minimumSize_;
    Layout layout_;
    char** items_ = nullptr;
    // The one block that holds every buffer, in that layout, and the entries of the array and
    // bytes of the block that are allocated.
    char* block_ = nullptr;
    size_t itemsCapacity_ = 0;
    size_t blockCapacity_ = 0;
};

// Frees `count` buffers and their array, as ItemBuffers::Release handed them out.
void FreeItems(char** items, int32_t count);

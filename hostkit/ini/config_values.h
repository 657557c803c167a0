// How the reference host spells values in its configuration files, and the buffer conventions
// of the configuration interfaces.
//
//   names      sections and keys match without regard to ASCII case (IniName)
//   list       items joined by ","; a comma between double quotes does not separate, and the
//              quotes stay part of the item; nothing is trimmed; an empty value has no item and a
//              trailing comma adds none ("Red,,Blue" is three items, "Red," one)
//   integer    decimal with an optional sign, spaces around it allowed, within 32 bits
//   rectangle  four integers separated by commas: left, top, right, bottom
#pragma once

#include <stdint.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "vorn/vocabulary.h"

namespace hostkit::ini {

// Calls `item(start, length)` for each item of the list, as SplitList splits it, in one pass over
// its characters and without copying any: a scene's list of hundreds of names is read for every
// scene.
template <typename Item>
void ForEachListItem(std::string_view value, Item item) {
    const char* text = value.data();
    const size_t size = value.size();
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == VORN_LIST_QUOTE) {
            quoted = !quoted;
        } else if (c == VORN_LIST_SEPARATOR && !quoted) {
            item(start, i - start);
            start = i + 1;
        }
    }
    if (start < size) item(start, size - start);
}

// The ASCII-lower-case form of a section or key name, the form they are matched in.
std::string IniName(const std::string& name);

std::vector<std::string> SplitList(std::string_view value);
// How many items SplitList gives, without making them.
size_t CountListItems(std::string_view value);
bool ParseInt(const std::string& text, int32_t* value);
bool ParseRect(const std::string& text, RECT* rect);

// Copies `value` into `buffer` as the interfaces want it: at most size - 1 characters and a NUL;
// nothing when size is not positive.
void CopyToBuffer(std::string_view value, char* buffer, int32_t size);

// The two-pass list read: with null `buffers`, /*out*/ *count items and /*out*/ *itemSize bytes,
// enough for the longest item and its NUL; with `buffers`, the first *count items (no more than
// there are) copied into buffers of *itemSize bytes, and *count set to the number filled.
void ReadListInTwoPasses(const std::vector<std::string>& items, char** buffers, int32_t* count, int32_t* itemSize);

// Where one item of a list lies in the list's text.
struct ListItem {
    size_t start;
    size_t length;
};
// The items of `value` as ForEachListItem finds them.
std::vector<ListItem> ListItems(std::string_view value);
// The two-pass list read of the items of `value`, without a copy of each.
void ReadListInTwoPasses(std::string_view value, const std::vector<ListItem>& items, char** buffers, int32_t* count,
                         int32_t* itemSize);

}  // namespace hostkit::ini

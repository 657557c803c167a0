/*
 * Turns configuration text into lists, integers and rectangles, and copies strings into the
 * caller's buffers. The list functions all rest on ForEachListItem, so splitting, counting and
 * locating items agree. Both ReadListInTwoPasses overloads feed TwoPasses, one from ready strings,
 * the other from positions in the original text, and CopyToBuffer does the bounded copy for both.
 */
#include "hostkit/ini/config_values.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "vorn/vocabulary.h"

namespace hostkit::ini {

namespace {

const int kRectFields = 4;

std::string Trimmed(const std::string& text) {
    const char* spaces = " \t";
    size_t first = text.find_first_not_of(spaces);
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string IniName(const std::string& name) {
    std::string lowered = name;
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::vector<std::string> SplitList(std::string_view value) {
    std::vector<std::string> items;
    // Every separator may end an item: room for all of them saves growing the list as it fills.
    items.reserve(static_cast<size_t>(std::count(value.begin(), value.end(), VORN_LIST_SEPARATOR)) + 1);
    // "Red,,Blue" arrives as (0, 3), (4, 0) and (5, 4), the middle one becoming an empty string.
    ForEachListItem(value, [&](size_t start, size_t length) { items.emplace_back(value.data() + start, length); });
    return items;
}

size_t CountListItems(std::string_view value) {
    size_t count = 0;
    ForEachListItem(value, [&count](size_t, size_t) { ++count; });
    return count;
}

bool ParseInt(const std::string& text, int32_t* value) {
    const std::string number = Trimmed(text);
    if (number.empty()) return false;
    const char* start = number.c_str();
    const char* digits = (*start == '+' || *start == '-') ? start + 1 : start;
    // Checked by hand because strtoll skips white space of its own accord: a line break before the
    // number, which Trimmed leaves in place, is refused here.
    if (*digits < '0' || *digits > '9') return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    long long parsed = strtoll(start, &end, 10);
    // "12x" fails because parsing stops at the x; 2147483648 fits a long long but fails the 32-bit
    // range.
    if (errno != 0 || *end != '\0' || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    *value = static_cast<int32_t>(parsed);
    return true;
}

bool ParseRect(const std::string& text, RECT* rect) {
    int32_t fields[kRectFields];
    size_t start = 0;
    for (int i = 0; i < kRectFields; ++i) {
        size_t comma = text.find(VORN_LIST_SEPARATOR, start);
        bool last = i == kRectFields - 1;
        // The first three fields must be followed by a comma and the fourth must not: "1,2,3"
        // fails at the third field, "1,2,3,4,5" at the fourth. *rect is assigned only after all
        // four have parsed, so a failure leaves it untouched.
        if (last != (comma == std::string::npos)) return false;
        if (!ParseInt(text.substr(start, last ? std::string::npos : comma - start), &fields[i])) return false;
        start = comma + 1;
    }
    *rect = RECT{fields[0], fields[1], fields[2], fields[3]};
    return true;
}

void CopyToBuffer(std::string_view value, char* buffer, int32_t size) {
    if (buffer == nullptr || size <= 0) return;
    // With size 5, "abcd" is copied whole, while "abcde" is cut to 4 characters to leave room for
    // the NUL.
    size_t length = value.size() < static_cast<size_t>(size) ? value.size() : static_cast<size_t>(size) - 1;
    memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
}

namespace {

// The two-pass read over `available` items, item i being text(i).
template <typename Text>
void TwoPasses(size_t available, Text text, char** buffers, int32_t* count, int32_t* itemSize) {
    // The sizing pass: the caller allocates from these two numbers and calls again with buffers.
    // An empty list gives 0 items of 1 byte.
    if (buffers == nullptr) {
        size_t longest = 0;
        for (size_t i = 0; i < available; ++i) longest = text(i).size() > longest ? text(i).size() : longest;
        *count = static_cast<int32_t>(available);
        *itemSize = static_cast<int32_t>(longest + 1);
        return;
    }
    // On entry *count is the number of buffers the caller has: 5 buffers for 3 items fill 3, and a
    // negative count fills none.
    int32_t filled = *count < static_cast<int32_t>(available) ? *count : static_cast<int32_t>(available);
    if (filled < 0) filled = 0;
    for (int32_t i = 0; i < filled; ++i) CopyToBuffer(text(static_cast<size_t>(i)), buffers[i], *itemSize);
    *count = filled;
}

}  // namespace

void ReadListInTwoPasses(const std::vector<std::string>& items, char** buffers, int32_t* count, int32_t* itemSize) {
    TwoPasses(
        items.size(), [&items](size_t i) { return std::string_view(items[i]); }, buffers, count, itemSize);
}

std::vector<ListItem> ListItems(std::string_view value) {
    std::vector<ListItem> items;
    items.reserve(static_cast<size_t>(std::count(value.begin(), value.end(), VORN_LIST_SEPARATOR)) + 1);
    ForEachListItem(value, [&items](size_t start, size_t length) { items.push_back(ListItem{start, length}); });
    return items;
}

void ReadListInTwoPasses(std::string_view value, const std::vector<ListItem>& items, char** buffers, int32_t* count,
                         int32_t* itemSize) {
    // The positions must come from ListItems on this same text, since they are used as offsets
    // into it.
    TwoPasses(
        items.size(), [&](size_t i) { return value.substr(items[i].start, items[i].length); }, buffers, count,
        itemSize);
}

}  // namespace hostkit::ini

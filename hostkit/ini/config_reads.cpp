/*
 * Turns what a lookup found into the answer of a read, and keeps a list's last split so that the
 * second pass need not repeat it.
 */
#include "hostkit/ini/config_reads.h"

namespace hostkit::ini {

VBOOL TextRead(bool found, std::string_view value, char* buffer, int32_t size) {
    if (!found) return 0;
    CopyToBuffer(value, buffer, size);
    return 1;
}

int32_t IntRead(bool found, std::string_view value, int32_t defaultValue) {
    int32_t number = 0;
    return found && ParseInt(std::string(value), &number) ? number : defaultValue;
}

VBOOL RectRead(bool found, std::string_view value, RECT* rect) {
    RECT parsed;
    if (!found || !ParseRect(std::string(value), &parsed)) return 0;
    *rect = parsed;
    return 1;
}

void ListReader::Read(std::string_view value, char** items, int32_t* count, int32_t* itemSize) {
    if (!split_ || value != splitValue_) {
        // Stays false if the split or the copy below throws, so that the next read splits again
        // instead of pairing new items with the old text.
        split_ = false;
        splitItems_ = ListItems(value);
        splitValue_.assign(value.data(), value.size());
        split_ = true;
    }
    ReadListInTwoPasses(value, splitItems_, items, count, itemSize);
}

}  // namespace hostkit::ini

#include "text_utils.h"

#include <string.h>

#include <new>

void CopyText(char* destination, size_t capacity, const char* source) {
    if (capacity == 0) return;
    size_t length = strlen(source);
    if (length >= capacity) length = capacity - 1;
    memmove(destination, source, length);
    destination[length] = '\0';
}

void ReplaceAll(char* text, size_t capacity, const char* pattern, const char* replacement) {
    if (text == nullptr || text[0] == '\0' || pattern == nullptr || pattern[0] == '\0') return;
    if (capacity == 0) return;
    const size_t limit = capacity - 1;  // characters the buffer holds besides the NUL
    const size_t patternLength = strlen(pattern);
    const size_t replacementLength = strlen(replacement);
    size_t scan = 0;
    while (scan < strlen(text)) {
        const char* found = strstr(text + scan, pattern);
        if (found == nullptr) break;
        const size_t at = static_cast<size_t>(found - text);
        const char* tail = found + patternLength;
        const size_t tailLength = strlen(tail);
        // What fits of the replacement and of the rest after it; the rest moves first so that a
        // longer replacement cannot overwrite it.
        const size_t insert = replacementLength < limit - at ? replacementLength : limit - at;
        const size_t keep = tailLength < limit - at - insert ? tailLength : limit - at - insert;
        memmove(text + at + insert, tail, keep);
        memcpy(text + at, replacement, insert);
        text[at + insert + keep] = '\0';
        scan = at + insert;
    }
}

void GetModuleDirectory(HMODULE module, char* buffer, DWORD size) {
    if (size == 0) return;
    DWORD written = GetModuleFileNameA(module, buffer, size);
    if (written == 0 || written >= size) {
        buffer[0] = '\0';
        return;
    }
    buffer[written] = '\0';
    char* lastSeparator = strrchr(buffer, '\\');
    if (lastSeparator == nullptr) {
        buffer[0] = '\0';
        return;
    }
    lastSeparator[1] = '\0';
}

bool AppendPath(char* path, size_t capacity, const char* relative) {
    size_t length = strlen(path);
    const bool pathEnds = length > 0 && path[length - 1] == '\\';
    const bool relativeBegins = relative[0] == '\\';
    const bool addSeparator = length > 0 && !pathEnds && !relativeBegins;
    if (pathEnds && relativeBegins) ++relative;
    const size_t needed = length + (addSeparator ? 1 : 0) + strlen(relative) + 1;
    if (needed > capacity) return false;
    if (addSeparator) path[length++] = '\\';
    memcpy(path + length, relative, strlen(relative) + 1);
    return true;
}

void Trace(const char* message) { (void)message; }

char* NewText(const char* text, size_t minimumSize) {
    const size_t length = strlen(text);
    const size_t size = length + 1 > minimumSize ? length + 1 : minimumSize;
    char* copy = new (std::nothrow) char[size];
    if (copy == nullptr) return nullptr;
    memcpy(copy, text, length + 1);
    return copy;
}

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringAsciiCase(const char* first, const char* second) {
    for (; *first != '\0' && *second != '\0'; ++first, ++second) {
        if (AsciiLower(*first) != AsciiLower(*second)) return false;
    }
    return *first == *second;
}

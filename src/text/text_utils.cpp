#include "text/text_utils.h"

#include <string.h>

#include <memory>
#include <new>

namespace {

// Length of the text in `text`, reading no further than `capacity` bytes; `capacity` when no
// NUL lies among them.
size_t BoundedLength(const char* text, size_t capacity) {
    const void* end = memchr(text, '\0', capacity);
    return end == nullptr ? capacity : static_cast<size_t>(static_cast<const char*>(end) - text);
}

// Appends `count` characters to `out` (which holds `*length`), no further than `limit`; null
// `out` only counts. Returns false once the limit is reached.
bool Emit(char* out, size_t* length, size_t limit, const char* characters, size_t count) {
    const size_t room = limit - *length;
    const size_t taken = count < room ? count : room;
    if (out != nullptr) memcpy(out + *length, characters, taken);
    *length += taken;
    return *length < limit;
}

// Builds `text` with every occurrence of `pattern` replaced into `out`, at most `limit`
// characters and a NUL; null `out` only measures. Returns the result's length. Occurrences are
// found left to right in the original text, so inserted text is never searched again.
size_t BuildReplaced(const char* text, const char* pattern, const char* replacement, char* out, size_t limit) {
    const size_t patternLength = strlen(pattern);
    const size_t replacementLength = strlen(replacement);
    size_t length = 0;
    const char* scan = text;
    for (const char* found = strstr(scan, pattern); found != nullptr; found = strstr(scan, pattern)) {
        if (!Emit(out, &length, limit, scan, static_cast<size_t>(found - scan))) break;
        if (!Emit(out, &length, limit, replacement, replacementLength)) break;
        scan = found + patternLength;
    }
    if (length < limit) Emit(out, &length, limit, scan, strlen(scan));
    if (out != nullptr) out[length] = '\0';
    return length;
}

}  // namespace

void CopyText(char* destination, size_t capacity, const char* source) {
    if (capacity == 0) return;
    if (source == nullptr) source = "";
    size_t length = strlen(source);
    if (length >= capacity) length = capacity - 1;
    memmove(destination, source, length);
    destination[length] = '\0';
}

bool ReplaceAll(char* text, size_t capacity, const char* pattern, const char* replacement) {
    if (text == nullptr || capacity == 0) return true;
    const size_t limit = capacity - 1;  // characters the buffer holds besides the NUL
    // A text that fills its whole capacity without a NUL is cut to the limit, whatever follows.
    if (BoundedLength(text, capacity) == capacity) text[limit] = '\0';
    if (text[0] == '\0' || pattern == nullptr || pattern[0] == '\0' || replacement == nullptr) return true;
    // The result is built apart and copied back: built in place, a longer replacement would
    // push the end of the text past the capacity before its occurrences were found.
    const size_t resultLength = BuildReplaced(text, pattern, replacement, nullptr, limit);
    std::unique_ptr<char[]> result(new (std::nothrow) char[resultLength + 1]);
    if (!result) return false;
    BuildReplaced(text, pattern, replacement, result.get(), limit);
    memcpy(text, result.get(), resultLength + 1);
    return true;
}

void GetModuleDirectory(HMODULE module, char* buffer, DWORD size) {
    if (size == 0) return;
    DWORD written = GetModuleFileNameA(module, buffer, size);
    if (written == 0 || written >= size) {
        buffer[0] = '\0';
        return;
    }
    buffer[written] = '\0';
    CutToDirectory(buffer);
}

void CutToDirectory(char* fileName) {
    char* lastSeparator = strrchr(fileName, '\\');
    if (lastSeparator == nullptr) {
        fileName[0] = '\0';
        return;
    }
    lastSeparator[1] = '\0';
}

bool AppendPath(char* path, size_t capacity, const char* relative) {
    if (path == nullptr || relative == nullptr) return false;
    size_t length = BoundedLength(path, capacity);
    if (length == capacity) return false;  // no NUL inside the capacity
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

// Text and rectangle functions of user32.
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

namespace {

// wsprintfA never writes more than this, NUL included.
const size_t kWsprintfCapacity = 1024;

// Windows-1252 lower case of one byte: ASCII letters, the accented letters 0xC0-0xDE (less the
// multiplication sign 0xD7), and the four pairs outside that block (Š, Œ, Ž, Ÿ). lstrcmpiA on
// Windows treats each of these pairs as equal, so the stand-in must too.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    switch (c) {
        case 0x8A:
            return 0x9A;
        case 0x8C:
            return 0x9C;
        case 0x8E:
            return 0x9E;
        case 0x9F:
            return 0xFF;
        default:
            return c;
    }
}

}  // namespace

VORN_PLATFORM_API int lstrcmpiA(LPCSTR first, LPCSTR second) {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(first);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(second);
    for (;; ++a, ++b) {
        int difference = FoldCase(*a) - FoldCase(*b);
        if (difference != 0) return difference < 0 ? -1 : 1;
        if (*a == '\0') return 0;
    }
}

VORN_PLATFORM_API LCID GetThreadLocale() { return LOCALE_USER_DEFAULT; }

// The key is the text folded byte by byte, which lstrcmpiA compares; a folded byte is never 0, so
// the key holds no NUL before its end.
VORN_PLATFORM_API int LCMapStringA(LCID locale, DWORD flags, LPCSTR source, int sourceLength, LPSTR destination,
                                   int destinationLength) {
    (void)locale;
    if (flags != (LCMAP_SORTKEY | NORM_IGNORECASE) || source == nullptr || destinationLength < 0) return 0;
    const size_t length = sourceLength < 0 ? strlen(source) : static_cast<size_t>(sourceLength);
    const size_t keySize = length + 1;
    if (keySize > static_cast<size_t>(INT_MAX)) return 0;
    if (destinationLength == 0) return static_cast<int>(keySize);
    if (destination == nullptr || static_cast<size_t>(destinationLength) < keySize) return 0;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(source);
    for (size_t i = 0; i < length; ++i) destination[i] = static_cast<char>(FoldCase(text[i]));
    destination[length] = '\0';
    return static_cast<int>(keySize);
}

VORN_PLATFORM_API int wsprintfA(LPSTR buffer, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int written = vsnprintf(buffer, kWsprintfCapacity, format, arguments);
    va_end(arguments);
    if (written < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return static_cast<size_t>(written) < kWsprintfCapacity ? written : static_cast<int>(kWsprintfCapacity - 1);
}

VORN_PLATFORM_API BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (rect == nullptr) return FALSE;
    rect->left = left;
    rect->top = top;
    rect->right = right;
    rect->bottom = bottom;
    return TRUE;
}

VORN_PLATFORM_API BOOL PtInRect(const RECT* rect, POINT point) {
    if (rect == nullptr) return FALSE;
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top && point.y < rect->bottom;
}

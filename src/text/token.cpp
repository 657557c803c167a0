#include "text/token.h"

#include <limits.h>
#include <string.h>

const char kTokenSectionTooLong[] =
    "CToken::TokeniseBuffer - Internal buffer smaller than at least one of the extracted sections of the string.";

namespace {

const char kQuote = '"';

// What GetNextSection hands out once every section is gone; never written through.
char kNoSection[] = "";

int LengthOf(const char* text) {
    const size_t length = strlen(text);
    return length > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

}  // namespace

CToken::CToken(const char* text, char separatorChar, bool keepQuotedSeparators)
    : source(text != nullptr ? text : ""),
      separator(separatorChar),
      keepQuoted(keepQuotedSeparators),
      buffer(),
      sourceLength(LengthOf(source)),
      bufferLength(0),
      position(0),
      sectionCount(0),
      sectionIndex(0),
      cursor(buffer) {
    FillBuffer();
    TokeniseBuffer();
}

bool CToken::HasMoreSections() { return position < sourceLength; }

char* CToken::GetNextSection() {
    if (!HasMoreSections()) return kNoSection;
    if (!WindowReachesEnd() && sectionIndex == sectionCount) {
        FillBuffer();
        TokeniseBuffer();
    }
    ++sectionIndex;
    char* section = cursor;
    const int length = static_cast<int>(strlen(section));
    // Past the section and the separator that ended it. After the window's last section this
    // is at most one past the end of `buffer`, and it is never read there: either no section
    // is left or the next call fills a new window first.
    cursor += length + 1;
    position += length + 1;
    return section;
}

void CToken::FillBuffer() {
    const int remaining = sourceLength - position;
    bufferLength = remaining < kTokenWindowLength ? remaining : kTokenWindowLength;
    memcpy(buffer, source + position, static_cast<size_t>(bufferLength));
    buffer[bufferLength] = '\0';
    cursor = buffer;
}

void CToken::TokeniseBuffer() {
    sectionCount = 0;
    sectionIndex = 0;
    bool inQuotes = false;
    for (int i = 0; i < bufferLength; ++i) {
        if (!CutsAt(buffer[i], &inQuotes)) continue;
        buffer[i] = '\0';
        ++sectionCount;
    }
    // A window without a cut that does not reach the end of the source holds no whole section,
    // even when the separator that ends one comes right after the window.
    if (sectionCount > 0 || WindowReachesEnd()) return;
    throw static_cast<const char*>(kTokenSectionTooLong);
}

bool CToken::WindowReachesEnd() const {
    const int windowStart = position - static_cast<int>(cursor - buffer);
    return windowStart + bufferLength >= sourceLength;
}

bool CToken::CutsAt(char c, bool* inQuotes) const {
    if (c == kQuote) *inQuotes = !*inQuotes;
    return c == separator && (!*inQuotes || !keepQuoted);
}

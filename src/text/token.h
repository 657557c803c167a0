// CToken splits a NUL-terminated text into sections at a separator character without
// allocating: it copies the source a window at a time into a buffer inside itself, cuts the
// window in place and hands the sections out as pointers into that buffer.
#pragma once

// Characters of the source that one window holds.
const int kTokenWindowLength = 512;
// Size of the window buffer: the window and its terminating NUL.
const int kTokenBufferSize = kTokenWindowLength + 1;

// The text thrown, as a const char*, when a section is longer than the window.
extern const char kTokenSectionTooLong[];

class CToken {
public:
    // Splits `source` (not owned, not modified; it must outlive the tokeniser) at `separator`.
    // With `keepQuoted`, a separator between double quotes does not end a section. Double
    // quotes stay in the sections and nothing is trimmed. A null source is taken as empty.
    // Throws kTokenSectionTooLong when the first section is longer than the window.
    CToken(const char* source, char separator, bool keepQuoted);

    CToken(const CToken&) = delete;
    CToken& operator=(const CToken&) = delete;

    // Whether another section is left.
    bool HasMoreSections();

    // The next section, valid until the next window is filled or the tokeniser ends. Throws
    // kTokenSectionTooLong when that section is longer than the window; every later call
    // throws again. Once no section is left it returns an empty text (not inside the tokeniser).
    char* GetNextSection();

private:
    // Copies the next window of the source, from `position`, into `buffer`.
    void FillBuffer();
    // Cuts the window at its separators; throws when it holds no complete section.
    void TokeniseBuffer();
    // Whether the last character of the current window is the last one of the source.
    bool WindowReachesEnd() const;
    // Whether `c` ends a section, given and updating the in-quotes state.
    bool CutsAt(char c, bool* inQuotes) const;

    const char* source;
    char separator;
    bool keepQuoted;
    char buffer[kTokenBufferSize];
    int sourceLength;
    int bufferLength;
    int position;
    int sectionCount;
    int sectionIndex;
    char* cursor;
};

// Small text and path functions shared by the plug-in. Each works in place on a buffer its
// caller provides and never writes past the capacity it is given.
#pragma once

#include <stddef.h>
#include <windows.h>

// Capacity of a library path buffer (MAX_PATH).
const size_t kPathCapacity = 260;

// Copies `source` (null: the empty text) into `destination`, cut to capacity - 1 characters;
// always NUL-terminated.
void CopyText(char* destination, size_t capacity, const char* source);

// Replaces every occurrence of `pattern` (matched with case) in `text` by `replacement`. Text
// inserted by a replacement is not searched again. A result longer than capacity - 1
// characters is cut there. A text with no NUL inside the capacity is first cut to capacity - 1
// characters; beyond that, a null or empty text or pattern, a null replacement, or a failed
// allocation of the work copy changes nothing. False only when that allocation failed.
bool ReplaceAll(char* text, size_t capacity, const char* pattern, const char* replacement);

// Writes the directory of `module` (null: the executable), with its trailing backslash, into
// `buffer`. A failed lookup, a file name cut by the buffer, or a name without any backslash
// gives the empty text.
void GetModuleDirectory(HMODULE module, char* buffer, DWORD size);

// Cuts a module's file name, in place, just after its last backslash: what GetModuleDirectory
// does with the name Windows gives it. A name without any backslash becomes the empty text.
void CutToDirectory(char* fileName);

// Appends `relative` to `path` with exactly one backslash at the seam. An empty path takes the
// relative path as it is. Returns false, leaving `path` unchanged, when the result would not fit
// (or `path` has no NUL inside the capacity).
bool AppendPath(char* path, size_t capacity, const char* relative);

// A heap copy of `text` (release with delete[]) in a block of at least `minimumSize` bytes,
// or null when memory runs out.
char* NewText(const char* text, size_t minimumSize = 0);

// Whether the two texts are equal when the case of the ASCII letters A-Z is ignored.
bool EqualsIgnoringAsciiCase(const char* first, const char* second);

// The debug trace hook: prints nothing.
void Trace(const char* message);

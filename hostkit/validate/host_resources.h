// What the process holds that a check counts exactly: heap bytes in use, live GDI objects, and
// the messages passed to OutputDebugStringA. POSIX and Windows each answer in a file of their own.
#pragma once

#include <stddef.h>

#include <string>

namespace validate {

// Bytes of every heap block in use in the process now (malloc natively; every Win32 heap on
// Windows, the C runtime's among them).
size_t HeapBytesInUse();
// GDI objects the process holds now (natively: the platform layer's live regions).
int LiveGdiObjects();
// Starts collecting what the process passes to OutputDebugStringA, from empty.
void StartDebugMessages();
// Everything passed since StartDebugMessages, concatenated.
std::string DebugMessages();

}  // namespace validate

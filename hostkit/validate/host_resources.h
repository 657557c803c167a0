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
// Makes the check processes started from now on count their heap exactly: natively, glibc's
// per-thread cache is turned off for them (GLIBC_TUNABLES, added to what the variable holds), as
// mallinfo2 counts the blocks that cache holds as in use, so that a block freed into it in one
// cycle and not in another would read as bytes gained or lost. On Windows there is nothing to do.
void PrepareCheckProcesses();
// Starts collecting what the process passes to OutputDebugStringA, from empty.
void StartDebugMessages();
// Everything passed since StartDebugMessages, concatenated.
std::string DebugMessages();

}  // namespace validate

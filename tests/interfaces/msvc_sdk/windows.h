// The few Windows SDK types that the public headers use, for clang's i686-pc-windows-msvc target,
// which has no SDK on this machine. The layouts match the SDK's: LONG is 32 bits and a handle
// is a pointer to an opaque struct.
#pragma once

typedef long LONG;

typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT;

typedef struct HRGN__* HRGN;

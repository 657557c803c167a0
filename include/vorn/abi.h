// The binary conventions shared by every interface of the plug-in, its host and its controller.
// This is the one header that knows the platform: interface headers use its macros and types.
#pragma once

#include <stdint.h>
#include <windows.h>

#include "vorn/config.h"

// Calling convention of every interface operation. 32-bit Windows uses __stdcall as COM does,
// or __thiscall for hosts built with plain C++ virtual functions (the library configured with
// -DVORN_THISCALL=ON, recorded in vorn/config.h). Other platforms use the compiler's default
// member convention. A host that defines VORN_THISCALL itself must match the library.
#if VORN_BUILT_WITH_THISCALL
#ifndef VORN_THISCALL
#define VORN_THISCALL
#endif
#elif defined(VORN_THISCALL)
#error "VORN_THISCALL is defined, but this library was built with __stdcall interface operations"
#endif

#if defined(_WIN32) && !defined(_WIN64)
#if defined(VORN_THISCALL)
#define VORN_CALL __thiscall
#else
#define VORN_CALL __stdcall
#endif
#else
#define VORN_CALL
#endif

// The exported entry points are plain C functions in the caller's default (cdecl) convention.
#if defined(_WIN32)
#define VORN_EXPORT extern "C"
#else
#define VORN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// One-byte boolean: 1 is true, 0 is false. Flags are stored and returned as the byte they were
// given, so a C++ bool (which the compiler may normalise) is never used across an interface.
typedef uint8_t VBOOL;

// The status QueryInterface answers with; no interface can be obtained from an object.
const int32_t VORN_E_NOTIMPL = static_cast<int32_t>(0x80004001u);

// Object type ids: the controller's image object, the monitor, and the host's point objects.
const int32_t VORN_TYPE_IMAGE = 4;
const int32_t VORN_TYPE_MONITOR = 5;
const int32_t VORN_TYPE_POINT = 6;

/// @file
/// The sizes of every type that crosses an interface, pinned where the compiler sees them: a
/// header or compiler change that moves one fails the build of the plug-in, the controller and
/// the header check instead of a host. Every argument of an operation is 32 bits wide on 32-bit
/// Windows; the one-byte boolean travels widened in its 32-bit argument slot.
#pragma once

#include "vorn/controller_interfaces.h"
#include "vorn/monitor_object.h"

/// Fails the build when `type` is not `size` bytes.
#define VORN_TYPE_SIZE_CHECK(type, size) static_assert(sizeof(type) == (size), "size of " #type " changed")

VORN_TYPE_SIZE_CHECK(VBOOL, 1);
VORN_TYPE_SIZE_CHECK(int32_t, 4);
VORN_TYPE_SIZE_CHECK(RECT, 16);
VORN_TYPE_SIZE_CHECK(POINT, 8);

/// An interface is one pointer to its table and nothing else.
VORN_TYPE_SIZE_CHECK(IVornIdentity, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IObjectOwner, sizeof(void*));
VORN_TYPE_SIZE_CHECK(ICanvas, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IObjectHandler, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IConfigStore, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IConfigFile, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IConfigWriter, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IPathObject, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IObjectController, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IImageObject, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IDisplayObject, sizeof(void*));
VORN_TYPE_SIZE_CHECK(IMonitorObject, sizeof(void*));

// On 32-bit Windows, pointers and handles are 32 bits wide like every other argument.
#if defined(_WIN32) && !defined(_WIN64)
VORN_TYPE_SIZE_CHECK(void*, 4);
VORN_TYPE_SIZE_CHECK(HRGN, 4);
VORN_TYPE_SIZE_CHECK(const char*, 4);
#endif

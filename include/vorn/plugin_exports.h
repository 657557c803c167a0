// The plug-in library's three entry points, exported by plain name (cdecl). A host loads
// monitor.dll, enumerates the supported types, creates objects and destroys them again.
#pragma once

#include "vorn/abi.h"

// Enumerates the supported types. *index -1: writes the number of types (1) into *index, the
// other arguments may be null. *index 0: writes type id 5 and its value 1. Otherwise false.
VORN_EXPORT VBOOL GetSupportedObjects(int32_t* index, int32_t* typeId, int32_t* value);

// Creates a new object of `typeId` (only 5, the monitor) into /*out*/ *object; false and
// *object untouched for any other type. Out of memory gives true and a null *object.
VORN_EXPORT VBOOL QueryVornInterface(int32_t typeId, void** object);

// Destroys an object made by QueryVornInterface. False for a type other than 5; true for null.
VORN_EXPORT VBOOL KillInterface(int32_t typeId, void* object);

// Types of the three entry points, for a host that finds them with GetProcAddress.
typedef VBOOL (*GetSupportedObjectsFn)(int32_t*, int32_t*, int32_t*);
typedef VBOOL (*QueryVornInterfaceFn)(int32_t, void**);
typedef VBOOL (*KillInterfaceFn)(int32_t, void*);

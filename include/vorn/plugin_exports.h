/// @file
/// The plug-in library's three entry points, exported by plain name (cdecl). A host loads
/// monitor.dll, enumerates the supported types, creates objects and destroys them again.
#pragma once

#include "vorn/abi.h"

/// Enumerates the supported types. *index -1: writes the number of types (1) into *index, the
/// other arguments may be null. *index 0: writes type id 5 and its value 1. Otherwise false.
/// @param[in,out] index -1 to ask for the count, which replaces it; 0 for the first type
/// @param[out] typeId receives the type id (index 0)
/// @param[out] value receives the type's value (index 0)
VORN_EXPORT VBOOL GetSupportedObjects(int32_t* /*in,out*/ index, int32_t* /*out*/ typeId, int32_t* /*out*/ value);

/// Creates a new object of `typeId` (only 5, the monitor); false and *object untouched for any
/// other type. Out of memory gives true and a null *object.
/// @param[in] typeId the type to make
/// @param[out] object receives the new object's IMonitorObject pointer
VORN_EXPORT VBOOL QueryVornInterface(int32_t typeId, void** /*out*/ object);

/// Destroys an object made by QueryVornInterface. False for a type other than 5; true for null.
/// @param[in] typeId the type the object was made with
/// @param[in] object the pointer QueryVornInterface gave, or null
VORN_EXPORT VBOOL KillInterface(int32_t typeId, void* /*in*/ object);

/// GetSupportedObjects, as GetProcAddress finds it.
typedef VBOOL (*GetSupportedObjectsFn)(int32_t*, int32_t*, int32_t*);
/// QueryVornInterface, as GetProcAddress finds it.
typedef VBOOL (*QueryVornInterfaceFn)(int32_t, void**);
/// KillInterface, as GetProcAddress finds it.
typedef VBOOL (*KillInterfaceFn)(int32_t, void*);

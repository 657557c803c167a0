/// @file
/// What the reference controller (control/Kestrane.dll) offers a host beside GetObjectController.
/// Exported by plain name (cdecl); resolve it with GetProcAddress on the loaded library.
#pragma once

#include "vorn/abi.h"

/// Sets the folder against which relative image names resolve (null or empty: the current
/// directory). Hosts call it with the folder their configuration came from.
/// @param[in] folder the folder, copied; null or empty for the current directory
VORN_EXPORT void KestraneSetImageFolder(const char* /*in*/ folder);

/// KestraneSetImageFolder, as GetProcAddress finds it.
typedef void (*KestraneSetImageFolderFn)(const char*);

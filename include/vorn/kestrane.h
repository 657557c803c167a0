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

/// Confines table images to the folder given with KestraneSetImageFolder (nonzero), or lets
/// absolute local names and names that leave the folder load as well (zero, the default). A
/// confined controller refuses absolute names and names with a ".." component before any file
/// call, as it refuses network, device and stream names in either mode.
/// @param[in] confine nonzero to confine, zero to allow names outside the folder
VORN_EXPORT void KestraneConfineImages(int /*in*/ confine);

/// KestraneConfineImages, as GetProcAddress finds it.
typedef void (*KestraneConfineImagesFn)(int);

// What the reference controller lets tests and hosts observe and set. Exported by plain name
// beside GetObjectController; resolve them with GetProcAddress on the loaded library.
#pragma once

#include "controller_interfaces.h"

// Image objects made and not yet destroyed.
VORN_EXPORT int32_t KestraneLiveImageCount();
// The arguments of the last DestroyObject call (null and 0 before the first).
VORN_EXPORT void KestraneLastDestroyed(IImageObject** object, int32_t* typeId);
// Defines an image by name: Load of that name gives this size, CreateRegion the rectangle
// {left, top, right, bottom} (an empty one gives a null region). Names are matched with case.
VORN_EXPORT void KestraneDefineImage(const char* name, int32_t width, int32_t height, const RECT* region);
// Forgets every defined image.
VORN_EXPORT void KestraneClearImages();
// Sets the folder against which relative image names resolve (null or empty: the current
// directory). Hosts call it with the folder their configuration came from; see image_folder.h.
VORN_EXPORT void KestraneSetImageFolder(const char* folder);

typedef int32_t (*KestraneLiveImageCountFn)();
typedef void (*KestraneLastDestroyedFn)(IImageObject**, int32_t*);
typedef void (*KestraneDefineImageFn)(const char*, int32_t, int32_t, const RECT*);
typedef void (*KestraneClearImagesFn)();
typedef void (*KestraneSetImageFolderFn)(const char*);

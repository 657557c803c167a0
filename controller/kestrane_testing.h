// What the test build of the reference controller (target kestrane_testing, bin/control/) lets
// tests observe and set. Exported by plain name beside GetObjectController and
// KestraneSetImageFolder; resolve them with GetProcAddress (their types are in
// vorn/kestrane_journal.h: the checking controller exports them too). The shipped library has none
// of them.
#pragma once

#include "vorn/controller_interfaces.h"
#include "vorn/kestrane.h"
#include "vorn/kestrane_journal.h"

// Image objects made and not yet destroyed.
VORN_EXPORT int32_t KestraneLiveImageCount();
// The arguments of the last DestroyObject call (null and 0 before the first).
VORN_EXPORT void KestraneLastDestroyed(IImageObject** object, int32_t* typeId);
// Defines an image by name: Load of that name gives this size, CreateRegion the rectangle
// {left, top, right, bottom} (an empty one gives a null region). Names are matched with case.
VORN_EXPORT void KestraneDefineImage(const char* name, int32_t width, int32_t height, const RECT* region);
// Forgets every defined image.
VORN_EXPORT void KestraneClearImages();

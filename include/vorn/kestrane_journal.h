/// @file
/// The journal of the validator's checking controller (KestraneJournal.dll beside vornhost):
/// the reference controller that also writes down, in order, every load and unload of its
/// library and every image object made and destroyed. vornhost validate installs it in a check's
/// folder as control/Kestrane.dll and reads the journal once the plug-in is done with it.
#pragma once

#include "vorn/controller_interfaces.h"

/// The checking controller's file name, beside vornhost (the same name natively).
const char KESTRANE_JOURNAL_LIBRARY[] = "KestraneJournal.dll";

/// The environment variable that names the journal file. While it is set, the checking
/// controller appends one line per event to that file, opening and closing it for each line, so
/// that the journal holds every event up to an unload or a crash; while it is not set, the
/// library writes nothing and is the reference controller.
const char KESTRANE_JOURNAL_VARIABLE[] = "VORN_CONTROLLER_JOURNAL";

/// The first word of a line "load": the library was loaded (process attach: its static objects
/// were made).
const char KESTRANE_JOURNAL_LOAD[] = "load";
/// The first word of a line "unload": the library is being unloaded (process detach: its static
/// objects are destroyed).
const char KESTRANE_JOURNAL_UNLOAD[] = "unload";
/// The first word of a line "create TYPE PARAM ADDRESS": CreateObject(TYPE, PARAM) returned
/// ADDRESS (hexadecimal, 0 for null).
const char KESTRANE_JOURNAL_CREATE[] = "create";
/// The first word of a line "destroy ADDRESS TYPE": DestroyObject(ADDRESS, TYPE) was called;
/// written before the object is destroyed.
const char KESTRANE_JOURNAL_DESTROY[] = "destroy";

// The checking controller also exports the hooks of the controller's test build, by plain name,
// for the validator's behaviour cases; resolve them with GetProcAddress.

/// KestraneLiveImageCount(): the image objects made and not yet destroyed.
typedef int32_t (*KestraneLiveImageCountFn)();
/// KestraneLastDestroyed(object, typeId): the arguments of the last DestroyObject call (null and 0
/// before the first).
typedef void (*KestraneLastDestroyedFn)(IImageObject**, int32_t*);
/// KestraneDefineImage(name, width, height, region): defines an image by name, which Load of that
/// name then gives without a file (an empty region gives a null region).
typedef void (*KestraneDefineImageFn)(const char*, int32_t, int32_t, const RECT*);
/// KestraneClearImages(): forgets every defined image.
typedef void (*KestraneClearImagesFn)();

/// The checking controller alone also serves image objects of the caller's, for the cases that
/// run the plug-in with a controller that gives no image object or one the case watches (a mock):
/// KestraneServeImages(serve, object) with serve true makes every later CreateObject of an image
/// answer `object` (null included) in place of an image object of its own, until it is called
/// with serve false. A served object stays the caller's: its DestroyObject is written into the
/// journal and not passed on. The library starts without serving, so a host that never calls it
/// gets the reference controller's image objects.
typedef void (*KestraneServeImagesFn)(VBOOL serve, IImageObject* object);

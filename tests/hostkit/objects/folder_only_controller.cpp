// A stand-in controller library that can be told its image folder but not to confine table
// images: an older controller, which a host asked to confine images must not run with.
#include "vorn/abi.h"

VORN_EXPORT void KestraneSetImageFolder(const char*) {}

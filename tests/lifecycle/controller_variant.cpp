// The stand-in for the controller library that the loader's test finds in its folder: a library
// that loads but offers no GetObjectController.
#include <stdint.h>

#include "vorn/controller_interfaces.h"

VORN_EXPORT int32_t NotAController() { return 0; }

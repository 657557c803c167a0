// Loads the controller library "control\Kestrane.dll" from the host executable's directory.
#pragma once

#include "vorn/controller_interfaces.h"

// Writes the library handle into /*out*/ *library (null when it did not load) and returns the
// controller from its GetObjectController export, or null. Every call that loads the library
// adds one reference on it, which the caller releases with FreeLibrary.
IObjectController* LoadObjectController(HMODULE* library);

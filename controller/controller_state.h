// The reference controller, and what it has made and ended so far (for the test build's hooks).
#pragma once

#include "vorn/controller_interfaces.h"

// The one controller object of the library; never released.
IObjectController* ReferenceController();

// Image objects made and not yet destroyed.
int32_t LiveImageCount();
// The arguments of the last DestroyObject call (null and 0 before the first).
void LastDestroyed(IImageObject** object, int32_t* typeId);

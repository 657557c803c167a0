// GetObjectController of the shipped and the test build: the reference controller itself.
#include "controller/controller_state.h"

VORN_EXPORT IObjectController* GetObjectController() { return ReferenceController(); }

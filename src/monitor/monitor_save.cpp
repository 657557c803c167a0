#include "cmonitor_object.h"

// Neutral until the monitor section is written: nothing is saved.
VBOOL VORN_CALL CMonitorObject::Save(IConfigWriter* writer) {
    (void)writer;
    return 1;
}

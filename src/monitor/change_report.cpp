#include "cmonitor_object.h"

// Neutral until the report is built: nothing to report.
char* VORN_CALL CMonitorObject::GetChangeReport() { return nullptr; }

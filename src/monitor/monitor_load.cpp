#include "cmonitor_object.h"
#include "text_utils.h"

const char* VORN_CALL CMonitorObject::GetTitle() { return title_; }
const char* VORN_CALL CMonitorObject::GetTable() { return table_; }
void VORN_CALL CMonitorObject::SetTitle(const char* title) { CopyText(title_, sizeof title_, title); }
void VORN_CALL CMonitorObject::SetTable(const char* table) { CopyText(table_, sizeof table_, table); }

// Neutral until the monitor section is read: nothing is loaded.
VBOOL VORN_CALL CMonitorObject::Load(int32_t unused) {
    (void)unused;
    return 1;
}

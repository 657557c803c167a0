// Compiled by clang for each Windows C++ ABI with -fdump-vtable-layouts: one virtual call per
// interface makes the compiler lay out, and print, that interface's table.
#include "vorn/controller_interfaces.h"
#include "vorn/display_object.h"
#include "vorn/host_interfaces.h"
#include "vorn/monitor_object.h"

void ProbeHostTables(IObjectOwner* owner, ICanvas* canvas, IObjectHandler* handler, IConfigStore* store,
                     IConfigFile* file, IConfigWriter* writer, IPathObject* path) {
    owner->GetConfigStore();
    canvas->InvalidateRect(nullptr);
    handler->OnPathFinished();
    store->GetFileCount();
    file->EnumKey(nullptr, 0, nullptr, 0, nullptr, 0);
    writer->Flush();
    path->GetDuration();
}

void ProbeControllerTables(IObjectController* controller, IImageObject* image) {
    controller->CreateObject(VORN_TYPE_IMAGE, 1);
    image->GetWidth();
}

void ProbeObjectTables(IDisplayObject* object, IMonitorObject* monitor) {
    object->GetX();
    monitor->GetTitle();
}

// Level 3: a monitor made while the controller library is missing, or present without its
// export GetObjectController. The plug-in may refuse to make the object or make one without a
// table image, but it must not call through the missing controller: the object loads, saves,
// reports and dies like any other, and hands out no image object and no region. The check's
// process runs from a copy of vornhost in a folder that the runner prepared (HostFolder).
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "hostkit/validate/checks.h"
#include "hostkit/validate/harness.h"
#include "hostkit/validate/raw_call.h"

namespace validate {

namespace {

// Whether the file exists; `path` may separate folders with backslashes, as the plug-in does.
bool Exists(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// Runs a monitor through its life with no controller to reach; `controller` names the library
// that the plug-in finds in the controller's place and must have released after the kill, or
// is empty when there is none.
void LiveWithoutController(const CheckEnv& env, const std::string& controller) {
    Breadcrumb("QueryVornInterface(5) without a controller");
    void* monitor = nullptr;
    if (env.plugin.queryVornInterface(VORN_TYPE_MONITOR, &monitor) != 1 || monitor == nullptr) {
        // Refusing to make the object is one of the two sound answers.
        Expect(monitor == nullptr, "expected QueryVornInterface(5) that answers false to give no object");
        return;
    }
    Host host;
    host.Attach(monitor);
    WriteSmallConfig(&host.store.File(0), WriteTableImage(env.scratchFolder));
    Breadcrumb("Load without a controller");
    Expect(Slot<VBOOL>(monitor, MonitorSlot::Load, 0) == 1, "expected Load without a controller to answer true");
    Expect(Slot<void*>(monitor, MonitorSlot::GetImageObject) == nullptr,
           "expected GetImageObject without a controller to give null, got an object");
    Expect(Slot<HRGN>(monitor, MonitorSlot::GetRegion) == nullptr,
           "expected GetRegion without a table image to give null");
    Breadcrumb("ReloadGraphics without a controller");
    Slot<VBOOL>(monitor, MonitorSlot::ReloadGraphics);
    Breadcrumb("Save and the change report without a controller");
    hostkit::fakes::MemoryConfigFile target;
    StrictWriter writer(&target);
    Slot<VBOOL>(monitor, MonitorSlot::Save, static_cast<IConfigWriter*>(&writer));
    Slot<void>(monitor, MonitorSlot::AddScene, "Late");
    TakeChangeReport(monitor);
    Breadcrumb("KillInterface without a controller");
    env.plugin.Kill(monitor);
    if (controller.empty()) return;
    Expect(GetModuleHandleA(controller.c_str()) == nullptr,
           "expected the library in the controller's place (" + controller +
               ") released after the object was killed, but it is still loaded");
}

}  // namespace

void CheckControllerMissing(const CheckEnv& env) {
    const std::string controller = ControllerPath();
    Expect(!Exists(controller), "expected this check to run where no " + controller + " exists");
    LiveWithoutController(env, "");
}

void CheckControllerWithoutExport(const CheckEnv& env) {
    const std::string controller = ControllerPath();
    Expect(Exists(controller), "expected this check to run beside a library in the controller's place, " + controller);
    LiveWithoutController(env, controller);
}

}  // namespace validate

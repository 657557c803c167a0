/*
 * Sets up a monitor in the constructor and stops at the first failure, leaving the reason in
 * problem_ and monitor_ null, so Problem() has to be checked before the monitor is used.
 */
#include "tests/support/hostkit/loaded_monitor.h"

#include "hostkit/objects/ini_writer.h"
#include "hostkit/objects/module_paths.h"

LoadedMonitor::LoadedMonitor(hostkit::ini::IniStore& store) : store_(store), owner_(store) {
    if (!plugin_.Load(hostkit::objects::DefaultPluginPath(), &problem_)) return;
    monitor_ = plugin_.CreateMonitor();
    if (monitor_ == nullptr) {
        problem_ = "the plug-in made no monitor";
        return;
    }
    // The monitor gets its owner, canvas and handler before Load, so they are in place while it
    // loads.
    monitor_->SetOwner(&owner_);
    monitor_->SetCanvas(&canvas_);
    monitor_->SetHandler(&handler_);
    monitor_->Load(0);
}

LoadedMonitor::~LoadedMonitor() {
    // Members are destroyed after this body, so the plug-in loader still exists here.
    if (monitor_ != nullptr) plugin_.DestroyMonitor(monitor_);
}

bool LoadedMonitor::Save(std::string* error) {
    hostkit::objects::IniWriter writer(store_);
    monitor_->Save(&writer);
    *error = writer.Error();
    return writer.Flushed() && writer.Error().empty();
}

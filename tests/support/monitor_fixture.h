// A fixture for the monitor's own operations: a monitor made directly (the plug-in's classes
// are linked into every test program) whose owner hands out an in-memory configuration, and
// the controller probe that defines the table images it loads.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "monitor/cmonitor_object.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "tests/support/plugin_library.h"

class MonitorTest : public ::testing::Test {
protected:
    MonitorTest() : owner(&config), monitor(new CMonitorObject) { monitor->SetOwner(&owner); }
    ~MonitorTest() override { probe.ClearImages(); }

    // Sets a key of the "monitor" section in the first configuration file.
    void SetMonitorKey(const std::string& key, const std::string& value) { config.File().Set("monitor", key, value); }
    VBOOL Load() { return monitor->Load(0); }

    ControllerProbe probe;
    hostkit::fakes::MemoryConfig config;
    hostkit::fakes::FakeOwner owner;
    std::unique_ptr<CMonitorObject> monitor;
};

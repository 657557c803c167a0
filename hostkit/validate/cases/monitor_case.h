// The fixture of most behaviour cases: a monitor of the plug-in under test, made through
// QueryVornInterface as a host makes one, whose owner hands out an in-memory configuration, and
// the controller probe that defines the table images it loads (a group that defines images runs
// with the checking controller, HostFolder::kCheckingController).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "hostkit/objects/controller_probe.h"
#include "hostkit/validate/cases/case_env.h"

namespace cases {

class MonitorCase : public ::testing::Test {
protected:
    MonitorCase() : owner(&config), monitor(NewMonitor()) {
        if (monitor != nullptr) monitor->SetOwner(&owner);
    }
    ~MonitorCase() override {
        KillMonitor(monitor);
        probe.ClearImages();
    }
    void SetUp() override { ASSERT_NE(monitor, nullptr) << "the plug-in made no monitor"; }

    // Sets a key of the "monitor" section in the first configuration file.
    void SetMonitorKey(const std::string& key, const std::string& value) { config.File().Set("monitor", key, value); }
    VBOOL Load() { return monitor->Load(0); }

    hostkit::objects::ControllerProbe probe;
    hostkit::fakes::MemoryConfig config;
    hostkit::fakes::FakeOwner owner;
    IMonitorObject* monitor;
};

}  // namespace cases

// The reference host's handler, reached as a host reaches it: through the plug-in's monitor,
// which forwards each event to its handler unchanged.
#include "hostkit/objects/host_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hostkit/objects/module_paths.h"
#include "hostkit/objects/plugin_loader.h"

namespace {

// One call on the monitor and what the handler should have recorded after it. Argument slots
// beyond the arity hold 0.
struct ForwardedEvent {
    const char* call;
    std::function<VBOOL(IMonitorObject&)> send;
    char name;
    int arity;
    int32_t arguments[3];
};

// The numbers differ from row to row and within a row, so swapped, repeated or stale arguments
// show. The negative ones, -12 and -31, check that the sign survives.
const ForwardedEvent kEvents[] = {
    {"HandleEventA", [](IMonitorObject& m) { return m.HandleEventA(11, -12, 13); }, 'A', 3, {11, -12, 13}},
    {"HandleEventB", [](IMonitorObject& m) { return m.HandleEventB(21, 22); }, 'B', 2, {21, 22, 0}},
    {"HandleEventC", [](IMonitorObject& m) { return m.HandleEventC(-31); }, 'C', 1, {-31, 0, 0}},
    {"HandleEventD", [](IMonitorObject& m) { return m.HandleEventD(41, 42); }, 'D', 2, {41, 42, 0}},
    {"HandleEventE", [](IMonitorObject& m) { return m.HandleEventE(51, 52); }, 'E', 2, {51, 52, 0}},
    {"HandleEventF", [](IMonitorObject& m) { return m.HandleEventF(61, 62); }, 'F', 2, {61, 62, 0}},
    {"HandleEventG", [](IMonitorObject& m) { return m.HandleEventG(71, 72); }, 'G', 2, {71, 72, 0}},
    {"HandleEventH", [](IMonitorObject& m) { return m.HandleEventH(81, 82); }, 'H', 2, {81, 82, 0}},
    {"HandleEventI", [](IMonitorObject& m) { return m.HandleEventI(91, 92); }, 'I', 2, {91, 92, 0}},
    {"HandleEventJ", [](IMonitorObject& m) { return m.HandleEventJ(101); }, 'J', 1, {101, 0, 0}},
};

TEST(HostHandler, RemembersTheLastEventTheMonitorForwarded) {
    hostkit::objects::PluginLoader loader;
    std::string error;
    ASSERT_TRUE(loader.Load(hostkit::objects::DefaultPluginPath(), &error)) << error;
    IMonitorObject* monitor = loader.CreateMonitor();
    ASSERT_NE(monitor, nullptr);
    hostkit::objects::HostHandler handler;
    // Before the first event the name is 0, which no row of the table uses.
    EXPECT_EQ(handler.LastEvent().name, 0);
    monitor->SetHandler(&handler);
    int sent = 0;
    for (const ForwardedEvent& event : kEvents) {
        SCOPED_TRACE(event.call);
        // The handler's answer has to come back through the monitor as well.
        EXPECT_EQ(event.send(*monitor), 1);
        // The count must rise by exactly one per call, so an event that is dropped or delivered
        // twice fails here.
        EXPECT_EQ(handler.Events(), ++sent);
        const hostkit::objects::ReceivedEvent& received = handler.LastEvent();
        EXPECT_EQ(received.name, event.name);
        EXPECT_EQ(received.arity, event.arity);
        // Compares all three slots whatever the arity: after HandleEventA left 13 in the last one,
        // HandleEventB must have set it back to 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(received.arguments[i], event.arguments[i]) << "argument " << i;
    }
    // Detached first, so the monitor holds no handler while it is destroyed.
    monitor->SetHandler(nullptr);
    EXPECT_TRUE(loader.DestroyMonitor(monitor));
}

}  // namespace

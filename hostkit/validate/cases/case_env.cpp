/*
 * Keeps one copy of the run's check environment and answers the cases from it, so SetEnv has to
 * come before the other functions; monitors are made and ended through the plug-in's own entry
 * points held there.
 */
#include "hostkit/validate/cases/case_env.h"

#include <gtest/gtest.h>

namespace cases {

namespace {

validate::CheckEnv& TheEnv() {
    static validate::CheckEnv env;
    return env;
}

}  // namespace

void SetEnv(const validate::CheckEnv& env) { TheEnv() = env; }

const validate::PluginUnderTest& Plugin() { return TheEnv().plugin; }

const std::string& ScratchFolder() { return TheEnv().scratchFolder; }

uint32_t Seed() { return TheEnv().seed; }

IMonitorObject* NewMonitor() {
    void* object = nullptr;
    const validate::PluginUnderTest& plugin = Plugin();
    // A false answer returns null here at once; a true answer with a null object adds a different
    // failure below and still returns null.
    if (plugin.queryVornInterface == nullptr || plugin.queryVornInterface(VORN_TYPE_MONITOR, &object) == 0) {
        ADD_FAILURE() << "QueryVornInterface(5, ...) made no monitor";
        return nullptr;
    }
    if (object == nullptr) ADD_FAILURE() << "QueryVornInterface(5, ...) answered true with a null monitor";
    return static_cast<IMonitorObject*>(object);
}

void KillMonitor(IMonitorObject* monitor) {
    if (monitor == nullptr) return;
    EXPECT_EQ(Plugin().killInterface(VORN_TYPE_MONITOR, monitor), 1) << "KillInterface(5, monitor)";
}

}  // namespace cases

// Runs each check in a child process of vornhost (vornhost itself, with the hidden option that
// names the check) under a time limit, and turns how the child ended into the check's result.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "hostkit/validate/checks.h"

namespace validate {

struct CheckResult {
    std::string name;
    int level = 0;
    bool passed = false;
    // What was expected and what happened; empty for a pass.
    std::string message;
    double seconds = 0;
};

struct RunSettings {
    std::string plugin;
    uint32_t seed = 0;
    unsigned timeoutSeconds = 0;
};

CheckResult RunCheckInChild(const CheckInfo& check, const RunSettings& settings);

}  // namespace validate

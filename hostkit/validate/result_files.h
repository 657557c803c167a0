// The validator's results for CI systems: JSON, and JUnit XML (testsuites, testsuite, testcase,
// failure), with the same checks, outcomes and messages as the printed lines.
#pragma once

#include <string>
#include <vector>

#include "hostkit/validate/check_runner.h"

namespace validate {

struct RunSummary {
    std::string plugin;
    int level = 0;
    uint32_t seed = 0;
    std::vector<CheckResult> results;
};

std::string ResultsAsJson(const RunSummary& summary);
std::string ResultsAsJunit(const RunSummary& summary);

}  // namespace validate

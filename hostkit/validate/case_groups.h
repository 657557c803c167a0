// The behaviour cases: GoogleTest cases built into vornhost, each in a group that the validator
// runs as one of its checks. A group is a check like any other (level, folder, a process of its
// own); its process runs the GoogleTest suites that the group names, against the plug-in under
// test, and fails with the cases' failures. CTest runs every group against our builds through
// `vornhost validate --only`, so that what our tests check and what a vendor runs are one suite.
//
// A case file registers its group beside its cases:
//
//     VORN_CASE_GROUP(kNameComparison, "name-comparison", 2, "NameComparison");
//
// where the last argument lists the group's GoogleTest suites, separated by ":" (each matches the
// suite and its parameterised instantiations, Cases/Suite).
#pragma once

#include <string>
#include <vector>

#include "hostkit/validate/checks.h"

namespace validate {

struct CaseGroup {
    const char* name;
    int level;
    // The GoogleTest suites of the group, "A:B".
    const char* suites;
    HostFolder folder = HostFolder::kBesideController;
};

// Adds a group to the validator's checks; answers true so that a static can hold the call. A name
// taken twice ends the process at start with a message: two groups of one name would run as one.
bool RegisterCaseGroup(const CaseGroup& group);
// Every registered group, in the order of registration.
const std::vector<CaseGroup>& CaseGroups();
// The GoogleTest filter of a group's suites: Suite.* and */Suite.* for each.
std::string FilterOf(const char* suites);

// Runs the group's cases in this process against env's plug-in (the check's run for a case
// group): passes when every case passed, throws CheckFailed naming each failing case otherwise,
// and when no case of the group ran at all.
void RunCaseGroup(const CheckEnv& env, const char* suites);

// Every case (Suite.Case) and the group that runs it; a case of no group is listed with an
// empty group. Fills the GoogleTest registry first.
std::vector<std::pair<std::string, std::string>> CasesByGroup();

}  // namespace validate

#define VORN_CASE_GROUP_JOIN2(a, b) a##b
#define VORN_CASE_GROUP_JOIN(a, b) VORN_CASE_GROUP_JOIN2(a, b)
#define VORN_CASE_GROUP(variable, ...)                                               \
    [[maybe_unused]] static const bool VORN_CASE_GROUP_JOIN(variable, _registered) = \
        ::validate::RegisterCaseGroup(::validate::CaseGroup{__VA_ARGS__})

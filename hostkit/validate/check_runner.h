// Runs each check in a child process of vornhost (vornhost itself, with the hidden option that
// names the check) under a time limit, and turns how the child ended into the check's result.
#pragma once

#include <stdint.h>

#include <filesystem>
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
    // Whether the check's process crashed or hung, rather than reporting a failure itself.
    bool died = false;
    // What the check noted last (NoteState) before it ended; empty when it noted nothing.
    std::string state;
};

struct RunSettings {
    std::string plugin;
    uint32_t seed = 0;
    unsigned timeoutSeconds = 0;
    // The one case the check replays (CheckEnv::replay); empty for its whole run.
    std::string replay;
};

CheckResult RunCheckInChild(const CheckInfo& check, const RunSettings& settings);

// A new, empty folder in `root` for one check's files, named after this process and the check.
// The process id comes round again (Wine gives it out anew), and a folder of an earlier run may
// still be there, even in use (a running copy of vornhost cannot be removed): the first name not
// taken is used, and no folder that this call did not make is touched. Empty when none could be
// made, with the reason in /*out*/ *error.
std::filesystem::path NewScratchFolder(const std::filesystem::path& root, const std::string& check, std::string* error);

}  // namespace validate

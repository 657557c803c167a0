// What a check runs with, and how it fails. A check runs alone in a child process of vornhost;
// it fails by throwing CheckFailed, or by dying (a crash, a trap on a slot the plug-in may not
// call, a hang), which the parent process reports under the check's name.
#pragma once

#include <stdint.h>

#include <stdexcept>
#include <string>

#include "vorn/plugin_exports.h"

namespace validate {

class CheckFailed : public std::runtime_error {
public:
    explicit CheckFailed(const std::string& what) : std::runtime_error(what) {}
};

// Throws CheckFailed with `message` unless `condition` holds.
void Expect(bool condition, const std::string& message);
// "expected <expected>, got <actual>" for texts and numbers.
std::string Got(const std::string& expected, const std::string& actual);
std::string Got(int64_t expected, int64_t actual);
// A text as a check prints it: quoted, "<null>" for a null pointer.
std::string Quote(const char* text);

// The plug-in under test: the file it was loaded from, its module and its three exports, each
// null when missing.
struct PluginUnderTest {
    std::string path;
    HMODULE module = nullptr;
    GetSupportedObjectsFn getSupportedObjects = nullptr;
    QueryVornInterfaceFn queryVornInterface = nullptr;
    KillInterfaceFn killInterface = nullptr;

    // A new monitor (QueryVornInterface with type 5); fails the check when none is made.
    void* Create() const;
    // KillInterface with type 5; fails the check when it answers false.
    void Kill(void* object) const;
};

struct CheckEnv {
    PluginUnderTest plugin;
    // A folder of the check's own, for the table image and other files.
    std::string scratchFolder;
    uint32_t seed = 0;
    // Where the child process writes its result; Breadcrumb notes what runs, for a death report.
    std::string resultFile;
    // What a check that can replay one case of its own (level 5: one call sequence) replays
    // instead of its whole run; empty for the whole run.
    std::string replay;
};

// The running check's result file; set once by the child process before the check starts.
void SetResultFile(const std::string& path);
// Notes what the check is doing now, so that a report of its death can say.
void Breadcrumb(const std::string& doing);
const std::string& CurrentBreadcrumb();
// Keeps a note of what the check is about to run, in a form it can replay (CheckEnv::replay),
// in the state file beside the result file: should the check die, the parent finds it there.
void NoteState(const std::string& state);
// The state file that goes with a result file.
std::string StateFileOf(const std::string& resultFile);
// Writes the check's result ("PASS", or "FAIL " and the message) into the result file.
void WriteResult(bool passed, const std::string& message);
// Fails the check at once from a place where no exception may pass (inside a call from the
// plug-in): writes the result and ends the process.
[[noreturn]] void FailAndExit(const std::string& message);

}  // namespace validate

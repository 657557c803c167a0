// The validator's checks, from quick (level 1) to thorough (level 5). Each runs alone in a child
// process; it passes by returning and fails by throwing CheckFailed or by dying.
#pragma once

#include <string>
#include <vector>

#include "hostkit/validate/check_env.h"

namespace validate {

// Where the check's process runs from, and so which controller library the plug-in finds there.
enum class HostFolder {
    // vornhost's own folder, with the controller beside it.
    kBesideController,
    // a copy of vornhost in a folder without control\Kestrane.dll.
    kWithoutController,
    // a copy of vornhost whose control\Kestrane.dll is a library without GetObjectController
    // (a copy of the plug-in under test).
    kControllerWithoutExport,
    // a copy of vornhost whose control\Kestrane.dll is the checking controller (a copy of
    // KestraneJournal.dll beside vornhost, vorn/kestrane_journal.h).
    kCheckingController,
};

struct CheckInfo;
struct CheckResult;
struct RunSettings;
// Called in the parent when the check's process failed and left a state note: gives the
// message to report instead (level 5 shrinks the call sequence that killed its process).
typedef std::string (*AfterDeath)(const CheckInfo& check, const RunSettings& settings, const CheckResult& death);

struct CheckInfo {
    const char* name;
    int level;
    void (*run)(const CheckEnv& env);
    HostFolder folder = HostFolder::kBesideController;
    AfterDeath afterDeath = nullptr;
    // For a group of behaviour cases (case_groups.h): its GoogleTest suites, which the check's
    // process runs in place of `run`.
    const char* suites = nullptr;
};

// Every check, in the order they run: by level, and within a level the checks of this table
// before the groups of behaviour cases, which run by name.
const std::vector<CheckInfo>& AllChecks();

// Level 1: the three exports.
void CheckExportsByName(const CheckEnv& env);
void CheckEnumerationCount(const CheckEnv& env);
void CheckEnumerationEntry(const CheckEnv& env);
void CheckEnumerationStray(const CheckEnv& env);
void CheckCreateForeignType(const CheckEnv& env);
void CheckKillFreshAndNull(const CheckEnv& env);
// Level 2: every slot at its raw index.
void CheckComSlots(const CheckEnv& env);
void CheckIdentity(const CheckEnv& env);
void CheckGeometry(const CheckEnv& env);
void CheckFlagsAndTags(const CheckEnv& env);
void CheckLinksAndMotion(const CheckEnv& env);
void CheckEvents(const CheckEnv& env);
void CheckLoadSection(const CheckEnv& env);
void CheckEditLayersAndScenes(const CheckEnv& env);
void CheckSaveCalls(const CheckEnv& env);
void CheckChangeReport(const CheckEnv& env);
void CheckDispose(const CheckEnv& env);
// Level 2, case by case (checks_contract.cpp).
void CheckRedrawRequests(const CheckEnv& env);
void CheckFullName(const CheckEnv& env);
void CheckHitTests(const CheckEnv& env);
void CheckMotion(const CheckEnv& env);
void CheckEventsWithoutHandler(const CheckEnv& env);
void CheckLoadCases(const CheckEnv& env);
void CheckIndexEdges(const CheckEnv& env);
void CheckReportLines(const CheckEnv& env);
void CheckSaveCases(const CheckEnv& env);
void CheckRegionReplaced(const CheckEnv& env);
// Level 3: limits and the round trip.
void CheckLayerLimit(const CheckEnv& env);
void CheckSceneLayerLimit(const CheckEnv& env);
void CheckLongTexts(const CheckEnv& env);
void CheckLargeReport(const CheckEnv& env);
void CheckRoundTrip(const CheckEnv& env);
void CheckControllerMissing(const CheckEnv& env);
void CheckControllerWithoutExport(const CheckEnv& env);
// Level 3: the controller library's loads and image objects, from the checking controller's journal.
void CheckOneImagePerMonitor(const CheckEnv& env);
void CheckControllerOutlivesImages(const CheckEnv& env);
void CheckControllerUnloadedAfterLast(const CheckEnv& env);
std::string JournalAfterDeath(const CheckInfo& check, const RunSettings& settings, const CheckResult& death);
// Level 4: memory over many cycles, and the controller's unloading.
void CheckMemoryFlat(const CheckEnv& env);
void CheckControllerUnloaded(const CheckEnv& env);
void CheckHeapExact(const CheckEnv& env);
// Level 5: seeded random call sequences.
void CheckRandomSequences(const CheckEnv& env);
std::string ShrinkDeadSequence(const CheckInfo& check, const RunSettings& settings, const CheckResult& death);

}  // namespace validate

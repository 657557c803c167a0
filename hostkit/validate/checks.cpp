/*
 * Builds the ordered list of checks that a run goes through and hands it out by const reference.
 * Fixed rows name a function for each built-in check; the registered groups of behaviour cases are
 * appended to them as rows that carry suite names in place of a function. Two sorts then fix the
 * order: the groups by name before they join the table, and the whole table by level afterwards.
 * The list is made once, on the first call, so a group that registers later than that does not
 * appear in it.
 */
#include "hostkit/validate/checks.h"

#include <string.h>

#include <algorithm>

#include "hostkit/validate/case_groups.h"

namespace validate {

// The lambda runs on the first call alone, and the language guards that initialisation against
// concurrent callers. The vector is not changed afterwards, so references to its rows stay good
// until static objects are destroyed.
const std::vector<CheckInfo>& AllChecks() {
    static const std::vector<CheckInfo> checks = [] {
        // A row that stops after the function takes the defaults of CheckInfo: vornhost's own
        // folder, no afterDeath and no suites. The name also goes into the child's command line
        // and into the scratch folder's name (check_runner.cpp), so it has to be fit for a folder
        // name.
        std::vector<CheckInfo> table = {
            {"exports-by-name", 1, CheckExportsByName},
            {"enumerate-count", 1, CheckEnumerationCount},
            {"enumerate-entry", 1, CheckEnumerationEntry},
            {"enumerate-stray-index", 1, CheckEnumerationStray},
            {"create-foreign-type", 1, CheckCreateForeignType},
            {"kill-fresh-and-null", 1, CheckKillFreshAndNull},
            {"com-slots", 2, CheckComSlots},
            {"identity", 2, CheckIdentity},
            {"geometry", 2, CheckGeometry},
            {"flags-and-tags", 2, CheckFlagsAndTags},
            {"links-and-motion", 2, CheckLinksAndMotion},
            {"events", 2, CheckEvents},
            {"load-section", 2, CheckLoadSection},
            {"edit-layers-and-scenes", 2, CheckEditLayersAndScenes},
            {"save-calls", 2, CheckSaveCalls},
            {"change-report", 2, CheckChangeReport},
            {"dispose", 2, CheckDispose},
            {"redraw-requests", 2, CheckRedrawRequests},
            {"full-name", 2, CheckFullName},
            {"hit-tests", 2, CheckHitTests},
            {"motion", 2, CheckMotion},
            {"events-without-handler", 2, CheckEventsWithoutHandler},
            {"load-cases", 2, CheckLoadCases},
            {"index-edges", 2, CheckIndexEdges},
            {"report-lines", 2, CheckReportLines},
            {"save-cases", 2, CheckSaveCases},
            {"region-replaced", 2, CheckRegionReplaced},
            {"limit-layers", 3, CheckLayerLimit},
            {"limit-scene-layers", 3, CheckSceneLayerLimit},
            {"limit-long-texts", 3, CheckLongTexts},
            {"limit-report-size", 3, CheckLargeReport},
            {"round-trip", 3, CheckRoundTrip},
            {"controller-missing", 3, CheckControllerMissing, HostFolder::kWithoutController},
            {"controller-without-export", 3, CheckControllerWithoutExport, HostFolder::kControllerWithoutExport},
            {"journal-one-image-per-monitor", 3, CheckOneImagePerMonitor, HostFolder::kCheckingController,
             JournalAfterDeath},
            {"journal-controller-outlives-images", 3, CheckControllerOutlivesImages, HostFolder::kCheckingController,
             JournalAfterDeath},
            {"journal-controller-unloaded", 3, CheckControllerUnloadedAfterLast, HostFolder::kCheckingController,
             JournalAfterDeath},
            {"memory-flat", 4, CheckMemoryFlat},
            {"controller-unloaded", 4, CheckControllerUnloaded},
            {"heap-exact", 4, CheckHeapExact},
            {"random-sequences", 5, CheckRandomSequences, HostFolder::kBesideController, ShrinkDeadSequence},
        };
        // Groups register as their files' statics are made, in an order that differs between
        // builds: taken by name, they run and are listed in one order everywhere.
        std::vector<CaseGroup> groups = CaseGroups();
        // The names are C strings, so they are compared by content; comparing the pointers would
        // order them by address.
        std::sort(groups.begin(), groups.end(),
                  [](const CaseGroup& a, const CaseGroup& b) { return strcmp(a.name, b.name) < 0; });
        for (const CaseGroup& group : groups) {
            // A group's row has a null `run`, so code that starts a check must look at `suites`
            // before it calls through `run`.
            table.push_back(CheckInfo{group.name, group.level, nullptr, group.folder, nullptr, group.suites});
        }
        // The sort has to be stable to keep the order within a level. A level 2 group, appended
        // behind random-sequences (level 5), moves ahead of limit-layers (level 3) but stays
        // behind region-replaced, the last level 2 row of the table.
        std::stable_sort(table.begin(), table.end(),
                         [](const CheckInfo& a, const CheckInfo& b) { return a.level < b.level; });
        return table;
    }();
    return checks;
}

}  // namespace validate

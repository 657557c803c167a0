/*
 * Keeps the registry of case groups and runs one group's GoogleTest suites in the current process
 * as a validator check. Groups arrive through RegisterCaseGroup and stay in one process-wide list.
 * RunCaseGroup turns a suite list into a filter, swaps GoogleTest's printer for a collecting
 * listener, runs the cases and turns what was collected into one CheckFailed message. CasesByGroup
 * runs nothing: it walks GoogleTest's registry and matches suites to groups. Both initialise
 * GoogleTest through InitCases, where the first filter given holds for the process.
 */
#include "hostkit/validate/case_groups.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "hostkit/validate/cases/case_env.h"

namespace validate {

namespace {

std::vector<CaseGroup>& Groups() {
    // A local static is built on first use, so registrations made by static initialisers in other
    // source files find a live list, whatever order those files initialise in.
    static std::vector<CaseGroup> groups;
    return groups;
}

// How many failing cases the check's message names; the rest are counted.
const size_t kNamedFailures = 5;

std::vector<std::string> Split(const char* suites) {
    std::vector<std::string> names;
    std::string name;
    for (const char* c = suites; *c; ++c) {
        if (*c == ':') {
            // Empty pieces are dropped: "A::B:" gives A and B.
            if (!name.empty()) names.push_back(name);
            name.clear();
        } else {
            name += *c;
        }
    }
    if (!name.empty()) names.push_back(name);
    return names;
}

// The suite's own name: "Cases/LoadLayers" (a parameterised instantiation) is suite LoadLayers.
std::string BareSuite(const char* suite) {
    const char* slash = strrchr(suite, '/');
    return slash != nullptr ? slash + 1 : suite;
}

// A failure's text on one line, as every line of the validator's output is one check's: each run
// of line breaks and the spaces around them becomes one space.
std::string OneLine(const std::string& text) {
    std::string line;
    bool broken = false;
    for (char c : text) {
        if (c == '\n' || c == '\r' || (broken && c == ' ')) {
            broken = true;
            continue;
        }
        // The space is written only before the next kept character, so breaks at either end of the
        // text leave none: "a\n  b\n" becomes "a b".
        if (broken && !line.empty()) line += ' ';
        broken = false;
        line += c;
    }
    return line;
}

// GoogleTest reads its flags once per process, from an argument list.
void InitCases(const std::string& filter) {
    static bool initialised = false;
    if (initialised) return;
    initialised = true;
    std::string program = "vornhost";
    std::string filterFlag = "--gtest_filter=" + filter;
    // GoogleTest takes a mutable argument list, hence data() on local strings; argc leaves out the
    // closing null.
    char* argv[] = {program.data(), filterFlag.data(), nullptr};
    int argc = 2;
    testing::InitGoogleMock(&argc, argv);
}

// Notes each case as it starts (should the process die, the parent names the case) and collects
// every failure with the case it belongs to.
class FailureCollector : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& info) override {
        current_ = std::string(info.test_suite_name()) + "." + info.name();
        Breadcrumb("case " + current_);
        ++ran_;
    }
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        std::string where = result.file_name() != nullptr ? std::string(result.file_name()) : "";
        const size_t slash = where.find_last_of("/\\");
        if (slash != std::string::npos) where = where.substr(slash + 1);
        if (result.line_number() >= 0) where += ":" + std::to_string(result.line_number());
        // Cases run one after another, so comparing with the last entry is enough to list a case
        // with several failures once.
        if (failedCases_.empty() || failedCases_.back() != current_) failedCases_.push_back(current_);
        // The cap counts failures, not cases; failures_ goes on counting past it, so that
        // RunCaseGroup can tell how many were left out.
        if (messages_.size() < kNamedFailures)
            messages_.push_back(current_ + " (" + where + "): " + OneLine(result.summary()));
        ++failures_;
    }

    int ran_ = 0;
    size_t failures_ = 0;
    std::vector<std::string> failedCases_;
    std::vector<std::string> messages_;

private:
    std::string current_;
};

}  // namespace

bool RegisterCaseGroup(const CaseGroup& group) {
    for (const CaseGroup& other : Groups()) {
        if (strcmp(other.name, group.name) != 0) continue;
        fprintf(stderr, "vornhost: two case groups are named '%s'\n", group.name);
        abort();
    }
    // The copy keeps the group's char pointers, so its strings must live as long as the process,
    // as literals do.
    Groups().push_back(group);
    return true;
}

const std::vector<CaseGroup>& CaseGroups() { return Groups(); }

std::string FilterOf(const char* suites) {
    std::string filter;
    for (const std::string& suite : Split(suites)) {
        filter += (filter.empty() ? "" : ":") + suite + ".*:*/" + suite + ".*";
    }
    return filter;
}

void RunCaseGroup(const CheckEnv& env, const char* suites) {
    cases::SetEnv(env);
    InitCases(FilterOf(suites));
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // The check's process reports through its result file; GoogleTest's own printer stays quiet.
    delete listeners.Release(listeners.default_result_printer());
    FailureCollector* collector = new FailureCollector;
    // The listener list owns the collector from here on, so it is read after the run but not
    // deleted here.
    listeners.Append(collector);
    const int status = RUN_ALL_TESTS();
    // GoogleTest can report success when its filter matches nothing, so a misspelt suite name has
    // to be caught by the count.
    Expect(collector->ran_ > 0, std::string("no case of the suites ") + suites + " ran");
    if (collector->failedCases_.empty()) {
        Expect(status == 0, "the cases ended with status " + std::to_string(status) + " and no failure named");
        return;
    }
    std::string message =
        std::to_string(collector->failedCases_.size()) + " of " + std::to_string(collector->ran_) + " cases failed";
    for (const std::string& line : collector->messages_) message += "; " + line;
    // With 8 failures, 5 are spelled out and the message ends with "(and 3 more failures)".
    if (collector->failures_ > collector->messages_.size()) {
        message += "; (and " + std::to_string(collector->failures_ - collector->messages_.size()) + " more failures)";
    }
    throw CheckFailed(message);
}

std::vector<std::pair<std::string, std::string>> CasesByGroup() {
    // Initialising also instantiates the parameterised suites; the total counts below take in
    // every case, whatever the filter.
    InitCases("*");
    std::vector<std::pair<std::string, std::string>> cases;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        const std::string bare = BareSuite(suite.name());
        std::string owner;
        for (const CaseGroup& group : Groups()) {
            for (const std::string& name : Split(group.suites)) {
                // There is no early exit: if two groups name the suite, the one registered last is
                // given as its owner.
                if (name == bare) owner = group.name;
            }
        }
        for (int t = 0; t < suite.total_test_count(); ++t) {
            cases.emplace_back(std::string(suite.name()) + "." + suite.GetTestInfo(t)->name(), owner);
        }
    }
    return cases;
}

}  // namespace validate

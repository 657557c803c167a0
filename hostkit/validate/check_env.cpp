/*
 * Keeps the running check's result path and latest breadcrumb in process-wide strings and writes
 * outcomes in the form that the parent process reads. SetResultFile has to come first, since notes
 * and results take their path from it. Each write replaces the whole file, so a RUNNING note
 * stands until the next note or the final PASS or FAIL, and shows the parent where a dead check
 * stopped.
 */
#include "hostkit/validate/check_env.h"

#include <stdio.h>

namespace validate {

namespace {

// The status a child ends with after a failure that it reported itself.
const UINT kReportedFailureExit = 1;

std::string& ResultFile() {
    static std::string path;
    return path;
}

std::string& BreadcrumbText() {
    static std::string text;
    return text;
}

void WriteFile(const std::string& path, const std::string& text) {
    FILE* file = fopen(path.c_str(), "wb");
    // A failed open is silent here; the parent then finds neither PASS nor FAIL and counts the
    // check as dead.
    if (file == nullptr) return;
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
}

void WriteResultFile(const std::string& text) { WriteFile(ResultFile(), text); }

}  // namespace

void Expect(bool condition, const std::string& message) {
    if (!condition) throw CheckFailed(message);
}

std::string Got(const std::string& expected, const std::string& actual) {
    return "expected " + expected + ", got " + actual;
}

std::string Got(int64_t expected, int64_t actual) { return Got(std::to_string(expected), std::to_string(actual)); }

std::string Quote(const char* text) { return text != nullptr ? "\"" + std::string(text) + "\"" : "<null>"; }

void* PluginUnderTest::Create() const {
    // Starts null so that an export which answers true without storing an object is caught below.
    void* object = nullptr;
    Expect(queryVornInterface(VORN_TYPE_MONITOR, &object) == 1, "expected QueryVornInterface(5) to answer true");
    Expect(object != nullptr, "expected QueryVornInterface(5) to give an object, got null");
    return object;
}

void PluginUnderTest::Kill(void* object) const {
    Expect(killInterface(VORN_TYPE_MONITOR, object) == 1, "expected KillInterface(5, object) to answer true");
}

void SetResultFile(const std::string& path) { ResultFile() = path; }

void Breadcrumb(const std::string& doing) {
    BreadcrumbText() = doing;
    WriteResultFile("RUNNING " + doing);
}

void NoteState(const std::string& state) { WriteFile(StateFileOf(ResultFile()), state); }

std::string StateFileOf(const std::string& resultFile) { return resultFile + ".state"; }

const std::string& CurrentBreadcrumb() { return BreadcrumbText(); }

void WriteResult(bool passed, const std::string& message) { WriteResultFile(passed ? "PASS" : "FAIL " + message); }

void FailAndExit(const std::string& message) {
    std::string text = message;
    // With the breadcrumb "Load", the message "no layers" is written as "FAIL no layers (during
    // Load)".
    if (!BreadcrumbText().empty()) text += " (during " + BreadcrumbText() + ")";
    WriteResult(false, text);
    ExitProcess(kReportedFailureExit);
}

}  // namespace validate

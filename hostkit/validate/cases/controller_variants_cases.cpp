// The monitor with a controller library that is missing, lacks its export, or makes no image
// object. Each group runs from a folder that holds just that situation: none, a library without
// GetObjectController (HostFolder), or the checking controller told to answer every image with
// null (KestraneServeImages).
#include <gtest/gtest.h>
#include <stdio.h>

#include <optional>
#include <sstream>
#include <string>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/ini/platform_files.h"
#include "hostkit/objects/controller_probe.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"
#include "vorn/kestrane_journal.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::MemoryConfig;
using hostkit::objects::ControllerProbe;

namespace {

// Far more than the journal of a case holds: a line per call, a few calls.
const size_t kJournalLimit = 64 * 1024;

// A monitor without an image object still loads its section and reloads as a no-op.
void ExpectRunsWithoutImage() {
    MemoryConfig config;
    config.File().Set("monitor", "title", "Pier");
    FakeOwner owner(&config);
    IMonitorObject* monitor = cases::NewMonitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->GetImageObject(), nullptr);
    monitor->SetOwner(&owner);
    EXPECT_EQ(monitor->Load(0), 1);
    EXPECT_STREQ(monitor->GetTitle(), "Pier");
    EXPECT_EQ(monitor->GetWidth(), 800);
    monitor->SetSize(5, 6);
    EXPECT_EQ(monitor->ReloadGraphics(), 1);
    EXPECT_EQ(monitor->GetWidth(), 5);
    EXPECT_EQ(monitor->GetHeight(), 6);
    EXPECT_EQ(monitor->GetRegion(), nullptr);
    cases::KillMonitor(monitor);
}

// How many lines of `text` start with `word` and a space.
int LinesOf(const std::string& text, const char* word) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.rfind(std::string(word) + " ", 0) == 0 ? 1 : 0;
    return count;
}

std::string ReadJournal(const std::string& path) {
    std::string text;
    bool tooLarge = false;
    std::string error;
    EXPECT_TRUE(hostkit::ini::ReadFileBytes(path, kJournalLimit, &text, &tooLarge, &error)) << error;
    return text;
}

class MissingController : public ::testing::Test {
protected:
    void SetUp() override {
        HMODULE library = LoadLibraryA(ControllerProbe::Path().c_str());
        if (library != nullptr) FreeLibrary(library);
        ASSERT_EQ(library, nullptr) << "this group runs where no " << ControllerProbe::Path() << " exists";
    }
};

TEST_F(MissingController, MonitorRunsWithoutImage) {
    ExpectRunsWithoutImage();
    EXPECT_FALSE(ControllerProbe::IsLoaded());
}

class ControllerWithoutExport : public ::testing::Test {
protected:
    void SetUp() override {
        HMODULE library = LoadLibraryA(ControllerProbe::Path().c_str());
        ASSERT_NE(library, nullptr) << "this group runs beside a library " << ControllerProbe::Path();
        const bool exports = GetProcAddress(library, "GetObjectController") != nullptr;
        FreeLibrary(library);
        ASSERT_FALSE(exports) << "this group runs beside a library without GetObjectController";
        ASSERT_FALSE(ControllerProbe::IsLoaded());
    }
};

TEST_F(ControllerWithoutExport, MonitorRunsWithoutImageAndReleasesTheLibrary) {
    ExpectRunsWithoutImage();
    EXPECT_FALSE(ControllerProbe::IsLoaded());
}

// The checking controller, held loaded by the probe, answers every image with null.
class ControllerWithoutImage : public ::testing::Test {
protected:
    void SetUp() override {
        probe.emplace();
        ASSERT_TRUE(probe->ServeImages(true, nullptr))
            << "the controller cannot be told to make no image: " << ControllerProbe::Path();
    }
    void TearDown() override { ReleaseProbe(); }
    void ReleaseProbe() {
        if (!probe) return;
        probe->ServeImages(false, nullptr);
        probe.reset();
    }

    std::optional<ControllerProbe> probe;
};

TEST_F(ControllerWithoutImage, MonitorRunsWithoutImage) { ExpectRunsWithoutImage(); }

TEST_F(ControllerWithoutImage, DestructionReleasesExactlyTheOneHandleAndCallsNoMore) {
    const std::string journal = cases::ScratchFolder() + "without-image-journal.txt";
    remove(journal.c_str());
    ASSERT_TRUE(SetEnvironmentVariableA(KESTRANE_JOURNAL_VARIABLE, journal.c_str()));

    cases::KillMonitor(cases::NewMonitor());

    SetEnvironmentVariableA(KESTRANE_JOURNAL_VARIABLE, nullptr);
    const std::string written = ReadJournal(journal);
    EXPECT_EQ(LinesOf(written, KESTRANE_JOURNAL_CREATE), 1) << "the journal:\n" << written;
    EXPECT_EQ(LinesOf(written, KESTRANE_JOURNAL_DESTROY), 0) << "the journal:\n" << written;
    // Had destruction released a second handle, the probe's own reference would be gone.
    EXPECT_TRUE(ControllerProbe::IsLoaded());
    ReleaseProbe();
    EXPECT_FALSE(ControllerProbe::IsLoaded());
}

}  // namespace

VORN_CASE_GROUP(kMissingController, "controller-absent", 3, "MissingController",
                validate::HostFolder::kWithoutController);
VORN_CASE_GROUP(kControllerWithoutExport, "controller-lacking-export", 3, "ControllerWithoutExport",
                validate::HostFolder::kControllerWithoutExport);
VORN_CASE_GROUP(kControllerWithoutImage, "controller-null-image", 3, "ControllerWithoutImage",
                validate::HostFolder::kCheckingController);

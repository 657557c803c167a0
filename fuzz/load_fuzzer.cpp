// Loads a monitor from an arbitrary configuration: the input becomes the files, sections, keys,
// values and lists of the in-memory store, of any content and length, which hands them out as a
// host does (a value and its NUL within the bytes asked for, list items of any length and
// number). After Load (sometimes twice) the monitor's text fields end inside their fields, its
// counts are in range, and, where an INI file can hold the configuration, it holds what hostkit's
// model of the configuration reads from the same files (CheckMatchesLoad).
//
// Input: one byte of flags (bit 0: Load twice, bit 1: attach a canvas, bit 2: leave out the edits
// that an INI file cannot hold as they are, so that the model is asked), the table image's width
// and height (two 16-bit values) and region (four signed bytes: left, top, right, bottom), then
// configuration edits until the input ends (see ReadConfigEdit).
#include <stdint.h>
#include <string.h>

#include "fuzz/monitor_harness.h"
#include "hostkit/fakes/fake_owner.h"
#include "platform/vorn_platform_test.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "vorn/vocabulary.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::MemoryConfig;

namespace {

const uint8_t kLoadTwiceFlag = 1;
const uint8_t kCanvasFlag = 2;
// Only edits that an INI file holds as they are, so that hostkit's model reads the whole store.
const uint8_t kIniOnlyFlag = 4;
// The link-list section of a new monitor, offered to the edits by name.

void CheckChangeReport(IMonitorObject& monitor) {
    char* report = monitor.GetChangeReport();
    if (report == nullptr) return;
    Check(strlen(report) > 0, "an empty change report instead of null");
    HeapFree(GetProcessHeap(), 0, report);
}

void LoadAndCheck(MemoryConfig& config, uint8_t flags, TableImages& images) {
    FakeOwner owner(&config);
    ReadingCanvas canvas;
    CMonitorObject* monitor = new CMonitorObject;
    monitor->SetOwner(&owner);
    if (flags & kCanvasFlag) monitor->SetCanvas(&canvas);
    images.DefineForLoad(config);
    Check(monitor->Load(0) == 1, "Load did not return true");
    std::vector<SceneModel> scenes;
    CheckMatchesLoad(*monitor, config, images, &scenes);
    if (flags & kLoadTwiceFlag) {
        // Load rebuilds the scene list and the layers, so a second one changes nothing.
        const MonitorSnapshot first = TakeSnapshot(*monitor);
        Check(monitor->Load(0) == 1, "the second Load did not return true");
        CheckMatchesLoad(*monitor, config, images, &scenes);
        Check(TakeSnapshot(*monitor) == first, "a second Load changed what the first loaded");
    }
    CheckChangeReport(*monitor);
    delete monitor;
}

TableImages& Images() {
    static TableImages images;
    return images;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TableImages& images = Images();
    Check(images.Ready(), "the reference controller is not beside the harness (bin/control/)");
    FuzzInput input(data, size);
    const uint8_t flags = input.Byte();
    images.ReadShape(input);
    MemoryConfig config;
    while (!input.Empty()) {
        const ConfigEdit edit = ReadConfigEdit(input, VORN_MONITOR_FULL_NAME);
        if (!(flags & kIniOnlyFlag) || IniFileHolds(edit)) ApplyConfigEdit(config, edit);
    }

    const ResourceBaseline baseline(images);
    LoadAndCheck(config, flags, images);
    images.Clear();
    VornClearDebugOutput();
    baseline.CheckReleased();
    return 0;
}

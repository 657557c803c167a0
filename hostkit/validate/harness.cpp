#include "hostkit/validate/harness.h"

#include <stdio.h>
#include <string.h>

#include "hostkit/model/monitor_reading.h"
#include "hostkit/validate/raw_call.h"

namespace validate {

namespace {

const char kControllerFile[] = "control\\Kestrane.dll";
const int kBmpHeaderBytes = 54;
const int kBytesPerPixel = 3;

// Writes the lowest byte first, the order BMP headers use: 198 in 4 bytes becomes C6 00 00 00.
void PutLittleEndian(unsigned char* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// A null pointer cannot be turned into a std::string, so it becomes visible text that still
// differs from an empty string.
std::string Text(const char* text) { return text != nullptr ? text : "<null>"; }

}  // namespace

std::string ControllerPath() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string self(path, length);
    // The separator stays in the prefix. If there is none, npos + 1 wraps to 0 and the prefix is
    // empty, leaving a relative path.
    return self.substr(0, self.find_last_of("\\/") + 1) + kControllerFile;
}

std::string WriteTableImage(const std::string& folder) {
    // BMP rows are padded to a multiple of 4 bytes. Here 8 * 3 = 24 already fits, so the pixels
    // take 24 * 6 = 144 bytes and the file 198.
    const int rowBytes = (kImageWidth * kBytesPerPixel + 3) / 4 * 4;
    const int pixelBytes = rowBytes * kImageHeight;
    // Every byte starts as mid-grey pixel data; the header part is then zeroed, so the fields not
    // set below read as 0.
    std::vector<unsigned char> bmp(kBmpHeaderBytes + pixelBytes, 0x80);
    memset(bmp.data(), 0, kBmpHeaderBytes);
    bmp[0] = 'B';
    bmp[1] = 'M';
    PutLittleEndian(&bmp[2], static_cast<uint32_t>(bmp.size()), 4);
    PutLittleEndian(&bmp[10], kBmpHeaderBytes, 4);
    PutLittleEndian(&bmp[14], 40, 4);
    PutLittleEndian(&bmp[18], kImageWidth, 4);
    PutLittleEndian(&bmp[22], kImageHeight, 4);
    PutLittleEndian(&bmp[26], 1, 2);
    PutLittleEndian(&bmp[28], 24, 2);
    PutLittleEndian(&bmp[34], static_cast<uint32_t>(pixelBytes), 4);
    // The name is appended as it is, so `folder` must end with a separator.
    const std::string path = folder + "table.bmp";
    FILE* file = fopen(path.c_str(), "wb");
    Expect(file != nullptr, "expected to write the table image " + path);
    fwrite(bmp.data(), 1, bmp.size(), file);
    fclose(file);
    return path;
}

void WriteSmallConfig(hostkit::fakes::MemoryConfigFile* file, const std::string& imagePath) {
    file->Set(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, "Acme");
    file->Set(VORN_SECTION_MONITOR, VORN_KEY_TITLE, std::string("Welcome to ") + VORN_COMPANY_PLACEHOLDER);
    file->Set(VORN_SECTION_MONITOR, VORN_KEY_TABLE, imagePath);
    file->Set(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, "2");
    file->Set(VORN_SECTION_MONITOR, hostkit::model::LayerKey(1), "North,South");
    // Day lists both layers and Night only South, so the two scenes differ in what they say about
    // North.
    file->Set(VORN_SECTION_SCENES, "Day", "North,South");
    file->Set(VORN_SECTION_SCENES, "Night", "South");
    // StrictOwner resolves exactly these two names, "quay" to its path and "buoy" to its point;
    // change them together.
    file->Set(VORN_MONITOR_FULL_NAME, VORN_KEY_LINK_TO_PATH, "quay");
    file->Set(VORN_MONITOR_FULL_NAME, VORN_KEY_LINK_TO_POINT, "buoy");
    file->Set(VORN_SECTION_MONITOR, "bounds", "1,2,7,5");
}

Host::Host(size_t fileCount) : store(fileCount) {}

void Host::Attach(void* monitor) {
    Slot<void>(monitor, MonitorSlot::SetOwner, static_cast<IObjectOwner*>(&owner));
    Slot<void>(monitor, MonitorSlot::SetCanvas, static_cast<ICanvas*>(&canvas));
    Slot<void>(monitor, MonitorSlot::SetHandler, static_cast<IObjectHandler*>(&handler));
}

SectionState ReadSection(void* monitor) {
    SectionState state;
    state.title = Text(Slot<const char*>(monitor, MonitorSlot::GetTitle));
    state.table = Text(Slot<const char*>(monitor, MonitorSlot::GetTable));
    const int32_t layers = Slot<int32_t>(monitor, MonitorSlot::GetLayerCount);
    for (int32_t i = 0; i < layers; ++i)
        state.layers.push_back(Text(Slot<const char*>(monitor, MonitorSlot::GetLayerName, i)));
    const int32_t scenes = Slot<int32_t>(monitor, MonitorSlot::GetSceneCount);
    for (int32_t s = 0; s < scenes; ++s) {
        state.scenes.push_back(Text(Slot<const char*>(monitor, MonitorSlot::GetSceneName, s)));
        std::vector<bool> listed;
        for (int32_t i = 0; i < layers; ++i)
            listed.push_back(Slot<VBOOL>(monitor, MonitorSlot::SceneHasLayer, s, i) != 0);
        state.sceneLayers.push_back(listed);
    }
    return state;
}

// Counts are compared before elements, so the loops can index both states with one index. Only the
// first mismatch is reported, which makes the order title, table, layers, scenes part of the
// result.
std::string Difference(const SectionState& expected, const SectionState& actual) {
    if (expected.title != actual.title)
        return "title " + Got(Quote(expected.title.c_str()), Quote(actual.title.c_str()));
    if (expected.table != actual.table)
        return "table " + Got(Quote(expected.table.c_str()), Quote(actual.table.c_str()));
    if (expected.layers.size() != actual.layers.size()) {
        return "layer count " +
               Got(static_cast<int64_t>(expected.layers.size()), static_cast<int64_t>(actual.layers.size()));
    }
    for (size_t i = 0; i < expected.layers.size(); ++i) {
        if (expected.layers[i] != actual.layers[i]) {
            return "layer " + std::to_string(i) + " " +
                   Got(Quote(expected.layers[i].c_str()), Quote(actual.layers[i].c_str()));
        }
    }
    if (expected.scenes.size() != actual.scenes.size()) {
        return "scene count " +
               Got(static_cast<int64_t>(expected.scenes.size()), static_cast<int64_t>(actual.scenes.size()));
    }
    for (size_t s = 0; s < expected.scenes.size(); ++s) {
        if (expected.scenes[s] != actual.scenes[s]) {
            return "scene " + std::to_string(s) + " " +
                   Got(Quote(expected.scenes[s].c_str()), Quote(actual.scenes[s].c_str()));
        }
        // Layer counts are known to be equal here, and ReadSection gives each row one entry per
        // layer, so both rows have the same length.
        for (size_t i = 0; i < expected.sceneLayers[s].size(); ++i) {
            if (expected.sceneLayers[s][i] != actual.sceneLayers[s][i]) {
                return "scene " + Quote(expected.scenes[s].c_str()) + " listing layer " +
                       Quote(expected.layers[i].c_str()) + " " +
                       Got(expected.sceneLayers[s][i] ? "yes" : "no", actual.sceneLayers[s][i] ? "yes" : "no");
            }
        }
    }
    return "";
}

std::string RoundTripDifference(const PluginUnderTest& plugin, void* monitor) {
    Host fresh;
    StrictWriter writer(&fresh.store.File(0));
    Slot<VBOOL>(monitor, MonitorSlot::Save, static_cast<IConfigWriter*>(&writer));
    void* reloaded = plugin.Create();
    fresh.Attach(reloaded);
    Slot<VBOOL>(reloaded, MonitorSlot::Load, 0);
    std::string difference = Difference(ReadSection(monitor), ReadSection(reloaded));
    plugin.Kill(reloaded);
    return difference.empty() ? "" : "after Save and Load into a fresh monitor: " + difference;
}

std::string TakeChangeReport(void* monitor) { return TakeReport(Slot<char*>(monitor, MonitorSlot::GetChangeReport)); }

std::string TakeReport(char* report) {
    if (report == nullptr) return "";
    Expect(HeapValidate(GetProcessHeap(), 0, report) != 0,
           "expected the change report to be a block of the process heap (HeapAlloc), but HeapValidate refused it");
    std::string text = report;
    Expect(HeapFree(GetProcessHeap(), 0, report) != 0, "expected HeapFree to release the change report");
    return text;
}

}  // namespace validate

// Drives a monitor made by QueryVornInterface through any sequence of its 89 operations, with
// arguments of any value (texts of any length, any index, any flag byte), a host attached or
// not where the interface allows it, and host edits in between (configuration entries, path
// durations, the handler's answers, the table image). The owner-requiring operations (Load,
// LoadPathLinks, LoadPointLinks, ReloadGraphics, SelectPath, SelectPoint, GetChangeReport,
// GetPath, GetPoint, LoadBounds) run only while an owner is set, as the host must ensure.
//
// Each operation checks what the interface promises of it; the scene list is followed by a
// model. After the sequence the monitor is saved into a fresh configuration and loaded into a
// fresh monitor, which must show the same title, table, layers and scenes whenever the state is
// one that a configuration can hold (RoundTripHolds). The monitor then ends by KillInterface or
// by Dispose (with a handler, the handler ends it).
//
// Input: one byte of flags (bit 0: end with Dispose), then operations until the input ends: an
// operation byte (modulo kOperationCount: the slots 0 to 88, then the host edits) and its
// arguments.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "fuzz/load_model.h"
#include "fuzz/monitor_harness.h"
#include "hostkit/fakes/recording_writer.h"
#include "hostkit/ini/config_values.h"
#include "monitor/monitor_section.h"
#include "platform/vorn_platform_test.h"
#include "tests/support/fake_owner.h"
#include "tests/support/fake_paths.h"
#include "tests/support/monitor_snapshot.h"
#include "vorn/plugin_exports.h"

using hostkit::fakes::MemoryConfig;
using hostkit::fakes::RecordingWriter;

namespace {

const uint8_t kEndWithDisposeFlag = 1;
const size_t kMaxOperations = 512;
const int kPathCount = 3;
const int kPointCount = 2;
const char* const kPathEntries[kPathCount] = {"p0", "p1", "p2"};
const char* const kPointEntries[kPointCount] = {"q0", "q1"};
const int32_t kPathDurations[kPathCount] = {10000, 30000, 0};
const size_t kTextLimit = kTextCapacity - 1;
const size_t kSceneLayerLimit = static_cast<size_t>(kMaxSceneLayers);
// A text length byte that stands for one of the monitor's own texts instead.
const uint8_t kOwnTextMarker = 0xFE;
const int kOwnTextKinds = 8;
// A layer or scene whose text is handed back lies within this distance of the count: names
// just past the count are the ones that RemoveLastLayer leaves behind.
const int kOwnTextReach = 16;

// Operations after the 89 slots: host edits, and the library's entry points with any arguments.
enum HostEdit {
    kEditConfig = 89,
    kSetPathDuration,
    kSetHandlerAnswer,
    kSetImageShape,
    kMovePoint,
    kCallEntryPoints,
    kOperationCount
};

// A handler that answers every forwarded event with one byte and ends the monitor from
// DisposeObject once the harness asks it to.
class FuzzHandler : public IObjectHandler {
public:
    VBOOL VORN_CALL OnEventD(int32_t, int32_t) override { return answer; }
    VBOOL VORN_CALL OnEventE(int32_t, int32_t) override { return answer; }
    VBOOL VORN_CALL OnEventF(int32_t, int32_t) override { return answer; }
    VBOOL VORN_CALL OnEventA(int32_t, int32_t, int32_t) override { return answer; }
    VBOOL VORN_CALL OnTick(int32_t) override { return answer; }
    VBOOL VORN_CALL OnEventB(int32_t, int32_t) override { return answer; }
    VBOOL VORN_CALL OnEventC(int32_t) override { return answer; }
    void VORN_CALL OnPathFinished() override { ++pathsFinished; }
    void VORN_CALL DisposeObject() override {
        ++disposals;
        if (ending == nullptr) return;
        Check(KillInterface(VORN_TYPE_MONITOR, ending) == 1, "KillInterface from DisposeObject failed");
        ending = nullptr;
    }
    VBOOL VORN_CALL OnEventG(int32_t, int32_t) override { return answer; }
    VBOOL VORN_CALL OnEventH(int32_t, int32_t) override { return answer; }
    VBOOL VORN_CALL OnEventI(int32_t, int32_t) override { return answer; }
    VBOOL VORN_CALL OnEventJ(int32_t) override { return answer; }

    VBOOL answer = 1;
    int pathsFinished = 0;
    int disposals = 0;
    // The monitor that DisposeObject ends, or null to leave it alive.
    IMonitorObject* ending = nullptr;
};

// The host of one input: its configuration, owner, canvas, handler, paths and points.
struct Host {
    Host() : owner(&config) {
        for (int i = 0; i < kPathCount; ++i) {
            paths[i].SetDuration(kPathDurations[i]);
            owner.AddPath(kPathEntries[i], &paths[i]);
        }
        for (int i = 0; i < kPointCount; ++i) owner.AddObject(VORN_TYPE_POINT, kPointEntries[i], &points[i]);
    }

    MemoryConfig config;
    FakeOwner owner;
    ReadingCanvas canvas;
    FuzzHandler handler;
    FakePath paths[kPathCount];
    FakePoint points[kPointCount] = {FakePoint(10, 20), FakePoint(-7, INT32_MAX)};
    bool ownerSet = false;
    bool handlerSet = false;
};

TableImages& Images() {
    static TableImages images;
    return images;
}

// A text that the host passes: a fresh one of any bytes, or, after kOwnTextMarker, one that the
// monitor handed out (from any offset into it), passed straight back as a host may do with a
// getter's result. The call may change or free the monitor's own text, so the models read the
// value as it was before the call.
class HostText {
public:
    HostText(FuzzInput& input, IMonitorObject& monitor) {
        if (input.Peek() == kOwnTextMarker) {
            input.Byte();
            text_ = OwnText(input, monitor);
        } else {
            fresh_ = TextArgument(input.Text());
            text_ = fresh_.Get();
        }
        value_ = text_;
    }
    HostText(const HostText&) = delete;
    HostText& operator=(const HostText&) = delete;

    const char* Get() const { return text_; }
    const std::string& Value() const { return value_; }

private:
    static int32_t NearOffset(FuzzInput& input) { return static_cast<int8_t>(input.Byte()) % kOwnTextReach; }
    static const char* OwnText(FuzzInput& input, IMonitorObject& monitor) {
        const char* text = nullptr;
        switch (input.Byte() % kOwnTextKinds) {
            case 0:
                text = monitor.GetLayerName(monitor.GetLayerCount() + NearOffset(input));
                break;
            case 1:
                text = monitor.GetSceneName(monitor.GetSceneCount() + NearOffset(input));
                break;
            case 2:
                text = monitor.GetTitle();
                break;
            case 3:
                text = monitor.GetTable();
                break;
            case 4:
                text = monitor.GetName();
                break;
            case 5:
                text = monitor.GetTypeName();
                break;
            case 6:
                text = monitor.GetFullName();
                break;
            default:
                text = monitor.GetTagText();
                break;
        }
        return text + input.Byte() % (strlen(text) + 1);
    }

    TextArgument fresh_;
    const char* text_ = nullptr;
    std::string value_;
};

bool RequiresOwner(int operation) {
    switch (operation) {
        case 6:   // Load
        case 7:   // LoadPathLinks
        case 8:   // LoadPointLinks
        case 15:  // ReloadGraphics
        case 22:  // SelectPath
        case 23:  // SelectPoint
        case 45:  // GetChangeReport
        case 52:  // GetPath
        case 53:  // GetPoint
        case 88:  // LoadBounds
            return true;
        default:
            return false;
    }
}

bool IsFlag(int32_t value) { return value == 0 || value == 1; }

std::string Cut(const std::string& text, size_t limit) { return text.substr(0, limit); }

// Whether a ',' in the name ends a section when the numbered layer key is split on Load: one
// outside double quotes, counting every double quote before it.
bool HasCuttingComma(const std::string& name) {
    bool inQuotes = false;
    for (char c : name) {
        if (c == '"') inQuotes = !inQuotes;
        if (c == VORN_LIST_SEPARATOR && !inQuotes) return true;
    }
    return false;
}

// Whether Save into a fresh configuration and Load into a fresh monitor reproduce the state.
//  - The title holds no "%casname%": Load would remove it (the fresh store has no company name).
//  - Every layer below the count is a non-empty name of at most 255 characters without a comma
//    outside double quotes: its key then gives exactly that one layer back. (The layer count is
//    always within the 256 layers that Load reads.)
//  - There is a scene (else Load makes the default "All" scene), and every scene name is
//    non-empty (Load skips empty keys), at most 255 characters (a key is read into 256 bytes)
//    and unlike every other, ASCII case ignored (one key per name, matched as the host matches
//    keys).
//  - Every scene's names, joined as Save writes them, split back into the same names as the
//    host's list reader splits them (a comma outside double quotes separates, an unmatched quote
//    joins the rest, a last comma adds no name, and an empty value is no name at all).
//  - A first scene "All" lists every layer already, or is full: otherwise Load adds layers to it.
bool RoundTripHolds(IMonitorObject& monitor, const std::vector<SceneModel>& scenes) {
    if (strstr(monitor.GetTitle(), VORN_COMPANY_PLACEHOLDER) != nullptr) return false;
    for (int32_t i = 0; i < monitor.GetLayerCount(); ++i) {
        const std::string name = monitor.GetLayerName(i);
        if (name.empty() || name.size() > kTextLimit || HasCuttingComma(name)) return false;
    }
    if (scenes.empty()) return false;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const SceneModel& scene = scenes[i];
        if (scene.name.empty() || scene.name.size() > kTextLimit) return false;
        for (size_t j = 0; j < i; ++j) {
            if (hostkit::ini::IniName(scenes[j].name) == hostkit::ini::IniName(scene.name)) return false;
        }
        if (hostkit::ini::SplitList(Joined(scene.layers)) != scene.layers) return false;
    }
    if (!IsAllScene(scenes[0].name) || scenes[0].layers.size() == kSceneLayerLimit) return true;
    for (int32_t i = 0; i < monitor.GetLayerCount(); ++i) {
        if (!ListsName(scenes[0].layers, monitor.GetLayerName(i))) return false;
    }
    return true;
}

IMonitorObject* NewMonitor() {
    void* object = nullptr;
    Check(QueryVornInterface(VORN_TYPE_MONITOR, &object) == 1 && object != nullptr, "QueryVornInterface failed");
    return static_cast<IMonitorObject*>(object);
}

void CheckSavedAndLoaded(IMonitorObject& monitor, const std::vector<SceneModel>& scenes) {
    if (!RoundTripHolds(monitor, scenes)) return;
    RecordingWriter writer;
    Check(monitor.Save(&writer) == 1, "Save did not return true");
    MemoryConfig fresh;
    writer.ApplyTo(fresh.File());
    FakeOwner freshOwner(&fresh);
    IMonitorObject* loaded = NewMonitor();
    loaded->SetOwner(&freshOwner);
    Images().DefineForLoad(fresh);
    Check(loaded->Load(0) == 1, "Load did not return true");
    Check(TakeSnapshot(*loaded) == TakeSnapshot(monitor), "round trip: the loaded monitor differs from the saved one");
    Check(ChangeReportText(*loaded) == "<null>", "round trip: the loaded monitor reports changes");
    RecordingWriter again;
    loaded->Save(&again);
    Check(again.Written(VORN_SECTION_MONITOR) == writer.Written(VORN_SECTION_MONITOR) &&
              again.Written(VORN_SECTION_SCENES) == writer.Written(VORN_SECTION_SCENES),
          "round trip: saving what was loaded writes something else");
    Check(KillInterface(VORN_TYPE_MONITOR, loaded) == 1, "KillInterface failed");
}

// One input's sequence: the monitor, its host and the model of its scene list.
class Sequence {
public:
    Sequence(FuzzInput& input, Host& host) : input_(input), host_(host), monitor_(NewMonitor()) {}

    // Runs operations until the input ends; false when a Dispose without a handler ended the
    // monitor's life early (it must then still be ended by Dispose).
    bool Run();
    void CheckScenes();
    void CheckRoundTrip() { CheckSavedAndLoaded(*monitor_, scenes_); }
    void End(bool dispose);

private:
    void Step(int operation);
    void CallSlot(int slot);
    void CallIdentitySlot(int slot);
    void CallLinkSlot(int slot);
    void CallEventSlot(int slot);
    void CallMonitorSlot(int slot);
    void CallSceneSlot(int slot);
    void EditHost(int operation);
    void CallEntryPoints();

    HostText Text() { return HostText(input_, *monitor_); }
    IPathObject* ChoosePath();
    HRGN ChooseRegion(bool* owned);
    VBOOL Answer() const { return host_.handlerSet ? host_.handler.answer : 1; }
    void CheckTextResult(const char* text, size_t field) const {
        Check(text != nullptr && memchr(text, '\0', field) != nullptr, "a text result is not terminated in its field");
    }

    FuzzInput& input_;
    Host& host_;
    IMonitorObject* monitor_;
    std::vector<SceneModel> scenes_;
    bool disposedEarly_ = false;
};

bool Sequence::Run() {
    for (size_t step = 0; step < kMaxOperations && !input_.Empty() && !disposedEarly_; ++step) {
        Step(input_.Byte() % kOperationCount);
    }
    return !disposedEarly_;
}

void Sequence::Step(int operation) {
    if (operation >= kEditConfig) {
        EditHost(operation);
        return;
    }
    if (RequiresOwner(operation) && !host_.ownerSet) return;
    CallSlot(operation);
}

void Sequence::CallSlot(int slot) {
    const bool link = slot == 7 || slot == 8 || slot == 22 || slot == 23 || (slot >= 43 && slot <= 53) || slot == 65;
    if (link) return CallLinkSlot(slot);
    if (slot >= 54 && slot <= 67) return CallEventSlot(slot);
    if (slot == 75 || (slot >= 82 && slot <= 86)) return CallSceneSlot(slot);
    if (slot >= 68) return CallMonitorSlot(slot);
    CallIdentitySlot(slot);
}

IPathObject* Sequence::ChoosePath() {
    const int choice = input_.Byte() % (kPathCount + 1);
    return choice == kPathCount ? nullptr : &host_.paths[choice];
}

// Null, the monitor's own region, or a new one that the caller deletes.
HRGN Sequence::ChooseRegion(bool* owned) {
    *owned = false;
    switch (input_.Byte() % 3) {
        case 0:
            return nullptr;
        case 1:
            return monitor_->GetRegion();
        default: {
            const int left = static_cast<int8_t>(input_.Byte());
            const int top = static_cast<int8_t>(input_.Byte());
            const int right = static_cast<int8_t>(input_.Byte());
            const int bottom = static_cast<int8_t>(input_.Byte());
            *owned = true;
            return CreateRectRgn(left, top, right, bottom);
        }
    }
}

// Slots 0-21 and 24-42: identity, attachment, geometry, flags, loading and saving.
void Sequence::CallIdentitySlot(int slot) {
    IMonitorObject& m = *monitor_;
    switch (slot) {
        case 0: {
            int marker = 0;
            void* out = &marker;
            Check(m.QueryInterface(&marker, &out) == VORN_E_NOTIMPL && out == &marker,
                  "QueryInterface answered or wrote its out pointer");
            return;
        }
        case 1:
            Check(m.AddRef() == 0, "AddRef did not answer 0");
            return;
        case 2:
            Check(m.Release() == 0, "Release did not answer 0");
            return;
        case 3:
            host_.ownerSet = input_.Byte() & 1;
            m.SetOwner(host_.ownerSet ? &host_.owner : nullptr);
            return;
        case 4:
            m.SetCanvas(input_.Byte() & 1 ? &host_.canvas : nullptr);
            return;
        case 5:
            host_.handlerSet = input_.Byte() & 1;
            m.SetHandler(host_.handlerSet ? &host_.handler : nullptr);
            return;
        case 6: {
            const LoadModel model = ModelOfLoad(host_.config);
            Images().DefineForLoad(host_.config);
            Check(m.Load(input_.Int32()) == 1, "Load did not return true");
            scenes_ = model.scenes;
            CheckMatchesLoad(m, model, Images());
            return;
        }
        case 9:
            m.SetName(Text().Get());
            return;
        case 10: {
            const HostText type = Text();
            const int32_t id = input_.Int32();
            m.SetType(type.Get(), id);
            Check(m.GetTypeId() == id, "SetType did not store the type id");
            return;
        }
        case 11: {
            const int32_t width = input_.Int32();
            m.SetSize(width, input_.Int32());
            return;
        }
        case 12: {
            const int32_t first = input_.Int32();
            const int32_t second = input_.Int32();
            m.SetAuxPair(first, second);
            Check(m.GetAuxFirst() == first && m.GetAuxSecond() == second, "SetAuxPair did not store the pair");
            return;
        }
        case 13:
            m.SetFourthFlag(input_.Byte());
            return;
        case 14: {
            const VBOOL value = input_.Byte();
            m.SetFirstFlag(value);
            Check(m.GetFirstFlag() == value, "the first flag is not the byte stored");
            return;
        }
        case 15:
            Images().Define(m.GetTable());
            Check(m.ReloadGraphics() == 1, "ReloadGraphics did not return true");
            return;
        case 16: {
            RecordingWriter writer;
            Check(m.Save(&writer) == 1, "Save did not return true");
            return;
        }
        case 17:
            m.Invalidate();
            return;
        case 18:
            m.SetTagText(Text().Get());
            return;
        case 19: {
            const int32_t tag = input_.Int32();
            m.SetTag(tag);
            Check(m.GetTag() == tag, "SetTag did not store the tag");
            return;
        }
        case 20: {
            const VBOOL value = input_.Byte();
            m.SetSecondFlag(value);
            Check(m.GetSecondFlag() == value, "the second flag is not the byte stored");
            return;
        }
        case 21: {
            const VBOOL value = input_.Byte();
            m.SetThirdFlag(value);
            Check(m.GetThirdFlag() == value, "the third flag is not the byte stored");
            return;
        }
        case 24: {
            const int32_t x = input_.Int32();
            const int32_t y = input_.Int32();
            m.SetPosition(x, y);
            Check(m.GetX() == x && m.GetY() == y, "SetPosition did not move the monitor");
            return;
        }
        case 25: {
            const bool hasPath = m.GetCurrentPath() != nullptr;
            Check(m.StartMotion(input_.Byte()) == (hasPath ? 1 : 0), "StartMotion's answer does not follow the path");
            return;
        }
        case 26:
            CheckTextResult(m.GetFullName(), kNameField);
            return;
        case 27:
            CheckTextResult(m.GetName(), kNameField);
            return;
        case 28:
            CheckTextResult(m.GetTypeName(), kNameField);
            return;
        case 29:
            m.GetTypeId();
            return;
        case 30:
            m.GetX();
            return;
        case 31:
            m.GetY();
            return;
        case 32:
            CheckTextResult(m.GetTagText(), kTagTextField);
            return;
        case 33:
            m.GetWidth();
            return;
        case 34:
            m.GetHeight();
            return;
        case 35:
            m.GetAuxFirst();
            return;
        case 36:
            m.GetAuxSecond();
            return;
        case 37:
            m.GetTag();
            return;
        case 38:
            m.GetSecondFlag();
            return;
        case 39:
            m.GetFirstFlag();
            return;
        case 40:
            m.GetThirdFlag();
            return;
        case 41: {
            bool owned = false;
            HRGN region = ChooseRegion(&owned);
            Check(IsFlag(m.IntersectsRegion(region)), "IntersectsRegion answered other than 1 or 0");
            if (owned && region != nullptr) DeleteObject(region);
            return;
        }
        case 42: {
            const int32_t x = input_.Int32();
            const int32_t y = input_.Int32();
            Check(IsFlag(m.ContainsPoint(x, y)), "ContainsPoint answered other than 1 or 0");
            return;
        }
        default:
            return;
    }
}

// Slots 7, 8, 22, 23, 43-53 and 65: path and point links and motion.
void Sequence::CallLinkSlot(int slot) {
    IMonitorObject& m = *monitor_;
    switch (slot) {
        case 7:
            Check(m.LoadPathLinks() == 1, "LoadPathLinks did not return true");
            return;
        case 8:
            Check(m.LoadPointLinks() == 1, "LoadPointLinks did not return true");
            return;
        case 22:
            m.SelectPath(input_.Index());
            return;
        case 23:
            m.SelectPoint(input_.Index());
            return;
        case 43:
            m.GetCurrentPath();
            return;
        case 44:
            m.IsMoving();
            return;
        case 45: {
            char* report = m.GetChangeReport();
            if (report == nullptr) return;
            Check(strlen(report) > 0, "an empty change report instead of null");
            HeapFree(GetProcessHeap(), 0, report);
            return;
        }
        case 46:
            Check(m.HasPath() == (m.GetCurrentPath() != nullptr ? 1 : 0), "HasPath differs from the path");
            return;
        case 47:
            m.GetPathValue();
            return;
        case 48:
            m.GetPathIndex();
            return;
        case 49:
            m.GetPointIndex();
            return;
        case 50:
            Check(m.GetPathCount() >= 0, "negative path count");
            return;
        case 51:
            Check(m.GetPointCount() >= 0, "negative point count");
            return;
        case 52:
            m.GetPath(input_.Index());
            return;
        case 53:
            m.GetPoint(input_.Index());
            return;
        case 65: {
            IPathObject* path = ChoosePath();
            m.SetCurrentPath(path);
            Check(m.GetCurrentPath() == path, "SetCurrentPath did not store the path");
            return;
        }
        default:
            return;
    }
}

// Slots 54-64, 66 and 67: forwarded events, the tick, Reserved and Dispose.
void Sequence::CallEventSlot(int slot) {
    IMonitorObject& m = *monitor_;
    const int32_t a = input_.Int32();
    const int32_t b = input_.Int32();
    switch (slot) {
        case 54:
            Check(m.HandleEventA(a, b, input_.Int32()) == Answer(), "HandleEventA's answer");
            return;
        case 55:
            Check(m.Tick(a) == 1, "the monitor's Tick did not return true");
            return;
        case 56:
            Check(m.HandleEventB(a, b) == Answer(), "HandleEventB's answer");
            return;
        case 57:
            Check(m.HandleEventC(a) == Answer(), "HandleEventC's answer");
            return;
        case 58:
            Check(m.HandleEventD(a, b) == Answer(), "HandleEventD's answer");
            return;
        case 59:
            Check(m.HandleEventE(a, b) == Answer(), "HandleEventE's answer");
            return;
        case 60:
            Check(m.HandleEventF(a, b) == Answer(), "HandleEventF's answer");
            return;
        case 61:
            Check(m.HandleEventG(a, b) == Answer(), "HandleEventG's answer");
            return;
        case 62:
            Check(m.HandleEventH(a, b) == Answer(), "HandleEventH's answer");
            return;
        case 63:
            Check(m.HandleEventI(a, b) == Answer(), "HandleEventI's answer");
            return;
        case 64:
            Check(m.HandleEventJ(a) == Answer(), "HandleEventJ's answer");
            return;
        case 66:
            m.Reserved(a);
            return;
        case 67: {
            if (!host_.handlerSet) {
                // Without a handler Dispose ends the monitor: the sequence ends here.
                disposedEarly_ = true;
                return;
            }
            const int before = host_.handler.disposals;
            m.Dispose();
            Check(host_.handler.disposals == before + 1, "Dispose did not reach the handler once");
            return;
        }
        default:
            return;
    }
}

// Slots 68-74, 76-81, 87 and 88: the monitor's texts, layers, image, region and bounds.
void Sequence::CallMonitorSlot(int slot) {
    IMonitorObject& m = *monitor_;
    switch (slot) {
        case 68:
            CheckTextResult(m.GetTitle(), kTextField);
            return;
        case 69:
            CheckTextResult(m.GetTable(), kTextField);
            return;
        case 70:
            m.GetImageObject();
            return;
        case 71: {
            const int32_t layers = m.GetLayerCount();
            Check(layers >= 0 && layers <= kMaxLayers, "layer count outside 0..256");
            return;
        }
        case 72:
            Check(static_cast<size_t>(m.GetSceneCount()) == scenes_.size(), "scene count differs from the model");
            return;
        case 73: {
            const char* name = m.GetLayerName(input_.Index());
            Check(name != nullptr, "GetLayerName returned null");
            ReadToEnd(name);
            return;
        }
        case 74: {
            const int32_t index = input_.Index();
            const bool inList = index >= 0 && static_cast<size_t>(index) < scenes_.size();
            const std::string expected = inList ? scenes_[static_cast<size_t>(index)].name : "";
            Check(m.GetSceneName(index) == expected, "GetSceneName differs from the model");
            return;
        }
        case 76: {
            const int32_t scene = input_.Index();
            Check(IsFlag(m.SceneHasLayer(scene, input_.Index())), "SceneHasLayer answered other than 1 or 0");
            return;
        }
        case 77:
            m.GetRegion();
            return;
        case 78: {
            const HostText title = Text();
            m.SetTitle(title.Get());
            Check(m.GetTitle() == Cut(title.Value(), kTextLimit), "SetTitle did not keep the text, cut to 255");
            return;
        }
        case 79: {
            const HostText table = Text();
            m.SetTable(table.Get());
            Check(m.GetTable() == Cut(table.Value(), kTextLimit), "SetTable did not keep the text, cut to 255");
            return;
        }
        case 80: {
            const int32_t layer = input_.Index();
            const HostText name = Text();
            m.SetLayerName(layer, name.Get());
            if (layer >= 0 && layer < kMaxLayers) {
                Check(m.GetLayerName(layer) == name.Value(), "SetLayerName did not store the name");
            }
            return;
        }
        case 81: {
            const int32_t before = m.GetLayerCount();
            m.RemoveLastLayer();
            Check(m.GetLayerCount() == (before > 0 ? before - 1 : 0), "RemoveLastLayer's count");
            return;
        }
        case 87: {
            const int32_t x = input_.Int32();
            const int32_t y = input_.Int32();
            Check(IsFlag(m.PointInBounds(x, y)), "PointInBounds answered other than 1 or 0");
            return;
        }
        case 88:
            m.LoadBounds(Text().Get());
            return;
        default:
            return;
    }
}

// Slots 75 and 82-86: the scene edits, followed in the model.
void Sequence::CallSceneSlot(int slot) {
    IMonitorObject& m = *monitor_;
    if (slot == 75) {
        const HostText argument = Text();
        const std::string& name = argument.Value();
        int32_t expected = -1;
        for (int32_t i = 0; i < m.GetLayerCount() && expected < 0; ++i) {
            if (lstrcmpiA(m.GetLayerName(i), name.c_str()) == 0) expected = i;
        }
        const bool added = expected < 0 && m.GetLayerCount() < kMaxLayers;
        if (added) expected = m.GetLayerCount();
        Check(m.FindOrAddLayer(argument.Get()) == expected, "FindOrAddLayer's index");
        const bool intoAll = added && !scenes_.empty() && IsAllScene(scenes_[0].name);
        if (intoAll && scenes_[0].layers.size() < kSceneLayerLimit) scenes_[0].layers.push_back(name);
        return;
    }
    if (slot == 82) {
        const HostText name = Text();
        m.AddScene(name.Get());
        scenes_.push_back(SceneModel{name.Value(), {}});
        return;
    }
    const int32_t index = input_.Index();
    const bool found = index >= 0 && static_cast<size_t>(index) < scenes_.size();
    SceneModel* scene = found ? &scenes_[static_cast<size_t>(index)] : nullptr;
    switch (slot) {
        case 83:
            m.RemoveScene(index);
            if (found) scenes_.erase(scenes_.begin() + index);
            return;
        case 84: {
            const HostText name = Text();
            m.SetSceneName(index, name.Get());
            if (found) scene->name = name.Value();
            return;
        }
        case 85:
            m.ClearSceneLayers(index);
            if (found) scene->layers.clear();
            return;
        case 86: {
            const HostText name = Text();
            m.AddSceneLayer(index, name.Get());
            if (found && scene->layers.size() < kSceneLayerLimit) scene->layers.push_back(name.Value());
            return;
        }
        default:
            return;
    }
}

void Sequence::EditHost(int operation) {
    switch (operation) {
        case kEditConfig:
            ApplyConfigEdit(host_.config, ReadConfigEdit(input_, monitor_->GetFullName()));
            return;
        case kSetPathDuration: {
            const int path = input_.Byte() % kPathCount;
            host_.paths[path].SetDuration(input_.Int32());
            return;
        }
        case kSetHandlerAnswer:
            host_.handler.answer = input_.Byte();
            return;
        case kSetImageShape:
            Images().ReadShape(input_);
            return;
        case kMovePoint: {
            FakePoint& point = host_.points[input_.Byte() % kPointCount];
            const int32_t x = input_.Int32();
            point.SetPosition(x, input_.Int32());
            return;
        }
        case kCallEntryPoints:
            CallEntryPoints();
            return;
        default:
            return;
    }
}

// GetSupportedObjects with any index, and QueryVornInterface and KillInterface with a type
// other than the monitor's, which must refuse and leave the monitor alive.
void Sequence::CallEntryPoints() {
    int32_t index = input_.Index();
    const int32_t asked = index;
    int32_t typeId = -1;
    int32_t value = -1;
    const VBOOL known = GetSupportedObjects(&index, &typeId, &value);
    if (asked == -1) {
        Check(known == 1 && index == 1 && typeId == -1, "GetSupportedObjects(-1) must give the count 1");
    } else if (asked == 0) {
        Check(known == 1 && index == 0 && typeId == VORN_TYPE_MONITOR && value == 1, "GetSupportedObjects(0)");
    } else {
        Check(known == 0 && index == asked && typeId == -1 && value == -1, "GetSupportedObjects of no type");
    }
    int32_t otherType = input_.Int32();
    if (otherType == VORN_TYPE_MONITOR) ++otherType;
    void* untouched = &index;
    Check(QueryVornInterface(otherType, &untouched) == 0 && untouched == &index, "QueryVornInterface of no type");
    Check(KillInterface(otherType, monitor_) == 0, "KillInterface of another type");
}

// The monitor's scene list is the model's: count, names, and what Save writes.
void Sequence::CheckScenes() {
    CheckTextFields(*monitor_);
    Check(static_cast<size_t>(monitor_->GetSceneCount()) == scenes_.size(), "scene count differs from the model");
    Check(SavedScenes(*monitor_) == SavedForm(scenes_), "scenes differ from the model of the edits");
}

void Sequence::End(bool dispose) {
    if (!dispose) {
        Check(KillInterface(VORN_TYPE_MONITOR, monitor_) == 1, "KillInterface failed");
        return;
    }
    if (host_.handlerSet) host_.handler.ending = monitor_;
    monitor_->Dispose();
    Check(host_.handler.ending == nullptr, "Dispose did not end the monitor");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TableImages& images = Images();
    Check(images.Ready(), "the reference controller is not beside the harness (bin/control/)");
    FuzzInput input(data, size);
    const uint8_t flags = input.Byte();
    images.SetShape(0, 0, RECT{0, 0, 0, 0});
    const ResourceBaseline baseline(images);
    {
        Host host;
        Sequence sequence(input, host);
        const bool alive = sequence.Run();
        sequence.CheckScenes();
        sequence.CheckRoundTrip();
        sequence.End(!alive || (flags & kEndWithDisposeFlag) != 0);
    }
    images.Clear();
    VornClearDebugOutput();
    baseline.CheckReleased();
    return 0;
}

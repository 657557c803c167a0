// Drives a monitor made by QueryVornInterface through any sequence of its 89 operations, with
// arguments of any value (texts of any length, any index, any flag byte), a host attached or
// not where the interface allows it, and host edits in between (configuration entries, path
// durations, the handler's answers, the table image). The owner-requiring operations
// (hostkit::drive::NeedsOwner) run only while an owner is set, as the host must ensure.
//
// The operations, with what the interface promises of each, are the table that the validator's
// random sequences share (hostkit/drive), fed here with the input's bytes; the scene list is
// followed by a model. After the sequence the monitor is saved into a fresh configuration and
// loaded into a fresh monitor, which must show the same title, table, layers and scenes
// whenever the state is one that a configuration can hold (RoundTripHolds). The monitor then
// ends by KillInterface or by Dispose (with a handler, the handler ends it).
//
// Input: one byte of flags (bit 0: end with Dispose), then operations until the input ends: an
// operation byte (modulo kOperationCount: the slots 0 to 88, then the host edits) and its
// arguments.
#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "fuzz/monitor_harness.h"
#include "hostkit/drive/monitor_operations.h"
#include "hostkit/fakes/fake_handler.h"
#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/fake_path.h"
#include "hostkit/fakes/recording_writer.h"
#include "hostkit/ini/config_values.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/name_rules.h"
#include "hostkit/slots/raw_call.h"
#include "hostkit/slots/slot_table.h"
#include "monitor/monitor_section.h"
#include "platform/vorn_platform_test.h"
#include "tests/support/fake_point.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "vorn/plugin_exports.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::FakePath;
using hostkit::fakes::MemoryConfig;
using hostkit::fakes::RecordingWriter;
using hostkit::slots::MonitorSlot;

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
// A layer or scene whose text is handed back lies within this distance of the count: names
// just past the count are the ones that RemoveLastLayer leaves behind.
const int kOwnTextReach = 16;

// Operations after the 89 slots: host edits, and the library's entry points with any arguments.
enum HostEdit {
    kEditConfig = static_cast<int>(hostkit::slots::SlotCount<MonitorSlot>()),
    kSetPathDuration,
    kSetHandlerAnswer,
    kSetImageShape,
    kMovePoint,
    kCallEntryPoints,
    kOperationCount
};

// The fake handler, which answers every forwarded event with one byte and ends the monitor
// from DisposeObject once the harness asks it to.
class FuzzHandler : public hostkit::fakes::FakeHandler {
public:
    void VORN_CALL DisposeObject() override {
        FakeHandler::DisposeObject();
        if (ending == nullptr) return;
        Check(KillInterface(VORN_TYPE_MONITOR, ending) == 1, "KillInterface from DisposeObject failed");
        ending = nullptr;
    }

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
    // The getters whose texts a host may pass back; the indexed two ask near the count.
    static const char* OwnText(FuzzInput& input, IMonitorObject& monitor) {
        static const MonitorSlot kGetters[] = {
            MonitorSlot::GetLayerName, MonitorSlot::GetSceneName, MonitorSlot::GetTitle,    MonitorSlot::GetTable,
            MonitorSlot::GetName,      MonitorSlot::GetTypeName,  MonitorSlot::GetFullName, MonitorSlot::GetTagText};
        const MonitorSlot getter = kGetters[input.Byte() % (sizeof kGetters / sizeof kGetters[0])];
        const char* text = nullptr;
        if (getter == MonitorSlot::GetLayerName) {
            text = monitor.GetLayerName(monitor.GetLayerCount() + NearOffset(input));
        } else if (getter == MonitorSlot::GetSceneName) {
            text = monitor.GetSceneName(monitor.GetSceneCount() + NearOffset(input));
        } else {
            text = hostkit::slots::Call<const char*>(&monitor, getter);
        }
        return text + input.Byte() % (strlen(text) + 1);
    }

    TextArgument fresh_;
    const char* text_ = nullptr;
    std::string value_;
};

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
    if (!hostkit::model::IsAllScene(scenes[0].name) || scenes[0].layers.size() == kSceneLayerLimit) return true;
    for (int32_t i = 0; i < monitor.GetLayerCount(); ++i) {
        if (!hostkit::model::ListsLayerName(scenes[0].layers, monitor.GetLayerName(i))) return false;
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

// One input's sequence: the monitor, its host and the model of its scene list. The operations
// are the shared table's (hostkit/drive), which this sequence feeds with the input's bytes; it
// keeps the host's state, and the scene model around them, which hostkit's model of the configuration starts at each
// Load.
class Sequence final : public hostkit::drive::Driver {
public:
    Sequence(FuzzInput& input, Host& host) : input_(input), host_(host), monitor_(NewMonitor()) {}

    // Runs operations until the input ends; false when a Dispose without a handler ended the
    // monitor's life early (it must then still be ended by Dispose).
    bool Run();
    void CheckScenes();
    void CheckRoundTrip() {
        if (scenesKnown_) CheckSavedAndLoaded(*monitor_, scenes_);
    }
    void End(bool dispose);

    hostkit::drive::Argument Make(hostkit::drive::Role role, void* monitor) override;
    void Fail(const std::string& what) override { Check(false, what.c_str()); }
    bool OwnerSet() const override { return host_.ownerSet; }
    bool HandlerSet() const override { return host_.handlerSet; }
    VBOOL HandlerAnswer() const override { return host_.handlerSet ? host_.handler.answer : 1; }
    int Disposals() const override { return host_.handler.disposals; }
    // Without a handler Dispose ends the monitor: the sequence ends here.
    void DisposeWithoutHandler() override { disposedEarly_ = true; }
    void ReleaseReport(char* report) override { HeapFree(GetProcessHeap(), 0, report); }
    void Before(MonitorSlot slot, void* monitor) override;
    void After(MonitorSlot slot, void* monitor, const std::vector<hostkit::drive::Argument>& arguments) override;

private:
    void Step(int operation);
    void FollowScenes(MonitorSlot slot, const std::vector<hostkit::drive::Argument>& arguments);
    void EditHost(int operation);
    void CallEntryPoints();

    IPathObject* ChoosePath();
    HRGN ChooseRegion(bool* owned);

    FuzzInput& input_;
    Host& host_;
    IMonitorObject* monitor_;
    std::vector<SceneModel> scenes_;
    bool disposedEarly_ = false;
    // What the current operation was given and the sequence keeps alive through the call.
    std::vector<std::unique_ptr<HostText>> texts_;
    RecordingWriter writer_;
    HRGN ownedRegion_ = nullptr;
    // Whether scenes_ is the monitor's scene list: false after a Load from a store that no INI
    // file can hold, which hostkit's model does not read, until the next Load it does read.
    bool scenesKnown_ = true;
    int32_t layersBefore_ = 0;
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
    texts_.clear();
    hostkit::drive::RunOperation(static_cast<MonitorSlot>(operation), monitor_, *this);
}

// Any value the input gives, texts of any bytes or the monitor's own, and the host's objects
// or null where the interface allows it.
hostkit::drive::Argument Sequence::Make(hostkit::drive::Role role, void*) {
    using hostkit::drive::Role;
    hostkit::drive::Argument made;
    if (hostkit::drive::IsText(role)) {
        texts_.push_back(std::make_unique<HostText>(input_, *monitor_));
        made.pointer = const_cast<char*>(texts_.back()->Get());
        made.text = texts_.back()->Value();
        return made;
    }
    switch (role) {
        case Role::kFlag:
            made.number = input_.Byte();
            break;
        case Role::kNumber:
        case Role::kTypeId:
            made.number = input_.Int32();
            break;
        case Role::kLayerIndex:
        case Role::kLayerSlot:
        case Role::kSceneIndex:
        case Role::kRemovedScene:
        case Role::kLinkIndex:
            made.number = input_.Index();
            break;
        case Role::kOwner:
            host_.ownerSet = input_.Byte() & 1;
            made.pointer = host_.ownerSet ? static_cast<IObjectOwner*>(&host_.owner) : nullptr;
            break;
        case Role::kCanvas:
            made.pointer = input_.Byte() & 1 ? static_cast<ICanvas*>(&host_.canvas) : nullptr;
            break;
        case Role::kHandler:
            host_.handlerSet = input_.Byte() & 1;
            made.pointer = host_.handlerSet ? static_cast<IObjectHandler*>(&host_.handler) : nullptr;
            break;
        case Role::kPath:
            made.pointer = ChoosePath();
            break;
        case Role::kRegion: {
            bool owned = false;
            HRGN region = ChooseRegion(&owned);
            if (owned) ownedRegion_ = region;
            made.pointer = region;
            break;
        }
        case Role::kWriter:
            writer_ = RecordingWriter();
            made.pointer = static_cast<IConfigWriter*>(&writer_);
            break;
        default:
            break;
    }
    return made;
}

// The images are defined before the monitor reads them.
void Sequence::Before(MonitorSlot slot, void*) {
    switch (slot) {
        case MonitorSlot::Load:
            Images().DefineForLoad(host_.config);
            return;
        case MonitorSlot::ReloadGraphics:
            Images().Define(monitor_->GetTable());
            return;
        case MonitorSlot::FindOrAddLayer:
            layersBefore_ = monitor_->GetLayerCount();
            return;
        default:
            return;
    }
}

void Sequence::After(MonitorSlot slot, void*, const std::vector<hostkit::drive::Argument>& arguments) {
    if (slot == MonitorSlot::Load) {
        scenesKnown_ = CheckMatchesLoad(*monitor_, host_.config, Images(), &scenes_);
    } else if (slot == MonitorSlot::IntersectsRegion && ownedRegion_ != nullptr) {
        DeleteObject(ownedRegion_);
        ownedRegion_ = nullptr;
    }
    FollowScenes(slot, arguments);
}

// The scene edits, followed in the model, and the scene getters, compared with it.
void Sequence::FollowScenes(MonitorSlot slot, const std::vector<hostkit::drive::Argument>& arguments) {
    if (!scenesKnown_) return;
    IMonitorObject& m = *monitor_;
    if (slot == MonitorSlot::GetSceneCount) {
        Check(static_cast<size_t>(m.GetSceneCount()) == scenes_.size(), "scene count differs from the model");
        return;
    }
    if (slot == MonitorSlot::FindOrAddLayer) {
        const bool added = m.GetLayerCount() > layersBefore_;
        const bool intoAll = added && !scenes_.empty() && hostkit::model::IsAllScene(scenes_[0].name);
        if (intoAll && scenes_[0].layers.size() < kSceneLayerLimit) scenes_[0].layers.push_back(arguments[0].text);
        return;
    }
    if (slot == MonitorSlot::AddScene) {
        scenes_.push_back(SceneModel{arguments[0].text, {}});
        return;
    }
    const bool edit = slot == MonitorSlot::GetSceneName || slot == MonitorSlot::RemoveScene ||
                      slot == MonitorSlot::SetSceneName || slot == MonitorSlot::ClearSceneLayers ||
                      slot == MonitorSlot::AddSceneLayer;
    if (!edit) return;
    const int32_t index = arguments[0].number;
    const bool found = index >= 0 && static_cast<size_t>(index) < scenes_.size();
    SceneModel* scene = found ? &scenes_[static_cast<size_t>(index)] : nullptr;
    switch (slot) {
        case MonitorSlot::GetSceneName:
            Check(m.GetSceneName(index) == (found ? scene->name : std::string()),
                  "GetSceneName differs from the model");
            return;
        case MonitorSlot::RemoveScene:
            if (found) scenes_.erase(scenes_.begin() + index);
            return;
        case MonitorSlot::SetSceneName:
            if (found) scene->name = arguments[1].text;
            return;
        case MonitorSlot::ClearSceneLayers:
            if (found) scene->layers.clear();
            return;
        case MonitorSlot::AddSceneLayer:
            if (found && scene->layers.size() < kSceneLayerLimit) scene->layers.push_back(arguments[1].text);
            return;
        default:
            return;
    }
}

IPathObject* Sequence::ChoosePath() {
    const int choice = input_.Byte() % (kPathCount + 1);
    return choice == kPathCount ? nullptr : &host_.paths[choice];
}

// Null, the monitor's own region, or a new one that the caller deletes.
HRGN Sequence::ChooseRegion(bool* owned) {
    *owned = false;
    enum RegionChoice { kNoRegion, kOwnRegion, kNewRegion, kRegionChoices };
    switch (input_.Byte() % kRegionChoices) {
        case kNoRegion:
            return nullptr;
        case kOwnRegion:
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
    if (!scenesKnown_) return;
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

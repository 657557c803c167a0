#include "hostkit/drive/monitor_operations.h"

#include <string.h>
#include <windows.h>

#include "hostkit/slots/raw_call.h"

namespace hostkit::drive {

namespace {

using hostkit::slots::Index;
using hostkit::slots::NameOf;
using hostkit::slots::OperationOf;

// One call in progress: the operation's slot, the arguments made so far, the monitor and the
// driver.
class Step {
public:
    Step(MonitorSlot slot, void* monitor, Driver& driver) : slot_(slot), monitor_(monitor), driver_(driver) {
        arguments_.reserve(hostkit::slots::kMostArguments);
    }

    const Argument& Make(Role role) {
        arguments_.push_back(driver_.Make(role, monitor_));
        return arguments_.back();
    }
    int32_t Number(Role role) { return Make(role).number; }
    VBOOL Flag() { return static_cast<VBOOL>(Number(Role::kFlag)); }
    const char* Text(Role role) { return static_cast<const char*>(Make(role).pointer); }

    // This step's own operation, and another one of the monitor's, through the raw table.
    template <typename Result, typename... Args>
    Result Call(Args... args) {
        return hostkit::slots::Call<Result>(monitor_, slot_, args...);
    }
    template <typename Result, typename... Args>
    Result Get(MonitorSlot other, Args... args) {
        return hostkit::slots::Call<Result>(monitor_, other, args...);
    }

    void Require(bool holds, const std::string& what) {
        if (!holds) driver_.Fail(what);
    }

    MonitorSlot Slot() const { return slot_; }
    Driver& Host() { return driver_; }
    const std::vector<Argument>& Arguments() const { return arguments_; }

private:
    MonitorSlot slot_;
    void* monitor_;
    Driver& driver_;
    std::vector<Argument> arguments_;
};

bool IsFlag(int32_t value) { return value == 0 || value == 1; }

bool HasPath(Step& s) { return s.Get<void*>(MonitorSlot::GetCurrentPath) != nullptr; }

// What the monitor keeps of a text it is given: at most a text field's characters.
std::string Kept(const std::string& text) { return text.substr(0, static_cast<size_t>(VORN_MAX_TEXT_LENGTH)); }

// Reads a text to its end, so that a read past its NUL shows.
size_t ReadToEnd(const char* text) {
    volatile size_t length = strlen(text);
    return length;
}

// A getter with nothing to check beyond the call itself.
template <typename Result>
void Read(Step& s) {
    s.Call<Result>();
}

// A text getter: its text ends inside its field.
template <size_t kField>
void ReadText(Step& s) {
    const char* text = s.Call<const char*>();
    s.Require(text != nullptr && memchr(text, '\0', kField) != nullptr,
              std::string(NameOf(s.Slot())) + ": a text result is not terminated in its field");
}

// A setter of a flag byte whose getter gives back the byte stored.
template <MonitorSlot kGetter>
void SetFlag(Step& s, const char* which) {
    const VBOOL value = s.Flag();
    s.Call<void>(value);
    s.Require(s.Get<VBOOL>(kGetter) == value, std::string("the ") + which + " flag is not the byte stored");
}

// A text setter whose getter gives back the text, cut to the field.
template <MonitorSlot kGetter>
void SetText(Step& s, Role role) {
    const Argument& text = s.Make(role);
    s.Call<void>(static_cast<const char*>(text.pointer));
    s.Require(s.Get<const char*>(kGetter) == Kept(text.text),
              std::string(NameOf(s.Slot())) + " did not keep the text, cut to 255");
}

// A forwarded event: as many values as the slot table gives it, and the handler's answer back.
void Forward(Step& s) {
    const int count = OperationOf(s.Slot()).arguments.count;
    int32_t v[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i) v[i] = s.Number(Role::kNumber);
    const VBOOL answer = count == 1   ? s.Call<VBOOL>(v[0])
                         : count == 2 ? s.Call<VBOOL>(v[0], v[1])
                                      : s.Call<VBOOL>(v[0], v[1], v[2]);
    s.Require(answer == s.Host().HandlerAnswer(), std::string(NameOf(s.Slot())) + "'s answer");
}

void QueryInterface(Step& s) {
    int marker = 0;
    void* out = &marker;
    s.Require(s.Call<int32_t>(static_cast<const void*>(&marker), &out) == VORN_E_NOTIMPL && out == &marker,
              "QueryInterface answered or wrote its out pointer");
}

void FindOrAddLayer(Step& s) {
    const Argument& name = s.Make(Role::kLayerName);
    const int32_t layers = s.Get<int32_t>(MonitorSlot::GetLayerCount);
    int32_t expected = -1;
    for (int32_t i = 0; i < layers && expected < 0; ++i) {
        if (lstrcmpiA(s.Get<const char*>(MonitorSlot::GetLayerName, i), name.text.c_str()) == 0) expected = i;
    }
    if (expected < 0 && layers < VORN_MAX_LAYERS) expected = layers;
    s.Require(s.Call<int32_t>(static_cast<const char*>(name.pointer)) == expected, "FindOrAddLayer's index");
}

void SetLayerName(Step& s) {
    const int32_t layer = s.Number(Role::kLayerSlot);
    const Argument& name = s.Make(Role::kLayerName);
    s.Call<void>(layer, static_cast<const char*>(name.pointer));
    if (layer < 0 || layer >= VORN_MAX_LAYERS) return;
    s.Require(s.Get<const char*>(MonitorSlot::GetLayerName, layer) == name.text, "SetLayerName did not store the name");
}

void Dispose(Step& s) {
    if (!s.Host().HandlerSet()) {
        s.Host().DisposeWithoutHandler();
        return;
    }
    const int before = s.Host().Disposals();
    s.Call<void>();
    s.Require(s.Host().Disposals() == before + 1, "Dispose did not reach the handler once");
}

struct Operation {
    MonitorSlot slot;
    void (*run)(Step& s);
};

// One operation per slot, in slot order.
constexpr Operation kOperations[] = {
    {MonitorSlot::QueryInterface, QueryInterface},
    {MonitorSlot::AddRef, [](Step& s) { s.Require(s.Call<int32_t>() == 0, "AddRef did not answer 0"); }},
    {MonitorSlot::Release, [](Step& s) { s.Require(s.Call<int32_t>() == 0, "Release did not answer 0"); }},
    {MonitorSlot::SetOwner, [](Step& s) { s.Call<void>(s.Make(Role::kOwner).pointer); }},
    {MonitorSlot::SetCanvas, [](Step& s) { s.Call<void>(s.Make(Role::kCanvas).pointer); }},
    {MonitorSlot::SetHandler, [](Step& s) { s.Call<void>(s.Make(Role::kHandler).pointer); }},
    {MonitorSlot::Load,
     [](Step& s) { s.Require(s.Call<VBOOL>(s.Number(Role::kNumber)) == 1, "Load did not return true"); }},
    {MonitorSlot::LoadPathLinks, [](Step& s) { s.Require(s.Call<VBOOL>() == 1, "LoadPathLinks did not return true"); }},
    {MonitorSlot::LoadPointLinks,
     [](Step& s) { s.Require(s.Call<VBOOL>() == 1, "LoadPointLinks did not return true"); }},
    {MonitorSlot::SetName, [](Step& s) { s.Call<void>(s.Text(Role::kText)); }},
    {MonitorSlot::SetType,
     [](Step& s) {
         const char* type = s.Text(Role::kText);
         const int32_t id = s.Number(Role::kTypeId);
         s.Call<void>(type, id);
         s.Require(s.Get<int32_t>(MonitorSlot::GetTypeId) == id, "SetType did not store the type id");
     }},
    {MonitorSlot::SetSize,
     [](Step& s) {
         const int32_t width = s.Number(Role::kNumber);
         s.Call<void>(width, s.Number(Role::kNumber));
     }},
    {MonitorSlot::SetAuxPair,
     [](Step& s) {
         const int32_t first = s.Number(Role::kNumber);
         const int32_t second = s.Number(Role::kNumber);
         s.Call<void>(first, second);
         s.Require(
             s.Get<int32_t>(MonitorSlot::GetAuxFirst) == first && s.Get<int32_t>(MonitorSlot::GetAuxSecond) == second,
             "SetAuxPair did not store the pair");
     }},
    {MonitorSlot::SetFourthFlag, [](Step& s) { s.Call<void>(s.Flag()); }},
    {MonitorSlot::SetFirstFlag, [](Step& s) { SetFlag<MonitorSlot::GetFirstFlag>(s, "first"); }},
    {MonitorSlot::ReloadGraphics,
     [](Step& s) { s.Require(s.Call<VBOOL>() == 1, "ReloadGraphics did not return true"); }},
    {MonitorSlot::Save,
     [](Step& s) { s.Require(s.Call<VBOOL>(s.Make(Role::kWriter).pointer) == 1, "Save did not return true"); }},
    {MonitorSlot::Invalidate, Read<void>},
    {MonitorSlot::SetTagText, [](Step& s) { s.Call<void>(s.Text(Role::kText)); }},
    {MonitorSlot::SetTag,
     [](Step& s) {
         const int32_t tag = s.Number(Role::kNumber);
         s.Call<void>(tag);
         s.Require(s.Get<int32_t>(MonitorSlot::GetTag) == tag, "SetTag did not store the tag");
     }},
    {MonitorSlot::SetSecondFlag, [](Step& s) { SetFlag<MonitorSlot::GetSecondFlag>(s, "second"); }},
    {MonitorSlot::SetThirdFlag, [](Step& s) { SetFlag<MonitorSlot::GetThirdFlag>(s, "third"); }},
    {MonitorSlot::SelectPath, [](Step& s) { s.Call<void>(s.Number(Role::kLinkIndex)); }},
    {MonitorSlot::SelectPoint, [](Step& s) { s.Call<void>(s.Number(Role::kLinkIndex)); }},
    {MonitorSlot::SetPosition,
     [](Step& s) {
         const int32_t x = s.Number(Role::kNumber);
         const int32_t y = s.Number(Role::kNumber);
         s.Call<void>(x, y);
         s.Require(s.Get<int32_t>(MonitorSlot::GetX) == x && s.Get<int32_t>(MonitorSlot::GetY) == y,
                   "SetPosition did not move the monitor");
     }},
    {MonitorSlot::StartMotion,
     [](Step& s) {
         const bool hasPath = HasPath(s);
         s.Require(s.Call<VBOOL>(s.Flag()) == (hasPath ? 1 : 0), "StartMotion's answer does not follow the path");
     }},
    {MonitorSlot::GetFullName, ReadText<kNameField>},
    {MonitorSlot::GetName, ReadText<kNameField>},
    {MonitorSlot::GetTypeName, ReadText<kNameField>},
    {MonitorSlot::GetTypeId, Read<int32_t>},
    {MonitorSlot::GetX, Read<int32_t>},
    {MonitorSlot::GetY, Read<int32_t>},
    {MonitorSlot::GetTagText, ReadText<kTagTextField>},
    {MonitorSlot::GetWidth, Read<int32_t>},
    {MonitorSlot::GetHeight, Read<int32_t>},
    {MonitorSlot::GetAuxFirst, Read<int32_t>},
    {MonitorSlot::GetAuxSecond, Read<int32_t>},
    {MonitorSlot::GetTag, Read<int32_t>},
    {MonitorSlot::GetSecondFlag, Read<VBOOL>},
    {MonitorSlot::GetFirstFlag, Read<VBOOL>},
    {MonitorSlot::GetThirdFlag, Read<VBOOL>},
    {MonitorSlot::IntersectsRegion,
     [](Step& s) {
         s.Require(IsFlag(s.Call<int32_t>(s.Make(Role::kRegion).pointer)),
                   "IntersectsRegion answered other than 1 or 0");
     }},
    {MonitorSlot::ContainsPoint,
     [](Step& s) {
         const int32_t x = s.Number(Role::kNumber);
         const int32_t y = s.Number(Role::kNumber);
         s.Require(IsFlag(s.Call<VBOOL>(x, y)), "ContainsPoint answered other than 1 or 0");
     }},
    {MonitorSlot::GetCurrentPath, Read<void*>},
    {MonitorSlot::IsMoving, Read<VBOOL>},
    {MonitorSlot::GetChangeReport,
     [](Step& s) {
         char* report = s.Call<char*>();
         if (report == nullptr) return;
         s.Require(ReadToEnd(report) > 0, "an empty change report instead of null");
         s.Host().ReleaseReport(report);
     }},
    {MonitorSlot::HasPath,
     [](Step& s) {
         const int32_t expected = HasPath(s) ? 1 : 0;
         s.Require(s.Call<int32_t>() == expected, "HasPath differs from the path");
     }},
    {MonitorSlot::GetPathValue, Read<int32_t>},
    {MonitorSlot::GetPathIndex, Read<int32_t>},
    {MonitorSlot::GetPointIndex, Read<int32_t>},
    {MonitorSlot::GetPathCount, [](Step& s) { s.Require(s.Call<int32_t>() >= 0, "negative path count"); }},
    {MonitorSlot::GetPointCount, [](Step& s) { s.Require(s.Call<int32_t>() >= 0, "negative point count"); }},
    {MonitorSlot::GetPath, [](Step& s) { s.Call<void*>(s.Number(Role::kLinkIndex)); }},
    {MonitorSlot::GetPoint, [](Step& s) { s.Call<void*>(s.Number(Role::kLinkIndex)); }},
    {MonitorSlot::HandleEventA, Forward},
    {MonitorSlot::Tick,
     [](Step& s) { s.Require(s.Call<VBOOL>(s.Number(Role::kNumber)) == 1, "the monitor's Tick did not return true"); }},
    {MonitorSlot::HandleEventB, Forward},
    {MonitorSlot::HandleEventC, Forward},
    {MonitorSlot::HandleEventD, Forward},
    {MonitorSlot::HandleEventE, Forward},
    {MonitorSlot::HandleEventF, Forward},
    {MonitorSlot::HandleEventG, Forward},
    {MonitorSlot::HandleEventH, Forward},
    {MonitorSlot::HandleEventI, Forward},
    {MonitorSlot::HandleEventJ, Forward},
    {MonitorSlot::SetCurrentPath,
     [](Step& s) {
         void* path = s.Make(Role::kPath).pointer;
         s.Call<void>(path);
         s.Require(s.Get<void*>(MonitorSlot::GetCurrentPath) == path, "SetCurrentPath did not store the path");
     }},
    {MonitorSlot::Reserved, [](Step& s) { s.Call<void>(s.Number(Role::kNumber)); }},
    {MonitorSlot::Dispose, Dispose},
    {MonitorSlot::GetTitle, ReadText<kTextField>},
    {MonitorSlot::GetTable, ReadText<kTextField>},
    {MonitorSlot::GetImageObject, Read<void*>},
    {MonitorSlot::GetLayerCount,
     [](Step& s) {
         const int32_t layers = s.Call<int32_t>();
         s.Require(layers >= 0 && layers <= VORN_MAX_LAYERS, "layer count outside 0..256");
     }},
    {MonitorSlot::GetSceneCount, Read<int32_t>},
    {MonitorSlot::GetLayerName,
     [](Step& s) {
         const char* name = s.Call<const char*>(s.Number(Role::kLayerIndex));
         s.Require(name != nullptr, "GetLayerName returned null");
         ReadToEnd(name);
     }},
    {MonitorSlot::GetSceneName,
     [](Step& s) {
         const char* name = s.Call<const char*>(s.Number(Role::kSceneIndex));
         s.Require(name != nullptr, "GetSceneName returned null");
         ReadToEnd(name);
     }},
    {MonitorSlot::FindOrAddLayer, FindOrAddLayer},
    {MonitorSlot::SceneHasLayer,
     [](Step& s) {
         const int32_t scene = s.Number(Role::kSceneIndex);
         const int32_t layer = s.Number(Role::kLayerIndex);
         s.Require(IsFlag(s.Call<VBOOL>(scene, layer)), "SceneHasLayer answered other than 1 or 0");
     }},
    {MonitorSlot::GetRegion, Read<void*>},
    {MonitorSlot::SetTitle, [](Step& s) { SetText<MonitorSlot::GetTitle>(s, Role::kText); }},
    {MonitorSlot::SetTable, [](Step& s) { SetText<MonitorSlot::GetTable>(s, Role::kTable); }},
    {MonitorSlot::SetLayerName, SetLayerName},
    {MonitorSlot::RemoveLastLayer,
     [](Step& s) {
         const int32_t before = s.Get<int32_t>(MonitorSlot::GetLayerCount);
         s.Call<void>();
         s.Require(s.Get<int32_t>(MonitorSlot::GetLayerCount) == (before > 0 ? before - 1 : 0),
                   "RemoveLastLayer's count");
     }},
    {MonitorSlot::AddScene, [](Step& s) { s.Call<void>(s.Text(Role::kSceneName)); }},
    {MonitorSlot::RemoveScene, [](Step& s) { s.Call<void>(s.Number(Role::kRemovedScene)); }},
    {MonitorSlot::SetSceneName,
     [](Step& s) {
         const int32_t scene = s.Number(Role::kSceneIndex);
         s.Call<void>(scene, s.Text(Role::kSceneName));
     }},
    {MonitorSlot::ClearSceneLayers, [](Step& s) { s.Call<void>(s.Number(Role::kSceneIndex)); }},
    {MonitorSlot::AddSceneLayer,
     [](Step& s) {
         const int32_t scene = s.Number(Role::kSceneIndex);
         s.Call<void>(scene, s.Text(Role::kLayerName));
     }},
    {MonitorSlot::PointInBounds,
     [](Step& s) {
         const int32_t x = s.Number(Role::kNumber);
         const int32_t y = s.Number(Role::kNumber);
         s.Require(IsFlag(s.Call<int32_t>(x, y)), "PointInBounds answered other than 1 or 0");
     }},
    {MonitorSlot::LoadBounds, [](Step& s) { s.Call<VBOOL>(s.Text(Role::kBoundsKey)); }},
};

constexpr bool OnePerSlotInOrder() {
    for (size_t i = 0; i < sizeof kOperations / sizeof kOperations[0]; ++i) {
        if (Index(kOperations[i].slot) != static_cast<int>(i)) return false;
    }
    return sizeof kOperations / sizeof kOperations[0] == hostkit::slots::SlotCount<MonitorSlot>();
}
static_assert(OnePerSlotInOrder(), "one operation per slot, in slot order");

}  // namespace

bool IsText(Role role) {
    return role == Role::kText || role == Role::kLayerName || role == Role::kSceneName || role == Role::kTable ||
           role == Role::kBoundsKey;
}

bool NeedsOwner(MonitorSlot slot) {
    switch (slot) {
        case MonitorSlot::Load:
        case MonitorSlot::LoadPathLinks:
        case MonitorSlot::LoadPointLinks:
        case MonitorSlot::ReloadGraphics:
        case MonitorSlot::SelectPath:
        case MonitorSlot::SelectPoint:
        case MonitorSlot::GetChangeReport:
        case MonitorSlot::GetPath:
        case MonitorSlot::GetPoint:
        case MonitorSlot::LoadBounds:
            return true;
        default:
            return false;
    }
}

void RunOperation(MonitorSlot slot, void* monitor, Driver& driver) {
    if (NeedsOwner(slot) && !driver.OwnerSet()) return;
    driver.Before(slot, monitor);
    Step step(slot, monitor, driver);
    kOperations[Index(slot)].run(step);
    driver.After(slot, monitor, step.Arguments());
}

}  // namespace hostkit::drive

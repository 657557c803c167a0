// Level 5: seeded random call sequences over all 89 slots of a loaded monitor, each followed by
// the round trip (Save into a fresh configuration, Load into a fresh monitor, same section). A
// failing sequence is shrunk to the shortest one that still fails and printed with the seed. A
// sequence that kills the check's process is shrunk by the parent, which replays each shorter
// candidate in a process of its own (--replay).
#include <stdlib.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "hostkit/validate/check_runner.h"
#include "hostkit/validate/checks.h"
#include "hostkit/validate/harness.h"
#include "hostkit/validate/raw_call.h"

namespace validate {

namespace {

const int kSequences = 60;
const int kLongestSequence = 40;
const unsigned kReplayShare = 10;
// Arguments stay inside what the round trip can carry: no empty, comma-holding or "All" names,
// scene names kept distinct, and at least one scene left.
const char* const kLayerNames[] = {"North", "South", "Sea", "Land", "\"Quays,East\""};
const char* const kTexts[] = {"Harbour", "Night shift", VORN_MONITOR_NAME};

struct Run {
    Run(const CheckEnv& checkEnv, const std::string& image) : env(checkEnv), image(image) {
        WriteSmallConfig(&host.store.File(0), image);
        monitor = env.plugin.Create();
        host.Attach(monitor);
        Slot<VBOOL>(monitor, MonitorSlot::Load, 0);
        region = CreateRectRgn(0, 0, 4, 4);
    }
    ~Run() {
        env.plugin.killInterface(VORN_TYPE_MONITOR, monitor);
        DeleteObject(region);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    int32_t Scenes() { return Slot<int32_t>(monitor, MonitorSlot::GetSceneCount); }
    int32_t Layers() { return Slot<int32_t>(monitor, MonitorSlot::GetLayerCount); }
    // An index from one before the first to one past the last of `count`.
    static int32_t Around(uint32_t arg, int32_t count) { return static_cast<int32_t>(arg % (count + 2)) - 1; }
    std::string NextSceneName() { return "Scene" + std::to_string(++scenesMade); }

    const CheckEnv& env;
    std::string image;
    Host host;
    void* monitor = nullptr;
    HRGN region = nullptr;
    int scenesMade = 0;
};

struct Operation {
    MonitorSlot slot;
    void (*call)(Run& r, uint32_t arg);
};

const size_t kSlotCount = hostkit::slots::SlotCount<MonitorSlot>();

template <typename R>
void Get(Run& r, MonitorSlot slot) {
    Slot<R>(r.monitor, slot);
}

VBOOL Bit(uint32_t arg) { return static_cast<VBOOL>(arg & 1); }
int32_t Small(uint32_t arg) { return static_cast<int32_t>(arg % 64); }
const char* LayerName(uint32_t arg) { return kLayerNames[arg % (sizeof kLayerNames / sizeof kLayerNames[0])]; }
const char* AnyText(uint32_t arg) { return kTexts[arg % (sizeof kTexts / sizeof kTexts[0])]; }

// One operation per slot, in slot order.
const Operation kOperations[] = {
    {MonitorSlot::QueryInterface,
     [](Run& r, uint32_t) {
         void* out = nullptr;
         Slot<int32_t>(r.monitor, MonitorSlot::QueryInterface, static_cast<const void*>(&r), &out);
     }},
    {MonitorSlot::AddRef, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::AddRef); }},
    {MonitorSlot::Release, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::Release); }},
    {MonitorSlot::SetOwner, [](Run& r, uint32_t) { Slot<void>(r.monitor, MonitorSlot::SetOwner, static_cast<IObjectOwner*>(&r.host.owner)); }},
    {MonitorSlot::SetCanvas,
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetCanvas, Bit(a) ? static_cast<ICanvas*>(&r.host.canvas) : nullptr); }},
    {MonitorSlot::SetHandler,
     [](Run& r, uint32_t) { Slot<void>(r.monitor, MonitorSlot::SetHandler, static_cast<IObjectHandler*>(&r.host.handler)); }},
    {MonitorSlot::Load, [](Run& r, uint32_t) { Slot<VBOOL>(r.monitor, MonitorSlot::Load, 0); }},
    {MonitorSlot::LoadPathLinks, [](Run& r, uint32_t) { Get<VBOOL>(r, MonitorSlot::LoadPathLinks); }},
    {MonitorSlot::LoadPointLinks, [](Run& r, uint32_t) { Get<VBOOL>(r, MonitorSlot::LoadPointLinks); }},
    {MonitorSlot::SetName, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetName, AnyText(a)); }},
    {MonitorSlot::SetType, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetType, AnyText(a), Bit(a) ? 5 : 9); }},
    {MonitorSlot::SetSize, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetSize, Small(a), Small(a >> 8)); }},
    {MonitorSlot::SetAuxPair, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetAuxPair, Small(a), Small(a >> 8)); }},
    {MonitorSlot::SetFourthFlag, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetFourthFlag, Bit(a)); }},
    {MonitorSlot::SetFirstFlag, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetFirstFlag, Bit(a)); }},
    {MonitorSlot::ReloadGraphics, [](Run& r, uint32_t) { Get<VBOOL>(r, MonitorSlot::ReloadGraphics); }},
    {MonitorSlot::Save,
     [](Run& r, uint32_t) {
         hostkit::fakes::MemoryConfigFile t;
         StrictWriter w(&t);
         Slot<VBOOL>(r.monitor, MonitorSlot::Save, static_cast<IConfigWriter*>(&w));
     }},
    {MonitorSlot::Invalidate, [](Run& r, uint32_t) { Get<void>(r, MonitorSlot::Invalidate); }},
    {MonitorSlot::SetTagText, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetTagText, AnyText(a)); }},
    {MonitorSlot::SetTag, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetTag, Small(a)); }},
    {MonitorSlot::SetSecondFlag, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetSecondFlag, Bit(a)); }},
    {MonitorSlot::SetThirdFlag, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetThirdFlag, Bit(a)); }},
    {MonitorSlot::SelectPath, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SelectPath, Run::Around(a, 1)); }},
    {MonitorSlot::SelectPoint, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SelectPoint, Run::Around(a, 1)); }},
    {MonitorSlot::SetPosition, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetPosition, Small(a), Small(a >> 8)); }},
    {MonitorSlot::StartMotion, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::StartMotion, Bit(a)); }},
    {MonitorSlot::GetFullName, [](Run& r, uint32_t) { Get<const char*>(r, MonitorSlot::GetFullName); }},
    {MonitorSlot::GetName, [](Run& r, uint32_t) { Get<const char*>(r, MonitorSlot::GetName); }},
    {MonitorSlot::GetTypeName, [](Run& r, uint32_t) { Get<const char*>(r, MonitorSlot::GetTypeName); }},
    {MonitorSlot::GetTypeId, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetTypeId); }},
    {MonitorSlot::GetX, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetX); }},
    {MonitorSlot::GetY, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetY); }},
    {MonitorSlot::GetTagText, [](Run& r, uint32_t) { Get<const char*>(r, MonitorSlot::GetTagText); }},
    {MonitorSlot::GetWidth, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetWidth); }},
    {MonitorSlot::GetHeight, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetHeight); }},
    {MonitorSlot::GetAuxFirst, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetAuxFirst); }},
    {MonitorSlot::GetAuxSecond, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetAuxSecond); }},
    {MonitorSlot::GetTag, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetTag); }},
    {MonitorSlot::GetSecondFlag, [](Run& r, uint32_t) { Get<VBOOL>(r, MonitorSlot::GetSecondFlag); }},
    {MonitorSlot::GetFirstFlag, [](Run& r, uint32_t) { Get<VBOOL>(r, MonitorSlot::GetFirstFlag); }},
    {MonitorSlot::GetThirdFlag, [](Run& r, uint32_t) { Get<VBOOL>(r, MonitorSlot::GetThirdFlag); }},
    {MonitorSlot::IntersectsRegion, [](Run& r, uint32_t) { Slot<int32_t>(r.monitor, MonitorSlot::IntersectsRegion, r.region); }},
    {MonitorSlot::ContainsPoint, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::ContainsPoint, Small(a), Small(a >> 8)); }},
    {MonitorSlot::GetCurrentPath, [](Run& r, uint32_t) { Get<void*>(r, MonitorSlot::GetCurrentPath); }},
    {MonitorSlot::IsMoving, [](Run& r, uint32_t) { Get<VBOOL>(r, MonitorSlot::IsMoving); }},
    {MonitorSlot::GetChangeReport, [](Run& r, uint32_t) { TakeChangeReport(r.monitor); }},
    {MonitorSlot::HasPath, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::HasPath); }},
    {MonitorSlot::GetPathValue, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetPathValue); }},
    {MonitorSlot::GetPathIndex, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetPathIndex); }},
    {MonitorSlot::GetPointIndex, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetPointIndex); }},
    {MonitorSlot::GetPathCount, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetPathCount); }},
    {MonitorSlot::GetPointCount, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetPointCount); }},
    {MonitorSlot::GetPath, [](Run& r, uint32_t a) { Slot<void*>(r.monitor, MonitorSlot::GetPath, Run::Around(a, 1)); }},
    {MonitorSlot::GetPoint, [](Run& r, uint32_t a) { Slot<void*>(r.monitor, MonitorSlot::GetPoint, Run::Around(a, 1)); }},
    {MonitorSlot::HandleEventA, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventA, Small(a), 2, 3); }},
    {MonitorSlot::Tick, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::Tick, Small(a)); }},
    {MonitorSlot::HandleEventB, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventB, Small(a), 2); }},
    {MonitorSlot::HandleEventC, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventC, Small(a)); }},
    {MonitorSlot::HandleEventD, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventD, Small(a), 2); }},
    {MonitorSlot::HandleEventE, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventE, Small(a), 2); }},
    {MonitorSlot::HandleEventF, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventF, Small(a), 2); }},
    {MonitorSlot::HandleEventG, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventG, Small(a), 2); }},
    {MonitorSlot::HandleEventH, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventH, Small(a), 2); }},
    {MonitorSlot::HandleEventI, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventI, Small(a), 2); }},
    {MonitorSlot::HandleEventJ, [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, MonitorSlot::HandleEventJ, Small(a)); }},
    {MonitorSlot::SetCurrentPath,
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetCurrentPath, Bit(a) ? static_cast<IPathObject*>(&r.host.path) : nullptr); }},
    {MonitorSlot::Reserved, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::Reserved, Small(a)); }},
    // With the handler set, Dispose hands the monitor to it and the monitor lives on.
    {MonitorSlot::Dispose, [](Run& r, uint32_t) { Get<void>(r, MonitorSlot::Dispose); }},
    {MonitorSlot::GetTitle, [](Run& r, uint32_t) { Get<const char*>(r, MonitorSlot::GetTitle); }},
    {MonitorSlot::GetTable, [](Run& r, uint32_t) { Get<const char*>(r, MonitorSlot::GetTable); }},
    {MonitorSlot::GetImageObject, [](Run& r, uint32_t) { Get<void*>(r, MonitorSlot::GetImageObject); }},
    {MonitorSlot::GetLayerCount, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetLayerCount); }},
    {MonitorSlot::GetSceneCount, [](Run& r, uint32_t) { Get<int32_t>(r, MonitorSlot::GetSceneCount); }},
    {MonitorSlot::GetLayerName, [](Run& r, uint32_t a) { Slot<const char*>(r.monitor, MonitorSlot::GetLayerName, Run::Around(a, r.Layers())); }},
    {MonitorSlot::GetSceneName, [](Run& r, uint32_t a) { Slot<const char*>(r.monitor, MonitorSlot::GetSceneName, Run::Around(a, r.Scenes())); }},
    {MonitorSlot::FindOrAddLayer, [](Run& r, uint32_t a) { Slot<int32_t>(r.monitor, MonitorSlot::FindOrAddLayer, LayerName(a)); }},
    {MonitorSlot::SceneHasLayer,
     [](Run& r, uint32_t a) {
         Slot<VBOOL>(r.monitor, MonitorSlot::SceneHasLayer, Run::Around(a, r.Scenes()), Run::Around(a >> 8, r.Layers()));
     }},
    {MonitorSlot::GetRegion, [](Run& r, uint32_t) { Get<HRGN>(r, MonitorSlot::GetRegion); }},
    {MonitorSlot::SetTitle, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetTitle, AnyText(a)); }},
    {MonitorSlot::SetTable, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetTable, Bit(a) ? r.image.c_str() : "missing.bmp"); }},
    {MonitorSlot::SetLayerName,
     [](Run& r,
        uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetLayerName, static_cast<int32_t>((a >> 8) % (r.Layers() + 1)), LayerName(a)); }},
    {MonitorSlot::RemoveLastLayer, [](Run& r, uint32_t) { Get<void>(r, MonitorSlot::RemoveLastLayer); }},
    {MonitorSlot::AddScene, [](Run& r, uint32_t) { Slot<void>(r.monitor, MonitorSlot::AddScene, r.NextSceneName().c_str()); }},
    {MonitorSlot::RemoveScene,
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::RemoveScene, r.Scenes() > 1 ? Run::Around(a, r.Scenes()) : r.Scenes()); }},
    {MonitorSlot::SetSceneName,
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::SetSceneName, Run::Around(a, r.Scenes()), r.NextSceneName().c_str()); }},
    {MonitorSlot::ClearSceneLayers, [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::ClearSceneLayers, Run::Around(a, r.Scenes())); }},
    {MonitorSlot::AddSceneLayer,
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, MonitorSlot::AddSceneLayer, Run::Around(a >> 8, r.Scenes()), LayerName(a)); }},
    {MonitorSlot::PointInBounds, [](Run& r, uint32_t a) { Slot<int32_t>(r.monitor, MonitorSlot::PointInBounds, Small(a), Small(a >> 8)); }},
    {MonitorSlot::LoadBounds, [](Run& r, uint32_t) { Slot<VBOOL>(r.monitor, MonitorSlot::LoadBounds, "bounds"); }},
};
static_assert(sizeof kOperations / sizeof kOperations[0] == kSlotCount, "one operation per slot");

struct Call {
    size_t operation;
    uint32_t arg;
};
typedef std::vector<Call> Sequence;

std::string Describe(const Sequence& sequence) {
    std::string text;
    for (const Call& call : sequence) {
        if (!text.empty()) text += "; ";
        text += std::string(NameOf(kOperations[call.operation].slot)) + "#" + std::to_string(call.arg % 100000);
    }
    return text.empty() ? "(no calls)" : text;
}

// A sequence as --replay takes it: "slot:argument" for each call, separated by commas.
std::string Encode(const Sequence& sequence) {
    std::string text;
    for (const Call& call : sequence) {
        if (!text.empty()) text += ",";
        text += std::to_string(call.operation) + ":" + std::to_string(call.arg);
    }
    return text;
}

Sequence Decode(const std::string& text) {
    Sequence sequence;
    const char* at = text.c_str();
    while (*at != '\0') {
        char* end = nullptr;
        const unsigned long operation = strtoul(at, &end, 10);
        Expect(end != at && *end == ':' && operation < kSlotCount, "cannot replay the call sequence " + text);
        at = end + 1;
        const unsigned long arg = strtoul(at, &end, 10);
        Expect(end != at && (*end == ',' || *end == '\0'), "cannot replay the call sequence " + text);
        sequence.push_back(Call{operation, static_cast<uint32_t>(arg)});
        at = *end == ',' ? end + 1 : end;
    }
    return sequence;
}

// The failure of one sequence on a fresh monitor, or "" when it keeps the round trip. With
// `eachCall`, every call is noted before it is made, so that a death names the call.
std::string Replay(const CheckEnv& env, const std::string& image, const Sequence& sequence, bool eachCall = false) {
    try {
        Run run(env, image);
        for (size_t i = 0; i < sequence.size(); ++i) {
            const Call& call = sequence[i];
            if (eachCall) {
                Breadcrumb("call " + std::to_string(i + 1) + " of " + std::to_string(sequence.size()) + ", " +
                           Describe(Sequence{call}));
            }
            kOperations[call.operation].call(run, call.arg);
        }
        if (eachCall) Breadcrumb("the round trip after " + std::to_string(sequence.size()) + " calls");
        return RoundTripDifference(env.plugin, run.monitor);
    } catch (const CheckFailed& failure) {
        return failure.what();
    }
}

// Drops calls one at a time for as long as the sequence still fails.
Sequence Shrink(Sequence sequence, const std::function<bool(const Sequence&)>& stillFails) {
    for (size_t i = 0; i < sequence.size();) {
        Sequence shorter;
        for (size_t j = 0; j < sequence.size(); ++j) {
            if (j != i) shorter.push_back(sequence[j]);
        }
        if (stillFails(shorter)) {
            sequence = shorter;
        } else {
            ++i;
        }
    }
    return sequence;
}

std::string Shortest(const std::string& where, const std::string& failure, const Sequence& shortest, uint32_t seed) {
    return where + ": " + failure + "; shortest failing sequence (" + std::to_string(shortest.size()) +
           " calls): " + Describe(shortest) + "; rerun with --seed " + std::to_string(seed);
}

}  // namespace

void CheckRandomSequences(const CheckEnv& env) {
    const std::string image = WriteTableImage(env.scratchFolder);
    if (!env.replay.empty()) {
        const std::string failure = Replay(env, image, Decode(env.replay), true);
        Expect(failure.empty(), failure);
        return;
    }
    std::mt19937 random(env.seed);
    for (int k = 0; k < kSequences; ++k) {
        Sequence sequence(1 + random() % kLongestSequence);
        for (Call& call : sequence) call = Call{random() % kSlotCount, static_cast<uint32_t>(random())};
        const std::string where = "seed " + std::to_string(env.seed) + ", sequence " + std::to_string(k + 1);
        Breadcrumb(where + ": " + Describe(sequence));
        NoteState(where + "\n" + Encode(sequence));
        if (Replay(env, image, sequence).empty()) continue;
        Breadcrumb(where + ", shrinking: " + Describe(sequence));
        const Sequence shortest =
            Shrink(sequence, [&](const Sequence& shorter) { return !Replay(env, image, shorter).empty(); });
        throw CheckFailed(Shortest(where, Replay(env, image, shortest), shortest, env.seed));
    }
}

std::string ShrinkDeadSequence(const CheckInfo& check, const RunSettings& settings, const CheckResult& death) {
    const size_t split = death.state.find('\n');
    if (split == std::string::npos) return death.message;
    const std::string where = death.state.substr(0, split);
    Sequence sequence;
    try {
        sequence = Decode(death.state.substr(split + 1));
    } catch (const CheckFailed&) {
        return death.message;
    }
    CheckResult last = death;
    // One sequence is a small part of the check's run: its replay gets a tenth of the time
    // limit, so that shrinking a sequence that hangs costs minutes, not hours.
    const unsigned replaySeconds =
        settings.timeoutSeconds / kReplayShare > 0 ? settings.timeoutSeconds / kReplayShare : 1;
    auto stillFails = [&](const Sequence& shorter) {
        RunSettings one = settings;
        one.timeoutSeconds = replaySeconds;
        one.replay = Encode(shorter);
        const CheckResult result = RunCheckInChild(check, one);
        if (!result.passed) last = result;
        return !result.passed;
    };
    const Sequence shortest = Shrink(sequence, stillFails);
    // The shortest sequence's own failure, from its last replay; a sequence that no replay
    // failed again keeps the death as it was first seen.
    if (shortest.size() == sequence.size() && !stillFails(shortest)) {
        return where + ": " + death.message + "; its replay alone passed, so it was not shrunk; rerun with --seed " +
               std::to_string(settings.seed);
    }
    if (shortest.size() < sequence.size()) stillFails(shortest);
    return Shortest(where, last.message, shortest, settings.seed);
}

}  // namespace validate

// Level 5: seeded random call sequences over all 89 slots of a loaded monitor, each call made and
// checked by the operation table that the call-sequence fuzzer shares (hostkit/drive), each
// sequence followed by the round trip (Save into a fresh configuration, Load into a fresh
// monitor, same section). A failing sequence is shrunk to the shortest one that still fails and
// printed with the seed. A sequence that kills the check's process is shrunk by the parent,
// which replays each shorter candidate in a process of its own (--replay).
#include <stdlib.h>

#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "hostkit/drive/monitor_operations.h"
#include "hostkit/validate/check_runner.h"
#include "hostkit/validate/checks.h"
#include "hostkit/validate/harness.h"
#include "hostkit/validate/raw_call.h"

namespace validate {

namespace {

const int kSequences = 60;
const int kLongestSequence = 40;
const unsigned kReplayShare = 10;
const size_t kSlotCount = hostkit::slots::SlotCount<MonitorSlot>();
// Arguments stay inside what the round trip can carry: no empty, comma-holding or "All" names,
// scene names kept distinct, and at least one scene left.
const char* const kLayerNames[] = {"North", "South", "Sea", "Land", "\"Quays,East\""};
const char* const kTexts[] = {"Harbour", "Night shift", VORN_MONITOR_NAME};

VBOOL Bit(uint32_t arg) { return static_cast<VBOOL>(arg & 1); }
int32_t Small(uint32_t arg) { return static_cast<int32_t>(arg % 64); }
const char* LayerName(uint32_t arg) { return kLayerNames[arg % (sizeof kLayerNames / sizeof kLayerNames[0])]; }
const char* AnyText(uint32_t arg) { return kTexts[arg % (sizeof kTexts / sizeof kTexts[0])]; }
// An index from one before the first to one past the last of `count`.
int32_t Around(uint32_t arg, int32_t count) { return static_cast<int32_t>(arg % (count + 2)) - 1; }

// A loaded monitor on the strict host, driven through the shared operation table. Each call's
// arguments come from its one number: each argument takes the number and shifts it on by a byte.
struct Run final : hostkit::drive::Driver {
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

    void Call(MonitorSlot slot, uint32_t arg) {
        choice = arg;
        hostkit::drive::RunOperation(slot, monitor, *this);
    }

    hostkit::drive::Argument Make(hostkit::drive::Role role, void*) override {
        const uint32_t a = choice;
        choice >>= 8;
        hostkit::drive::Argument made;
        made.number = Number(role, a);
        made.pointer = Pointer(role, a);
        if (made.pointer != nullptr && hostkit::drive::IsText(role)) made.text = static_cast<const char*>(made.pointer);
        return made;
    }
    void Fail(const std::string& what) override { throw CheckFailed(what); }
    bool OwnerSet() const override { return true; }
    bool HandlerSet() const override { return true; }
    VBOOL HandlerAnswer() const override { return host.handler.answer; }
    int Disposals() const override { return host.handler.disposals; }
    // The handler is always set, so Dispose hands the monitor to it and the monitor lives on.
    void DisposeWithoutHandler() override {}
    void ReleaseReport(char* report) override { TakeReport(report); }

    int32_t Number(hostkit::drive::Role role, uint32_t a) {
        using hostkit::drive::Role;
        switch (role) {
            case Role::kFlag:
                return Bit(a);
            case Role::kNumber:
                return Small(a);
            case Role::kTypeId:
                return Bit(a) ? 5 : 9;
            case Role::kLayerIndex:
                return Around(a, Layers());
            case Role::kLayerSlot:
                return static_cast<int32_t>(a % (Layers() + 1));
            case Role::kSceneIndex:
                return Around(a, Scenes());
            case Role::kRemovedScene:
                return Scenes() > 1 ? Around(a, Scenes()) : Scenes();
            case Role::kLinkIndex:
                return Around(a, 1);
            default:
                return 0;
        }
    }
    void* Pointer(hostkit::drive::Role role, uint32_t a) {
        using hostkit::drive::Role;
        switch (role) {
            case Role::kText:
                return Own(AnyText(a));
            case Role::kLayerName:
                return Own(LayerName(a));
            case Role::kSceneName:
                return Own(names.emplace_back("Scene" + std::to_string(names.size() + 1)).c_str());
            case Role::kTable:
                return Own(Bit(a) ? image.c_str() : "missing.bmp");
            case Role::kBoundsKey:
                return Own("bounds");
            case Role::kOwner:
                return static_cast<IObjectOwner*>(&host.owner);
            case Role::kCanvas:
                return Bit(a) ? static_cast<ICanvas*>(&host.canvas) : nullptr;
            case Role::kHandler:
                return static_cast<IObjectHandler*>(&host.handler);
            case Role::kPath:
                return Bit(a) ? static_cast<IPathObject*>(&host.path) : nullptr;
            case Role::kRegion:
                return region;
            case Role::kWriter:
                writers.emplace_back(std::make_unique<hostkit::fakes::MemoryConfigFile>());
                savers.emplace_back(std::make_unique<StrictWriter>(writers.back().get()));
                return static_cast<IConfigWriter*>(savers.back().get());
            default:
                return nullptr;
        }
    }
    static void* Own(const char* text) { return const_cast<char*>(text); }

    int32_t Scenes() { return Slot<int32_t>(monitor, MonitorSlot::GetSceneCount); }
    int32_t Layers() { return Slot<int32_t>(monitor, MonitorSlot::GetLayerCount); }

    const CheckEnv& env;
    std::string image;
    Host host;
    void* monitor = nullptr;
    HRGN region = nullptr;
    uint32_t choice = 0;
    // What the calls were given, kept while the monitor may still hold it.
    std::deque<std::string> names;
    std::vector<std::unique_ptr<hostkit::fakes::MemoryConfigFile>> writers;
    std::vector<std::unique_ptr<StrictWriter>> savers;
};

struct Call {
    size_t operation;  // the slot
    uint32_t arg;
};
typedef std::vector<Call> Sequence;

std::string Describe(const Sequence& sequence) {
    std::string text;
    for (const Call& call : sequence) {
        if (!text.empty()) text += "; ";
        text += std::string(NameOf(static_cast<MonitorSlot>(call.operation))) + "#" + std::to_string(call.arg % 100000);
    }
    return text.empty() ? "(no calls)" : text;
}

// A sequence as --replay takes it: "slot:argument" for each call, separated by commas.
std::string Encode(const Sequence& sequence) {
    std::string text;
    for (const Call& call : sequence) {
        if (!text.empty()) text += ",";
        // Load with 17 and AddScene with 3 become 6:17,82:3.
        text += std::to_string(call.operation) + ":" + std::to_string(call.arg);
    }
    return text;
}

// Undoes Encode, and throws CheckFailed on text that does not have its form. Empty text gives an
// empty sequence.
Sequence Decode(const std::string& text) {
    Sequence sequence;
    const char* at = text.c_str();
    while (*at != '\0') {
        char* end = nullptr;
        const unsigned long operation = strtoul(at, &end, 10);
        // end == at means that no digits were read. The bound on operation matters as much as the
        // form, since the value later indexes kOperations.
        Expect(end != at && *end == ':' && operation < kSlotCount, "cannot replay the call sequence " + text);
        at = end + 1;
        const unsigned long arg = strtoul(at, &end, 10);
        Expect(end != at && (*end == ',' || *end == '\0'), "cannot replay the call sequence " + text);
        sequence.push_back(Call{operation, static_cast<uint32_t>(arg)});
        // Steps over a comma but stays on the terminator, so that the loop sees it and ends.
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
            run.Call(static_cast<MonitorSlot>(call.operation), call.arg);
        }
        if (eachCall) Breadcrumb("the round trip after " + std::to_string(sequence.size()) + " calls");
        return RoundTripDifference(env.plugin, run.monitor);
    } catch (const CheckFailed& failure) {
        return failure.what();
    }
}

// Drops calls one at a time for as long as the sequence still fails.
Sequence Shrink(Sequence sequence, const std::function<bool(const Sequence&)>& stillFails) {
    // i has no step in the loop header: after a drop the next call has moved into position i and
    // must be tried there. With calls a, b, c where only b matters, dropping a gives b, c;
    // dropping b passes, so i becomes 1; dropping c leaves b. Each call is tried once, so n calls
    // cost n replays.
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

// The seed is part of the message because it is enough to draw the same sequences again.
std::string Shortest(const std::string& where, const std::string& failure, const Sequence& shortest, uint32_t seed) {
    return where + ": " + failure + "; shortest failing sequence (" + std::to_string(shortest.size()) +
           " calls): " + Describe(shortest) + "; rerun with --seed " + std::to_string(seed);
}

}  // namespace

void CheckRandomSequences(const CheckEnv& env) {
    const std::string image = WriteTableImage(env.scratchFolder);
    // Replay mode, used by the children of ShrinkDeadSequence: one given sequence, no random draw,
    // and a breadcrumb before each call.
    if (!env.replay.empty()) {
        const std::string failure = Replay(env, image, Decode(env.replay), true);
        Expect(failure.empty(), failure);
        return;
    }
    // The output of mt19937 for a seed is fixed by the C++ standard, and plain remainders are used
    // in place of library distributions, whose results may vary, so a seed does not depend on the
    // standard library in use.
    std::mt19937 random(env.seed);
    for (int k = 0; k < kSequences; ++k) {
        Sequence sequence(1 + random() % kLongestSequence);
        // The braces fix the order of evaluation: operation is drawn first, then arg. Swapping the
        // draws, or adding one, would change what an old seed produces.
        for (Call& call : sequence) call = Call{random() % kSlotCount, static_cast<uint32_t>(random())};
        const std::string where = "seed " + std::to_string(env.seed) + ", sequence " + std::to_string(k + 1);
        Breadcrumb(where + ": " + Describe(sequence));
        // Stored before the replay, because a death leaves no later chance. The newline parts the
        // heading from the encoded calls, and ShrinkDeadSequence splits there.
        NoteState(where + "\n" + Encode(sequence));
        if (Replay(env, image, sequence).empty()) continue;
        Breadcrumb(where + ", shrinking: " + Describe(sequence));
        // Any failure counts as still failing, whatever its text. The predicate drops the text, so
        // the shortest sequence is played once more below for its own message.
        const Sequence shortest =
            Shrink(sequence, [&](const Sequence& shorter) { return !Replay(env, image, shorter).empty(); });
        throw CheckFailed(Shortest(where, Replay(env, image, shortest), shortest, env.seed));
    }
}

// Runs in the parent after a check's process has died. Without a newline in the state, or with
// calls that do not decode, there is nothing to shrink and the message of the death is returned as
// it is.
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
    // Plays a candidate in a child process, so another death costs only that child. last keeps the
    // newest failure, which ends up in the message.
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
    // If this replay should pass, last still holds the failure from the replay that let the
    // sequence become this short.
    if (shortest.size() < sequence.size()) stillFails(shortest);
    return Shortest(where, last.message, shortest, settings.seed);
}

}  // namespace validate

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

// Draws call sequences from a seed, plays each on a freshly loaded monitor and tests whether the
// outcome survives the round trip. A sequence is only pairs of a slot index and a raw 32-bit
// number; kOperations turns the number into arguments when the call is made, so a sequence can be
// printed, encoded, cut down and played again. CheckRandomSequences notes the encoded sequence
// before playing it. If the process dies, ShrinkDeadSequence decodes that note in the parent and
// tries candidates in child processes; other failures are shrunk in place. Both share Shrink and
// differ in the test they hand it.
const int kSequences = 60;
const int kLongestSequence = 40;
// A limit of 60 seconds gives each replay 6; a limit below 10 divides to 0, and one second is used
// instead.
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
        Slot<VBOOL>(monitor, kLoad, 0);
        region = CreateRectRgn(0, 0, 4, 4);
    }
    // The monitor goes first, while the host and the region it was shown still exist.
    ~Run() {
        env.plugin.killInterface(VORN_TYPE_MONITOR, monitor);
        DeleteObject(region);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Asked of the monitor at each use, so index ranges follow the scenes added and removed
    // earlier in the sequence.
    int32_t Scenes() { return Slot<int32_t>(monitor, kGetSceneCount); }
    int32_t Layers() { return Slot<int32_t>(monitor, kGetLayerCount); }
    // An index from one before the first to one past the last of `count`.
    static int32_t Around(uint32_t arg, int32_t count) { return static_cast<int32_t>(arg % (count + 2)) - 1; }
    // The counter only rises, so a name is not used twice in one run even after its scene is
    // removed. A new Run starts again at Scene1, which keeps replays of the same calls alike.
    std::string NextSceneName() { return "Scene" + std::to_string(++scenesMade); }

    const CheckEnv& env;
    std::string image;
    Host host;
    void* monitor = nullptr;
    HRGN region = nullptr;
    int scenesMade = 0;
};

// call is a plain function pointer, so the lambdas in the table capture nothing and reach their
// state through the Run.
struct Operation {
    int slot;
    const char* name;
    void (*call)(Run& r, uint32_t arg);
};

template <typename R>
void Get(Run& r, int slot) {
    Slot<R>(r.monitor, slot);
}

VBOOL Bit(uint32_t arg) { return static_cast<VBOOL>(arg & 1); }
// Gives 0 to 63. Operations that need two values take the second from a >> 8: for a = 1283 the
// first is 1283 % 64 = 3 and the second is 5 % 64 = 5.
int32_t Small(uint32_t arg) { return static_cast<int32_t>(arg % 64); }
const char* LayerName(uint32_t arg) { return kLayerNames[arg % (sizeof kLayerNames / sizeof kLayerNames[0])]; }
const char* AnyText(uint32_t arg) { return kTexts[arg % (sizeof kTexts / sizeof kTexts[0])]; }

// One operation per slot, in slot order.
const Operation kOperations[] = {
    {0, "QueryInterface",
     [](Run& r, uint32_t) {
         void* out = nullptr;
         Slot<int32_t>(r.monitor, 0, static_cast<const void*>(&r), &out);
     }},
    {1, "AddRef", [](Run& r, uint32_t) { Get<int32_t>(r, 1); }},
    {2, "Release", [](Run& r, uint32_t) { Get<int32_t>(r, 2); }},
    {3, "SetOwner", [](Run& r, uint32_t) { Slot<void>(r.monitor, 3, static_cast<IObjectOwner*>(&r.host.owner)); }},
    {4, "SetCanvas",
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, 4, Bit(a) ? static_cast<ICanvas*>(&r.host.canvas) : nullptr); }},
    {5, "SetHandler",
     [](Run& r, uint32_t) { Slot<void>(r.monitor, 5, static_cast<IObjectHandler*>(&r.host.handler)); }},
    {6, "Load", [](Run& r, uint32_t) { Slot<VBOOL>(r.monitor, 6, 0); }},
    {7, "LoadPathLinks", [](Run& r, uint32_t) { Get<VBOOL>(r, 7); }},
    {8, "LoadPointLinks", [](Run& r, uint32_t) { Get<VBOOL>(r, 8); }},
    {9, "SetName", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 9, AnyText(a)); }},
    {10, "SetType", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 10, AnyText(a), Bit(a) ? 5 : 9); }},
    {11, "SetSize", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 11, Small(a), Small(a >> 8)); }},
    {12, "SetAuxPair", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 12, Small(a), Small(a >> 8)); }},
    {13, "SetFourthFlag", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 13, Bit(a)); }},
    {14, "SetFirstFlag", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 14, Bit(a)); }},
    {15, "ReloadGraphics", [](Run& r, uint32_t) { Get<VBOOL>(r, 15); }},
    {16, "Save",
     [](Run& r, uint32_t) {
         // This configuration lasts for one call and is then dropped; the round trip at the end
         // saves into its own.
         hostkit::fakes::MemoryConfigFile t;
         StrictWriter w(&t);
         Slot<VBOOL>(r.monitor, 16, static_cast<IConfigWriter*>(&w));
     }},
    {17, "Invalidate", [](Run& r, uint32_t) { Get<void>(r, 17); }},
    {18, "SetTagText", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 18, AnyText(a)); }},
    {19, "SetTag", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 19, Small(a)); }},
    {20, "SetSecondFlag", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 20, Bit(a)); }},
    {21, "SetThirdFlag", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 21, Bit(a)); }},
    {22, "SelectPath", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 22, Run::Around(a, 1)); }},
    {23, "SelectPoint", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 23, Run::Around(a, 1)); }},
    {24, "SetPosition", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 24, Small(a), Small(a >> 8)); }},
    {25, "StartMotion", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 25, Bit(a)); }},
    {26, "GetFullName", [](Run& r, uint32_t) { Get<const char*>(r, 26); }},
    {27, "GetName", [](Run& r, uint32_t) { Get<const char*>(r, 27); }},
    {28, "GetTypeName", [](Run& r, uint32_t) { Get<const char*>(r, 28); }},
    {29, "GetTypeId", [](Run& r, uint32_t) { Get<int32_t>(r, 29); }},
    {30, "GetX", [](Run& r, uint32_t) { Get<int32_t>(r, 30); }},
    {31, "GetY", [](Run& r, uint32_t) { Get<int32_t>(r, 31); }},
    {32, "GetTagText", [](Run& r, uint32_t) { Get<const char*>(r, 32); }},
    {33, "GetWidth", [](Run& r, uint32_t) { Get<int32_t>(r, 33); }},
    {34, "GetHeight", [](Run& r, uint32_t) { Get<int32_t>(r, 34); }},
    {35, "GetAuxFirst", [](Run& r, uint32_t) { Get<int32_t>(r, 35); }},
    {36, "GetAuxSecond", [](Run& r, uint32_t) { Get<int32_t>(r, 36); }},
    {37, "GetTag", [](Run& r, uint32_t) { Get<int32_t>(r, 37); }},
    {38, "GetSecondFlag", [](Run& r, uint32_t) { Get<VBOOL>(r, 38); }},
    {39, "GetFirstFlag", [](Run& r, uint32_t) { Get<VBOOL>(r, 39); }},
    {40, "GetThirdFlag", [](Run& r, uint32_t) { Get<VBOOL>(r, 40); }},
    {41, "IntersectsRegion", [](Run& r, uint32_t) { Slot<int32_t>(r.monitor, 41, r.region); }},
    {42, "ContainsPoint", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 42, Small(a), Small(a >> 8)); }},
    {43, "GetCurrentPath", [](Run& r, uint32_t) { Get<void*>(r, 43); }},
    {44, "IsMoving", [](Run& r, uint32_t) { Get<VBOOL>(r, 44); }},
    {45, "GetChangeReport", [](Run& r, uint32_t) { TakeChangeReport(r.monitor); }},
    {46, "HasPath", [](Run& r, uint32_t) { Get<int32_t>(r, 46); }},
    {47, "GetPathValue", [](Run& r, uint32_t) { Get<int32_t>(r, 47); }},
    {48, "GetPathIndex", [](Run& r, uint32_t) { Get<int32_t>(r, 48); }},
    {49, "GetPointIndex", [](Run& r, uint32_t) { Get<int32_t>(r, 49); }},
    {50, "GetPathCount", [](Run& r, uint32_t) { Get<int32_t>(r, 50); }},
    {51, "GetPointCount", [](Run& r, uint32_t) { Get<int32_t>(r, 51); }},
    {52, "GetPath", [](Run& r, uint32_t a) { Slot<void*>(r.monitor, 52, Run::Around(a, 1)); }},
    {53, "GetPoint", [](Run& r, uint32_t a) { Slot<void*>(r.monitor, 53, Run::Around(a, 1)); }},
    {54, "HandleEventA", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 54, Small(a), 2, 3); }},
    {55, "Tick", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 55, Small(a)); }},
    {56, "HandleEventB", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 56, Small(a), 2); }},
    {57, "HandleEventC", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 57, Small(a)); }},
    {58, "HandleEventD", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 58, Small(a), 2); }},
    {59, "HandleEventE", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 59, Small(a), 2); }},
    {60, "HandleEventF", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 60, Small(a), 2); }},
    {61, "HandleEventG", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 61, Small(a), 2); }},
    {62, "HandleEventH", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 62, Small(a), 2); }},
    {63, "HandleEventI", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 63, Small(a), 2); }},
    {64, "HandleEventJ", [](Run& r, uint32_t a) { Slot<VBOOL>(r.monitor, 64, Small(a)); }},
    {65, "SetCurrentPath",
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, 65, Bit(a) ? static_cast<IPathObject*>(&r.host.path) : nullptr); }},
    {66, "Reserved", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 66, Small(a)); }},
    // With the handler set, Dispose hands the monitor to it and the monitor lives on.
    {67, "Dispose", [](Run& r, uint32_t) { Get<void>(r, 67); }},
    {68, "GetTitle", [](Run& r, uint32_t) { Get<const char*>(r, 68); }},
    {69, "GetTable", [](Run& r, uint32_t) { Get<const char*>(r, 69); }},
    {70, "GetImageObject", [](Run& r, uint32_t) { Get<void*>(r, 70); }},
    {71, "GetLayerCount", [](Run& r, uint32_t) { Get<int32_t>(r, 71); }},
    {72, "GetSceneCount", [](Run& r, uint32_t) { Get<int32_t>(r, 72); }},
    {73, "GetLayerName", [](Run& r, uint32_t a) { Slot<const char*>(r.monitor, 73, Run::Around(a, r.Layers())); }},
    {74, "GetSceneName", [](Run& r, uint32_t a) { Slot<const char*>(r.monitor, 74, Run::Around(a, r.Scenes())); }},
    {75, "FindOrAddLayer", [](Run& r, uint32_t a) { Slot<int32_t>(r.monitor, 75, LayerName(a)); }},
    {76, "SceneHasLayer",
     [](Run& r, uint32_t a) {
         // The scene comes from the number itself and the layer from its higher bits, each from
         // one before to one past its range, so the slot also meets -1 and the count itself.
         Slot<VBOOL>(r.monitor, 76, Run::Around(a, r.Scenes()), Run::Around(a >> 8, r.Layers()));
     }},
    {77, "GetRegion", [](Run& r, uint32_t) { Get<HRGN>(r, 77); }},
    {78, "SetTitle", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 78, AnyText(a)); }},
    {79, "SetTable", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 79, Bit(a) ? r.image.c_str() : "missing.bmp"); }},
    {80, "SetLayerName",
     [](Run& r,
        uint32_t a) { Slot<void>(r.monitor, 80, static_cast<int32_t>((a >> 8) % (r.Layers() + 1)), LayerName(a)); }},
    {81, "RemoveLastLayer", [](Run& r, uint32_t) { Get<void>(r, 81); }},
    {82, "AddScene", [](Run& r, uint32_t) { Slot<void>(r.monitor, 82, r.NextSceneName().c_str()); }},
    {83, "RemoveScene",
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, 83, r.Scenes() > 1 ? Run::Around(a, r.Scenes()) : r.Scenes()); }},
    {84, "SetSceneName",
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, 84, Run::Around(a, r.Scenes()), r.NextSceneName().c_str()); }},
    {85, "ClearSceneLayers", [](Run& r, uint32_t a) { Slot<void>(r.monitor, 85, Run::Around(a, r.Scenes())); }},
    {86, "AddSceneLayer",
     [](Run& r, uint32_t a) { Slot<void>(r.monitor, 86, Run::Around(a >> 8, r.Scenes()), LayerName(a)); }},
    {87, "PointInBounds", [](Run& r, uint32_t a) { Slot<int32_t>(r.monitor, 87, Small(a), Small(a >> 8)); }},
    {88, "LoadBounds", [](Run& r, uint32_t) { Slot<VBOOL>(r.monitor, 88, "bounds"); }},
};
// The random draw and Decode both bound an operation by kSlotCount and then index this table with
// it. The assertion proves the number of entries only; keeping each at the position of its slot is
// up to whoever edits the table.
static_assert(sizeof kOperations / sizeof kOperations[0] == kSlotCount, "one operation per slot");

// arg is kept whole, as drawn; each operation reduces it itself when called, because a range such
// as the number of scenes is only known then.
struct Call {
    size_t operation;
    uint32_t arg;
};
typedef std::vector<Call> Sequence;

// For people to read: the argument is cut to its last five digits, so 1234567 prints as #34567.
// Such text cannot be played back; Encode keeps the full number.
std::string Describe(const Sequence& sequence) {
    std::string text;
    for (const Call& call : sequence) {
        if (!text.empty()) text += "; ";
        text += std::string(kOperations[call.operation].name) + "#" + std::to_string(call.arg % 100000);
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
    // Building the Run is inside the try as well, so a check that fails during Load counts as the
    // sequence's failure. When CheckFailed is thrown, the Run is destroyed, and its monitor
    // killed, before the handler returns the text. A crash or a hang is not turned into text here;
    // that is left to the parent.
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

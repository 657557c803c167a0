// Every getter after every setter: each setter of the slot table is given values that differ from
// every other field's, and then every getter the slot table lists is read (slot by slot, at every
// index up to one past its count), so that a setter that writes another field, or a field as
// well as its own, shows in the getter it should have left alone. The redraw requests are
// checked too where the setter's comment states them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "hostkit/fakes/fake_canvas.h"
#include "hostkit/fakes/fake_handler.h"
#include "hostkit/fakes/fake_path.h"
#include "hostkit/slots/raw_call.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/cases/rule_support.h"

namespace {

using cases::rules::PointerText;
using cases::rules::Readout;
using hostkit::slots::MonitorSlot;

// The host objects a setter may be handed, two of each so that the second call differs.
struct HostObjects {
    hostkit::fakes::FakeOwner* owners[2];
    hostkit::fakes::FakeCanvas canvases[2];
    hostkit::fakes::FakeHandler handlers[2];
    hostkit::fakes::FakePath paths[2];
};

// The values of one call of setter number `setter` in the table: `phase` 0 sets up the monitor,
// phase 1 is the call under test. Every number, flag byte and text is unique to its setter,
// argument and phase, so that no two fields ever hold the same value.
struct Values {
    int setter;
    int phase;
    int32_t Number(int argument) const { return 1000 * (phase + 1) + 10 * setter + argument; }
    VBOOL Flag() const { return static_cast<VBOOL>(0x20 + 0x40 * phase + setter); }
    std::string Word(int argument) const {
        return "p" + std::to_string(phase) + "s" + std::to_string(setter) + "a" + std::to_string(argument);
    }
};

// The redraw requests a setter's comment states.
enum class Redraws {
    kUnstated,  // the comment says nothing of redraws: not checked
    kNone,      // "no redraw", "nothing else"
    kOneAfter,  // one request, of the object's rectangle after the call
    kOldAndNew  // the rectangle before the call, then the one after
};

struct Setter {
    MonitorSlot slot;
    Redraws redraws;
    // Calls the setter through its raw slot `s` with the values.
    std::function<void(void* monitor, MonitorSlot s, const Values& v, HostObjects& host)> call;
    // What the getters read afterwards: changes `expected` where the setter's own fields are.
    std::function<void(Readout& expected, const Values& v, HostObjects& host)> expect;
};

void PrintTo(const Setter& setter, std::ostream* out) { *out << hostkit::slots::NameOf(setter.slot); }

void FullName(Readout& r) { r["GetFullName"] = r["GetTypeName"] + "." + r["GetName"]; }

// The layer and the scene that the indexed setters write; the layers and scenes exist before
// the setters run (see SetUpMonitor).
const int32_t kRenamedLayer = 0;
const int32_t kRenamedScene = 1;

const Setter kSetters[] = {
    {MonitorSlot::SetOwner, Redraws::kUnstated,
     [](void* m, MonitorSlot s, const Values& v, HostObjects& h) {
         hostkit::slots::Call<void>(m, s, static_cast<IObjectOwner*>(h.owners[v.phase]));
     },
     [](Readout&, const Values&, HostObjects&) {}},
    {MonitorSlot::SetCanvas, Redraws::kNone,
     [](void* m, MonitorSlot s, const Values& v, HostObjects& h) {
         hostkit::slots::Call<void>(m, s, static_cast<ICanvas*>(&h.canvases[v.phase]));
     },
     [](Readout&, const Values&, HostObjects&) {}},
    {MonitorSlot::SetHandler, Redraws::kUnstated,
     [](void* m, MonitorSlot s, const Values& v, HostObjects& h) {
         hostkit::slots::Call<void>(m, s, static_cast<IObjectHandler*>(&h.handlers[v.phase]));
     },
     [](Readout&, const Values&, HostObjects&) {}},
    {MonitorSlot::SetName, Redraws::kUnstated,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) { hostkit::slots::Call<void>(m, s, v.Word(0).c_str()); },
     [](Readout& r, const Values& v, HostObjects&) {
         r["GetName"] = v.Word(0);
         FullName(r);
     }},
    {MonitorSlot::SetType, Redraws::kUnstated,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) {
         hostkit::slots::Call<void>(m, s, v.Word(0).c_str(), v.Number(1));
     },
     [](Readout& r, const Values& v, HostObjects&) {
         r["GetTypeName"] = v.Word(0);
         r["GetTypeId"] = std::to_string(v.Number(1));
         FullName(r);
     }},
    {MonitorSlot::SetSize, Redraws::kOneAfter,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) {
         hostkit::slots::Call<void>(m, s, v.Number(0), v.Number(1));
     },
     [](Readout& r, const Values& v, HostObjects&) {
         r["GetWidth"] = std::to_string(v.Number(0));
         r["GetHeight"] = std::to_string(v.Number(1));
     }},
    {MonitorSlot::SetAuxPair, Redraws::kNone,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) {
         hostkit::slots::Call<void>(m, s, v.Number(0), v.Number(1));
     },
     [](Readout& r, const Values& v, HostObjects&) {
         r["GetAuxFirst"] = std::to_string(v.Number(0));
         r["GetAuxSecond"] = std::to_string(v.Number(1));
     }},
    // The fourth flag has no getter: every getter stays as it was.
    {MonitorSlot::SetFourthFlag, Redraws::kOneAfter,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) { hostkit::slots::Call<void>(m, s, v.Flag()); },
     [](Readout&, const Values&, HostObjects&) {}},
    {MonitorSlot::SetFirstFlag, Redraws::kOneAfter,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) { hostkit::slots::Call<void>(m, s, v.Flag()); },
     [](Readout& r, const Values& v, HostObjects&) { r["GetFirstFlag"] = std::to_string(v.Flag()); }},
    {MonitorSlot::SetTagText, Redraws::kNone,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) { hostkit::slots::Call<void>(m, s, v.Word(0).c_str()); },
     [](Readout& r, const Values& v, HostObjects&) { r["GetTagText"] = v.Word(0); }},
    {MonitorSlot::SetTag, Redraws::kNone,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) { hostkit::slots::Call<void>(m, s, v.Number(0)); },
     [](Readout& r, const Values& v, HostObjects&) { r["GetTag"] = std::to_string(v.Number(0)); }},
    {MonitorSlot::SetSecondFlag, Redraws::kOneAfter,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) { hostkit::slots::Call<void>(m, s, v.Flag()); },
     [](Readout& r, const Values& v, HostObjects&) { r["GetSecondFlag"] = std::to_string(v.Flag()); }},
    {MonitorSlot::SetThirdFlag, Redraws::kOneAfter,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) { hostkit::slots::Call<void>(m, s, v.Flag()); },
     [](Readout& r, const Values& v, HostObjects&) { r["GetThirdFlag"] = std::to_string(v.Flag()); }},
    {MonitorSlot::SetPosition, Redraws::kOldAndNew,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) {
         hostkit::slots::Call<void>(m, s, v.Number(0), v.Number(1));
     },
     [](Readout& r, const Values& v, HostObjects&) {
         r["GetX"] = std::to_string(v.Number(0));
         r["GetY"] = std::to_string(v.Number(1));
     }},
    // "Stores the current path; nothing else": the path index and the position stay.
    {MonitorSlot::SetCurrentPath, Redraws::kNone,
     [](void* m, MonitorSlot s, const Values& v, HostObjects& h) {
         hostkit::slots::Call<void>(m, s, static_cast<IPathObject*>(&h.paths[v.phase]));
     },
     [](Readout& r, const Values& v, HostObjects& h) {
         r["GetCurrentPath"] = PointerText(static_cast<IPathObject*>(&h.paths[v.phase]));
         r["HasPath"] = "1";
     }},
    {MonitorSlot::SetTitle, Redraws::kUnstated,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) { hostkit::slots::Call<void>(m, s, v.Word(0).c_str()); },
     [](Readout& r, const Values& v, HostObjects&) { r["GetTitle"] = v.Word(0); }},
    {MonitorSlot::SetTable, Redraws::kUnstated,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) { hostkit::slots::Call<void>(m, s, v.Word(0).c_str()); },
     [](Readout& r, const Values& v, HostObjects&) { r["GetTable"] = v.Word(0); }},
    // Scene 0 lists the layer's phase-0 name (SetUpMonitor): renamed, the layer is no longer listed.
    {MonitorSlot::SetLayerName, Redraws::kUnstated,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) {
         hostkit::slots::Call<void>(m, s, kRenamedLayer, v.Word(1).c_str());
     },
     [](Readout& r, const Values& v, HostObjects&) {
         r["GetLayerName(" + std::to_string(kRenamedLayer) + ")"] = v.Word(1);
         if (v.phase == 1) r["SceneHasLayer(0, " + std::to_string(kRenamedLayer) + ")"] = "0";
     }},
    {MonitorSlot::SetSceneName, Redraws::kUnstated,
     [](void* m, MonitorSlot s, const Values& v, HostObjects&) {
         hostkit::slots::Call<void>(m, s, kRenamedScene, v.Word(1).c_str());
     },
     [](Readout& r, const Values& v, HostObjects&) {
         r["GetSceneName(" + std::to_string(kRenamedScene) + ")"] = v.Word(1);
     }},
};

// The setter's values: its number is its place in the table (GoogleTest hands a case a copy of
// its entry, so the place is found by the slot).
Values PhaseValues(const Setter& setter, int phase) {
    int number = 0;
    while (kSetters[number].slot != setter.slot) ++number;
    return Values{number, phase};
}

class RuleSetters : public cases::MonitorCase, public ::testing::WithParamInterface<Setter> {
protected:
    RuleSetters() : other(&config) {
        host.owners[0] = &owner;
        host.owners[1] = &other;
    }

    // Two layers and two scenes, then every setter with its phase-0 values, then scene 0 lists
    // layer 0 by the name it has now. Checks that the getters read what the setters stored.
    void SetUpMonitor() {
        monitor->FindOrAddLayer("first layer");
        monitor->FindOrAddLayer("second layer");
        monitor->AddScene("first scene");
        monitor->AddScene("second scene");
        Readout expected = cases::rules::ReadEveryGetter(monitor);
        for (const Setter& setter : kSetters) {
            setter.call(monitor, setter.slot, PhaseValues(setter, 0), host);
            setter.expect(expected, PhaseValues(setter, 0), host);
        }
        monitor->AddSceneLayer(0, monitor->GetLayerName(kRenamedLayer));
        expected["SceneHasLayer(0, " + std::to_string(kRenamedLayer) + ")"] = "1";
        ASSERT_EQ(cases::rules::ReadoutDifference(expected, cases::rules::ReadEveryGetter(monitor)), "")
            << "after every setter with its first values";
    }

    hostkit::fakes::FakeOwner other;
    HostObjects host;
};

// The object's rectangle as a readout gives it.
RECT RectOf(Readout& r) {
    const int32_t x = std::stoi(r["GetX"]);
    const int32_t y = std::stoi(r["GetY"]);
    return RECT{x, y, x + std::stoi(r["GetWidth"]), y + std::stoi(r["GetHeight"])};
}

std::string RectsText(const std::vector<RECT>& rects) {
    std::string text;
    for (const RECT& r : rects) {
        text += "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
                std::to_string(r.bottom) + "} ";
    }
    return text;
}

TEST_P(RuleSetters, ChangesItsOwnGettersAndNoOther) {
    ASSERT_NO_FATAL_FAILURE(SetUpMonitor());
    Readout expected = cases::rules::ReadEveryGetter(monitor);
    const RECT before = RectOf(expected);
    for (hostkit::fakes::FakeCanvas& canvas : host.canvases) canvas.rects.clear();
    GetParam().call(monitor, GetParam().slot, PhaseValues(GetParam(), 1), host);
    GetParam().expect(expected, PhaseValues(GetParam(), 1), host);
    const char* name = hostkit::slots::NameOf(GetParam().slot);
    EXPECT_EQ(cases::rules::ReadoutDifference(expected, cases::rules::ReadEveryGetter(monitor)), "")
        << "after " << name;

    std::vector<RECT> requested = host.canvases[0].rects;
    requested.insert(requested.end(), host.canvases[1].rects.begin(), host.canvases[1].rects.end());
    std::vector<RECT> stated;
    if (GetParam().redraws == Redraws::kOldAndNew) stated.push_back(before);
    if (GetParam().redraws == Redraws::kOneAfter || GetParam().redraws == Redraws::kOldAndNew)
        stated.push_back(RectOf(expected));
    if (GetParam().redraws != Redraws::kUnstated) {
        EXPECT_EQ(RectsText(requested), RectsText(stated)) << "the redraw requests of " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleSetters, ::testing::ValuesIn(kSetters),
                         [](const ::testing::TestParamInfo<Setter>& info) {
                             return std::string(hostkit::slots::NameOf(info.param.slot));
                         });

// The table above covers every setter the slot table lists.
TEST(RuleSetterTable, NamesEverySetterOfTheSlotTable) {
    for (const hostkit::slots::Operation& op : hostkit::slots::Interface<MonitorSlot>::kOperations) {
        if (std::string(op.name).rfind("Set", 0) != 0) continue;
        bool listed = false;
        for (const Setter& setter : kSetters) listed = listed || hostkit::slots::Index(setter.slot) == op.slot;
        EXPECT_TRUE(listed) << op.name << " is a setter of the slot table without a case";
    }
}

}  // namespace

VORN_CASE_GROUP(kRuleSetters, "rule-setters", 2, "RuleSetters:RuleSetterTable");

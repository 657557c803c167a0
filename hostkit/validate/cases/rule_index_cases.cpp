// Every operation that takes an index (the slot table's integer arguments that name a layer, a
// scene or a link) at -1, 0, the count less one, the count, far past it, and for the layer table
// (which holds names at 0-255 whatever the count) at 255 and 256, on a new monitor, a loaded one
// and an edited one. The result is what the host expects of that index, and nothing else
// changes: every getter the slot table lists, the monitor's layers and scenes (the snapshot),
// and the names stored in the layer table, read before and after.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "hostkit/fakes/fake_path.h"
#include "hostkit/model/name_rules.h"
#include "hostkit/slots/raw_call.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/cases/rule_support.h"

namespace {

using cases::rules::Collection;
using cases::rules::ExpectedMonitor;
using cases::rules::IndexedBy;
using cases::rules::PointerText;
using cases::rules::Readout;
using hostkit::slots::Kind;
using hostkit::slots::MonitorSlot;
using hostkit::slots::Operation;
using Monitor = hostkit::slots::Interface<MonitorSlot>;

// The name every text argument of these operations is given.
const char kGivenName[] = "Given";

enum class State { kNew, kLoaded, kEdited };
const char* StateName(State state) {
    return state == State::kNew ? "New" : state == State::kLoaded ? "Loaded" : "Edited";
}

// What the host knows of the monitor: its layers and scenes, the names stored in the whole
// layer table, and the objects each link finds.
struct World {
    ExpectedMonitor m;
    std::vector<std::string> table = std::vector<std::string>(VORN_MAX_LAYERS);
    std::vector<const void*> paths;
    std::vector<const void*> points;
    // Where each link puts the monitor: the path's place, the point's position.
    std::vector<hostkit::fakes::PathPlace> pathPlaces;
    std::vector<POINT> pointPlaces;

    std::string NameAt(int32_t layer) const {
        return layer >= 0 && layer < VORN_MAX_LAYERS ? table[static_cast<size_t>(layer)] : "";
    }
    bool InScenes(int32_t scene) const { return scene >= 0 && static_cast<size_t>(scene) < m.scenes.size(); }
    void SyncLayers() {
        for (size_t i = 0; i < m.layers.size(); ++i) table[i] = m.layers[i];
    }
};

// What an index operation returns (as the readout writes it; "" for none) and does.
using Effect = std::function<std::string(World& world, Readout& display, const int32_t* at)>;

bool InLinks(const std::vector<const void*>& links, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < links.size();
}

const std::map<std::string, Effect>& Effects() {
    static const std::map<std::string, Effect> effects = {
        {"GetLayerName", [](World& w, Readout&, const int32_t* at) { return w.NameAt(at[0]); }},
        {"GetSceneName",
         [](World& w, Readout&, const int32_t* at) {
             return w.InScenes(at[0]) ? w.m.scenes[static_cast<size_t>(at[0])].name : std::string();
         }},
        // A layer outside the table has the empty name, which a scene may list.
        {"SceneHasLayer",
         [](World& w, Readout&, const int32_t* at) {
             const bool listed =
                 w.InScenes(at[0]) &&
                 hostkit::model::ListsLayerName(w.m.scenes[static_cast<size_t>(at[0])].names, w.NameAt(at[1]));
             return std::string(listed ? "1" : "0");
         }},
        {"GetPath",
         [](World& w, Readout&, const int32_t* at) {
             return PointerText(InLinks(w.paths, at[0]) ? w.paths[static_cast<size_t>(at[0])] : nullptr);
         }},
        {"GetPoint",
         [](World& w, Readout&, const int32_t* at) {
             return PointerText(InLinks(w.points, at[0]) ? w.points[static_cast<size_t>(at[0])] : nullptr);
         }},
        {"SelectPath",
         [](World& w, Readout& d, const int32_t* at) {
             if (!InLinks(w.paths, at[0])) return std::string();
             const hostkit::fakes::PathPlace place = w.pathPlaces[static_cast<size_t>(at[0])];
             d["GetPathIndex"] = std::to_string(at[0]);
             d["GetCurrentPath"] = PointerText(w.paths[static_cast<size_t>(at[0])]);
             d["HasPath"] = "1";
             d["GetX"] = std::to_string(place.x);
             d["GetY"] = std::to_string(place.y);
             d["GetPathValue"] = std::to_string(place.value);
             return std::string();
         }},
        {"SelectPoint",
         [](World& w, Readout& d, const int32_t* at) {
             if (!InLinks(w.points, at[0])) return std::string();
             const POINT place = w.pointPlaces[static_cast<size_t>(at[0])];
             d["GetPointIndex"] = std::to_string(at[0]);
             d["GetX"] = std::to_string(place.x);
             d["GetY"] = std::to_string(place.y);
             return std::string();
         }},
        {"SetLayerName",
         [](World& w, Readout&, const int32_t* at) {
             if (at[0] >= 0 && at[0] < VORN_MAX_LAYERS) w.table[static_cast<size_t>(at[0])] = kGivenName;
             cases::rules::ExpectSetLayerName(w.m, at[0], kGivenName);
             return std::string();
         }},
        {"RemoveScene",
         [](World& w, Readout&, const int32_t* at) {
             cases::rules::ExpectRemoveScene(w.m, at[0]);
             return std::string();
         }},
        {"SetSceneName",
         [](World& w, Readout&, const int32_t* at) {
             cases::rules::ExpectSetSceneName(w.m, at[0], kGivenName);
             return std::string();
         }},
        {"ClearSceneLayers",
         [](World& w, Readout&, const int32_t* at) {
             cases::rules::ExpectClearSceneLayers(w.m, at[0]);
             return std::string();
         }},
        {"AddSceneLayer",
         [](World& w, Readout&, const int32_t* at) {
             cases::rules::ExpectAddSceneLayer(w.m, at[0], kGivenName);
             return std::string();
         }},
    };
    return effects;
}

bool TakesIndex(const Operation& op) {
    for (int i = 0; i < op.arguments.count; ++i) {
        if (IndexedBy(op, i) != Collection::kNotAnIndex) return true;
    }
    return false;
}

// Calls the operation through its raw slot: its index arguments from `at`, its text arguments
// kGivenName; the result as the readout writes it.
std::string CallAt(void* monitor, const Operation& op, const int32_t* at) {
    const MonitorSlot slot = static_cast<MonitorSlot>(op.slot);
    const bool second = op.arguments.count == 2;
    if (second && op.arguments.kinds[1] == Kind::kText) {
        hostkit::slots::Call<void>(monitor, slot, at[0], kGivenName);
        return std::string();
    }
    auto call = [&](auto result) {
        using Result = decltype(result);
        return second ? hostkit::slots::Call<Result>(monitor, slot, at[0], at[1])
                      : hostkit::slots::Call<Result>(monitor, slot, at[0]);
    };
    switch (op.result) {
        case Kind::kNone:
            if (second) {
                hostkit::slots::Call<void>(monitor, slot, at[0], at[1]);
            } else {
                hostkit::slots::Call<void>(monitor, slot, at[0]);
            }
            return std::string();
        case Kind::kBool:
            return std::to_string(static_cast<int>(call(VBOOL())));
        case Kind::kText: {
            const char* text = call(static_cast<const char*>(nullptr));
            return text == nullptr ? "<null>" : text;
        }
        case Kind::kPointer:
            return PointerText(call(static_cast<void*>(nullptr)));
        default:
            return std::to_string(call(int32_t()));
    }
}

// Which edge of the collection an index is.
enum class Edge { kMinusOne, kZero, kLastOne, kCount, kFarPast, kTableEnd, kPastTable };
const char* EdgeName(Edge edge) {
    const char* names[] = {"MinusOne", "Zero", "CountLessOne", "Count", "FarPast", "At255", "At256"};
    return names[static_cast<int>(edge)];
}

struct IndexCase {
    const Operation* op;
    // The argument that takes the edge; any other index argument is 0.
    int argument;
    Edge edge;
    State state;
};

void PrintTo(const IndexCase& c, std::ostream* out) {
    *out << c.op->name;
    if (c.op->arguments.count > 1 && IndexedBy(*c.op, 1) != Collection::kNotAnIndex)
        *out << (c.argument == 0 ? "_Scene" : "_Layer");
    *out << "_" << EdgeName(c.edge) << "_" << StateName(c.state);
}

std::vector<IndexCase> AllIndexCases() {
    std::vector<IndexCase> all;
    for (const Operation& op : Monitor::kOperations) {
        for (int argument = 0; argument < op.arguments.count; ++argument) {
            const Collection collection = IndexedBy(op, argument);
            if (collection == Collection::kNotAnIndex) continue;
            std::vector<Edge> edges = {Edge::kMinusOne, Edge::kZero, Edge::kLastOne, Edge::kCount, Edge::kFarPast};
            if (collection == Collection::kLayerTable) {
                edges.push_back(Edge::kTableEnd);
                edges.push_back(Edge::kPastTable);
            }
            for (State state : {State::kNew, State::kLoaded, State::kEdited}) {
                for (Edge edge : edges) all.push_back(IndexCase{&op, argument, edge, state});
            }
        }
    }
    return all;
}

// The display object's getters, without the monitor's layers and scenes (compared by the snapshot
// and the layer table).
Readout DisplayReadout(void* monitor) {
    Readout readout = cases::rules::ReadEveryGetter(monitor);
    for (auto it = readout.begin(); it != readout.end();) {
        const std::string& call = it->first;
        const bool monitorData =
            call.rfind("GetLayer", 0) == 0 || call.rfind("GetScene", 0) == 0 || call.rfind("SceneHasLayer", 0) == 0;
        it = monitorData ? readout.erase(it) : std::next(it);
    }
    return readout;
}

class RuleIndexes : public cases::MonitorCase, public ::testing::WithParamInterface<IndexCase> {
protected:
    ~RuleIndexes() override {
        for (IMonitorObject* point : pointObjects) cases::KillMonitor(point);
    }

    // Two path links and two point links (the points are monitors of their own, which the owner
    // finds), three layers and two scenes, loaded.
    void LoadWorld() {
        const std::string links = VORN_MONITOR_FULL_NAME;
        config.File().SetList(links, VORN_KEY_LINK_TO_PATH, {"quay", "dock"});
        config.File().SetList(links, VORN_KEY_LINK_TO_POINT, {"buoy", "pier"});
        const char* pathNames[] = {"quay", "dock"};
        const char* pointNames[] = {"buoy", "pier"};
        for (int i = 0; i < 2; ++i) {
            const hostkit::fakes::PathPlace place = {300 + 10 * i, 400 + 10 * i, 5000 + 10 * i};
            paths[i].SetLine(place, {0, 0, 0});
            owner.AddPath(pathNames[i], &paths[i]);
            world.paths.push_back(static_cast<IPathObject*>(&paths[i]));
            world.pathPlaces.push_back(place);
            IMonitorObject* point = cases::NewMonitor();
            ASSERT_NE(point, nullptr);
            pointObjects.push_back(point);
            point->SetPosition(60 + i, 70 + i);
            owner.AddObject(VORN_TYPE_POINT, pointNames[i], point);
            world.points.push_back(static_cast<IDisplayObject*>(point));
            world.pointPlaces.push_back(POINT{60 + i, 70 + i});
        }
        SetMonitorKey(VORN_KEY_TITLE, "Harbour");
        SetMonitorKey(VORN_KEY_LAYERS, "3");
        SetMonitorKey("layer1", "North");
        SetMonitorKey("layer2", "South");
        SetMonitorKey("layer3", "East");
        config.File().Set(VORN_SECTION_SCENES, "Day", "North,South");
        config.File().Set(VORN_SECTION_SCENES, "Night", "South");
        Load();
        monitor->LoadPathLinks();
        monitor->LoadPointLinks();
        world.m = cases::rules::ExpectedLoad(config);
        world.SyncLayers();
    }

    // Edits of every kind, each made to the monitor and to the host's expectation.
    void Edit() {
        cases::rules::ExpectFindOrAddLayer(world.m, "West");
        monitor->FindOrAddLayer("West");
        world.SyncLayers();
        // The name stays in the table past the count.
        cases::rules::ExpectRemoveLastLayer(world.m);
        monitor->RemoveLastLayer();
        monitor->SetLayerName(1, "Strait");
        cases::rules::ExpectSetLayerName(world.m, 1, "Strait");
        world.SyncLayers();
        monitor->AddScene("Dusk");
        cases::rules::ExpectAddScene(world.m, "Dusk");
        monitor->AddSceneLayer(2, "East");
        cases::rules::ExpectAddSceneLayer(world.m, 2, "East");
        monitor->SetSceneName(0, "Dawn");
        cases::rules::ExpectSetSceneName(world.m, 0, "Dawn");
        monitor->RemoveScene(1);
        cases::rules::ExpectRemoveScene(world.m, 1);
    }

    int32_t IndexAt(Edge edge, Collection collection) {
        const int32_t count = cases::rules::CountOf(monitor, collection);
        switch (edge) {
            case Edge::kMinusOne:
                return -1;
            case Edge::kZero:
                return 0;
            case Edge::kLastOne:
                return count - 1;
            case Edge::kCount:
                return count;
            case Edge::kFarPast:
                return 1 << 30;
            case Edge::kTableEnd:
                return VORN_MAX_LAYERS - 1;
            default:
                return VORN_MAX_LAYERS;
        }
    }

    std::vector<std::string> LayerTable() {
        std::vector<std::string> names;
        for (int32_t i = -1; i <= VORN_MAX_LAYERS; ++i) names.push_back(monitor->GetLayerName(i));
        return names;
    }
    std::vector<std::string> ExpectedTable() const {
        std::vector<std::string> names;
        for (int32_t i = -1; i <= VORN_MAX_LAYERS; ++i) names.push_back(world.NameAt(i));
        return names;
    }

    World world;
    hostkit::fakes::FakePath paths[2];
    std::vector<IMonitorObject*> pointObjects;
};

TEST_P(RuleIndexes, AnswersForThatIndexAndChangesNothingElse) {
    const IndexCase& c = GetParam();
    if (c.state != State::kNew) {
        ASSERT_NO_FATAL_FAILURE(LoadWorld());
    }
    if (c.state == State::kEdited) Edit();
    ASSERT_EQ(TakeSnapshot(*monitor), cases::rules::SnapshotOf(world.m)) << "before the call";
    ASSERT_EQ(LayerTable(), ExpectedTable()) << "the layer table before the call";

    int32_t at[2] = {0, 0};
    at[c.argument] = IndexAt(c.edge, IndexedBy(*c.op, c.argument));
    Readout display = DisplayReadout(monitor);
    const auto effect = Effects().find(c.op->name);
    ASSERT_NE(effect, Effects().end()) << c.op->name << " takes an index but has no expected effect";
    const std::string expected = effect->second(world, display, at);
    const std::string result = CallAt(monitor, *c.op, at);
    const std::string call = std::string(c.op->name) + " at " + std::to_string(at[0]) + ", " + std::to_string(at[1]);
    EXPECT_EQ(result, expected) << call;
    EXPECT_EQ(cases::rules::ReadoutDifference(display, DisplayReadout(monitor)), "") << "after " << call;
    EXPECT_EQ(TakeSnapshot(*monitor), cases::rules::SnapshotOf(world.m)) << "after " << call;
    EXPECT_EQ(LayerTable(), ExpectedTable()) << "the layer table (-1 to 256) after " << call;
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleIndexes, ::testing::ValuesIn(AllIndexCases()),
                         [](const ::testing::TestParamInfo<IndexCase>& info) {
                             return ::testing::PrintToString(info.param);
                         });

// Every operation of the slot table that takes an index has its expected effect above.
TEST(RuleIndexTable, CoversEveryIndexOperationOfTheSlotTable) {
    for (const Operation& op : Monitor::kOperations) {
        if (TakesIndex(op)) {
            EXPECT_EQ(Effects().count(op.name), 1u) << op.name;
        }
    }
    for (const auto& [name, effect] : Effects()) {
        bool found = false;
        for (const Operation& op : Monitor::kOperations) found = found || (name == op.name && TakesIndex(op));
        EXPECT_TRUE(found) << name << " is no index operation of the slot table";
    }
}

}  // namespace

VORN_CASE_GROUP(kRuleIndexes, "rule-indexes", 2, "RuleIndexes:RuleIndexTable");

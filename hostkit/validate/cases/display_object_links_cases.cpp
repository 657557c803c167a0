// Path and point links and motion of the monitor the plug-in hands out: loading the two link
// lists, selecting paths and points, starting motion. The monitor's tick moves nothing (it only
// answers), so motion tick by tick is a unit test of the display object in tests/object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdint.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/fake_path.h"
#include "hostkit/fakes/fake_point.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"
#include "hostkit/validate/cases/heap_growth.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/host_resources.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::FakePath;
using hostkit::fakes::FakePoint;
using hostkit::fakes::MemoryConfig;
using hostkit::fakes::PathPlace;

namespace {

using testing::InSequence;
using testing::StrictMock;

const char kSection[] = "sprite.ship";
const char kPathKey[] = "_linktopath";
const char kPointKey[] = "_linktopoint";
const char kNoPathMessage[] = "Selecting a nonexistent path!\n";
const char kEmptyListMessage[] = "Selecting a nonexistent path2!\n";
const int32_t kEnd = -1;

void ClearDebugOutput() { validate::StartDebugMessages(); }

// What went to OutputDebugStringA since the last clear, as the validator collects it in both
// builds.
void ExpectDebugOutput(const char* expected) { EXPECT_EQ(validate::DebugMessages(), expected); }

// The configuration, recording every ReadList call with what the object passed and how often
// the owner had been asked for the store by then.
class RecordingConfig : public MemoryConfig {
public:
    struct ReadListCall {
        bool itemsNull;
        std::string section;
        std::string key;
        int32_t* count;
        int32_t* itemSize;
        int32_t itemSizeOnEntry;
        int storeRequestsBefore;
    };

    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        readLists.push_back(
            {items == nullptr, section, key, count, itemSize, *itemSize, owner ? owner->storeRequests : -1});
        return MemoryConfig::ReadList(items, section, key, count, itemSize);
    }

    const FakeOwner* owner = nullptr;
    std::vector<ReadListCall> readLists;
};

void ExpectTwoPassRead(const RecordingConfig& config, const char* section, const char* key) {
    ASSERT_EQ(config.readLists.size(), 2u);
    const RecordingConfig::ReadListCall& first = config.readLists[0];
    const RecordingConfig::ReadListCall& second = config.readLists[1];
    EXPECT_TRUE(first.itemsNull);
    EXPECT_FALSE(second.itemsNull);
    EXPECT_EQ(first.itemSizeOnEntry, 0);
    for (const RecordingConfig::ReadListCall& call : config.readLists) {
        EXPECT_EQ(call.section, section);
        EXPECT_EQ(call.key, key);
    }
    EXPECT_EQ(second.count, first.count);
    EXPECT_EQ(second.itemSize, first.itemSize);
    // The store is asked for anew before each pass.
    EXPECT_EQ(first.storeRequestsBefore, 1);
    EXPECT_EQ(second.storeRequestsBefore, 2);
}

// A monitor of the plug-in under test named "sprite.ship", whose owner hands out a recording
// configuration.
class ObjectLinks : public testing::Test {
protected:
    ObjectLinks() : display(cases::NewMonitor()) {}
    ~ObjectLinks() override { cases::KillMonitor(display); }
    void SetUp() override {
        ASSERT_NE(display, nullptr) << "the plug-in made no monitor";
        ClearDebugOutput();
        config.owner = &owner;
        display->SetType("sprite", 7);
        display->SetName("ship");
        display->SetOwner(&owner);
    }

    void LinkPaths(const std::vector<std::string>& entries) { config.File().SetList(kSection, kPathKey, entries); }
    void LinkPoints(const std::vector<std::string>& entries) { config.File().SetList(kSection, kPointKey, entries); }

    void ExpectPosition(int32_t x, int32_t y) {
        EXPECT_EQ(display->GetX(), x);
        EXPECT_EQ(display->GetY(), y);
    }
    void ExpectAtPlace(const PathPlace& place) {
        ExpectPosition(place.x, place.y);
        EXPECT_EQ(display->GetPathValue(), place.value);
    }

    RecordingConfig config;
    FakeOwner owner{&config};
    // Every call goes through the interface, as the host makes it.
    IMonitorObject* display;
};

TEST_F(ObjectLinks, NewObjectHasNoLinksAndNoPath) {
    EXPECT_EQ(display->GetPathValue(), 1000);
    EXPECT_EQ(display->GetPathIndex(), -1);
    EXPECT_EQ(display->GetPointIndex(), -1);
    EXPECT_EQ(display->HasPath(), 0);
    EXPECT_EQ(display->GetCurrentPath(), nullptr);
    EXPECT_EQ(display->IsMoving(), 0);
    EXPECT_EQ(display->GetPathCount(), 0);
    EXPECT_EQ(display->GetPointCount(), 0);
    EXPECT_EQ(display->GetPath(0), nullptr);
    EXPECT_EQ(display->GetPoint(0), nullptr);
    EXPECT_TRUE(owner.pathLookups.empty());
    EXPECT_TRUE(owner.objectLookups.empty());
}

TEST_F(ObjectLinks, LoadPathLinksReadsTwoPassesAndStandsAtTheEndOfPathZero) {
    LinkPaths({"route-a", "b", "c"});
    FakePath route(10000);
    route.SetPlace(kEnd, 40, 50, 7);
    owner.AddPath("route-a", &route);

    EXPECT_EQ(display->LoadPathLinks(), 1);

    ExpectTwoPassRead(config, kSection, kPathKey);
    EXPECT_EQ(display->GetPathCount(), 3);
    EXPECT_EQ(display->GetPathIndex(), 0);
    EXPECT_EQ(display->GetCurrentPath(), &route);
    EXPECT_EQ(display->HasPath(), 1);
    EXPECT_EQ(display->IsMoving(), 0);
    ExpectAtPlace(route.PlaceAt(kEnd));
    EXPECT_EQ(owner.pathLookups, std::vector<std::string>({"route-a"}));
    EXPECT_EQ(route.calls, std::vector<std::string>({"GetPositionAt(-1)"}));
    EXPECT_TRUE(route.reservedArgumentsZero);
}

TEST_F(ObjectLinks, LoadPointLinksStandsAtPointZeroReadingYThenX) {
    LinkPoints({"dock", "gate"});
    FakePoint dock(11, 22);
    owner.AddObject(VORN_TYPE_POINT, "dock", &dock);

    EXPECT_EQ(display->LoadPointLinks(), 1);

    ExpectTwoPassRead(config, kSection, kPointKey);
    EXPECT_EQ(display->GetPointCount(), 2);
    EXPECT_EQ(display->GetPointIndex(), 0);
    ExpectPosition(11, 22);
    EXPECT_EQ(owner.objectLookups, (std::vector<std::pair<int32_t, std::string>>{{VORN_TYPE_POINT, "dock"}}));
    EXPECT_EQ(dock.reads, std::vector<std::string>({"GetY", "GetX"}));
}

// One of the two link lists, with its loader and getters.
struct LinkKind {
    const char* name;
    const char* key;
    VBOOL (*load)(IDisplayObject& object);
    int32_t (*count)(IDisplayObject& object);
    int32_t (*index)(IDisplayObject& object);
};

void PrintTo(const LinkKind& row, std::ostream* out) { *out << row.name; }

const LinkKind kLinkKinds[] = {
    {"PathLinks", kPathKey, [](IDisplayObject& o) { return o.LoadPathLinks(); },
     [](IDisplayObject& o) { return o.GetPathCount(); }, [](IDisplayObject& o) { return o.GetPathIndex(); }},
    {"PointLinks", kPointKey, [](IDisplayObject& o) { return o.LoadPointLinks(); },
     [](IDisplayObject& o) { return o.GetPointCount(); }, [](IDisplayObject& o) { return o.GetPointIndex(); }},
};

class ObjectLinkLists : public ObjectLinks, public testing::WithParamInterface<LinkKind> {};

TEST_P(ObjectLinkLists, AnEmptyListSelectsNothingSilently) {
    config.File().SetList(kSection, GetParam().key, {});

    EXPECT_EQ(GetParam().load(*display), 1);

    ExpectTwoPassRead(config, kSection, GetParam().key);
    EXPECT_EQ(GetParam().count(*display), 0);
    EXPECT_EQ(GetParam().index(*display), -1);
    EXPECT_EQ(display->HasPath(), 0);
    ExpectPosition(0, 0);
    EXPECT_TRUE(owner.pathLookups.empty());
    EXPECT_TRUE(owner.objectLookups.empty());
    ExpectDebugOutput("");
}

TEST_P(ObjectLinkLists, AMissingKeyIsAnEmptyList) {
    EXPECT_EQ(GetParam().load(*display), 1);

    ExpectTwoPassRead(config, kSection, GetParam().key);
    EXPECT_EQ(GetParam().count(*display), 0);
    EXPECT_EQ(GetParam().index(*display), -1);
}

TEST_P(ObjectLinkLists, ARepeatedLoadReplacesTheList) {
    config.File().SetList(kSection, GetParam().key, {"first", "second", "third"});
    GetParam().load(*display);
    config.File().SetList(kSection, GetParam().key, {"fourth"});

    GetParam().load(*display);

    EXPECT_EQ(GetParam().count(*display), 1);
    EXPECT_EQ(GetParam().index(*display), 0);
    std::vector<std::string> looked;
    for (const std::string& entry : owner.pathLookups) looked.push_back(entry);
    for (const auto& lookup : owner.objectLookups) looked.push_back(lookup.second);
    EXPECT_EQ(looked, std::vector<std::string>({"first", "fourth"}));
}

INSTANTIATE_TEST_SUITE_P(Lists, ObjectLinkLists, testing::ValuesIn(kLinkKinds),
                         [](const testing::TestParamInfo<LinkKind>& info) { return std::string(info.param.name); });

// A store whose answers do not fit together: the first pass reports a count or an entry size
// of its choosing, or the second pass changes the count.
struct MisreportCase {
    const char* name;
    bool replaceFirstCount;
    int32_t firstCount;
    bool replaceEntrySize;
    int32_t entrySize;
    int32_t secondCountChange;
    // What the object ends with.
    int32_t count;
    size_t passes;
};

void PrintTo(const MisreportCase& row, std::ostream* out) { *out << row.name; }

class MisreportingConfig : public RecordingConfig {
public:
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        VBOOL found = RecordingConfig::ReadList(items, section, key, count, itemSize);
        if (items == nullptr && answer.replaceFirstCount) *count = answer.firstCount;
        if (items == nullptr && answer.replaceEntrySize) *itemSize = answer.entrySize;
        if (items != nullptr) *count += answer.secondCountChange;
        return found;
    }

    MisreportCase answer = {};
};

// A monitor named "sprite.ship" whose store misreports as it is told.
class ObjectMisreportingStore : public testing::Test {
protected:
    ObjectMisreportingStore() : display(cases::NewMonitor()) {}
    ~ObjectMisreportingStore() override { cases::KillMonitor(display); }
    void SetUp() override { ASSERT_NE(display, nullptr) << "the plug-in made no monitor"; }
    void Attach() {
        config.owner = &owner;
        display->SetType("sprite", 7);
        display->SetName("ship");
        display->SetOwner(&owner);
    }

    MisreportingConfig config;
    FakeOwner owner{&config};
    IMonitorObject* display;
};

class ObjectMisreportedLists : public ObjectMisreportingStore, public testing::WithParamInterface<MisreportCase> {};

// Nothing is read or written past the entries the monitor allocated, and nothing is left behind.
TEST_P(ObjectMisreportedLists, TheListKeepsOnlyEntriesItAllocatedAndFilled) {
    config.answer = GetParam();
    config.File().SetList(kSection, kPathKey, {"a", "b", "c"});
    Attach();

    EXPECT_EQ(display->LoadPathLinks(), 1);

    EXPECT_EQ(display->GetPathCount(), GetParam().count);
    EXPECT_EQ(config.readLists.size(), GetParam().passes);
    for (int32_t i = 0; i < display->GetPathCount(); ++i) display->GetPath(i);
    EXPECT_EQ(owner.pathLookups.size(), static_cast<size_t>(GetParam().count > 0 ? GetParam().count + 1 : 0));
}

const MisreportCase kMisreportCases[] = {
    {"MoreEntriesSecondTime", false, 0, false, 0, 5, 3, 2},
    {"FewerEntriesSecondTime", false, 0, false, 0, -2, 1, 2},
    {"NegativeCountSecondTime", false, 0, false, 0, -10, 3, 2},
    {"MinusOneSecondTime", false, 0, false, 0, -4, 3, 2},
    {"NoEntriesSecondTime", false, 0, false, 0, -3, 0, 2},
    {"MinusOneFirstCount", true, -1, false, 0, 0, 0, 1},
    {"ZeroEntrySize", false, 0, true, 0, 0, 3, 2},
    {"NegativeFirstCount", true, -4, false, 0, 0, 0, 1},
    {"NegativeEntrySize", false, 0, true, -1, 0, 0, 1},
    // No entries were allocated for a first count of 0, so a second count past it gives none.
    {"AnEmptyListGrowsSecondTime", true, 0, false, 0, 1, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Stores, ObjectMisreportedLists, testing::ValuesIn(kMisreportCases),
                         [](const testing::TestParamInfo<MisreportCase>& info) {
                             return std::string(info.param.name);
                         });

// The entries a second pass leaves out are freed at once: loads whose second pass gives one of
// three long entries leave the heap as it was.
TEST_F(ObjectMisreportingStore, EntriesTheSecondPassLeavesOutAreFreed) {
    const std::string entry(4000, 'e');
    config.File().SetList(kSection, kPathKey, {entry, entry, entry});
    config.answer.secondCountChange = -2;
    Attach();
    ASSERT_EQ(display->LoadPathLinks(), 1);
    ASSERT_EQ(display->GetPathCount(), 1);
    // What the host records is dropped at each load, so that only the monitor's blocks count.
    EXPECT_LT(cases::HeapGrowthOver(10,
                                    [this] {
                                        display->LoadPathLinks();
                                        owner.pathLookups.clear();
                                        config.readLists.clear();
                                    }),
              entry.size());
}

// A list the store then reports with a negative count is empty, and what the earlier list held
// is freed once: the monitor goes (and frees its lists) without a fault.
TEST_F(ObjectMisreportingStore, AListReadAfterANegativeCountIsFreedOnce) {
    std::vector<std::string> entries;
    for (int i = 0; i < 100; ++i) entries.push_back("path" + std::to_string(i));
    config.File().SetList(kSection, kPathKey, entries);
    Attach();
    ASSERT_EQ(display->LoadPathLinks(), 1);
    ASSERT_EQ(display->GetPathCount(), 100);
    config.answer.replaceFirstCount = true;
    config.answer.firstCount = -1;

    EXPECT_EQ(display->LoadPathLinks(), 1);
    EXPECT_EQ(display->GetPathCount(), 0);
    EXPECT_EQ(display->LoadPathLinks(), 1);
    EXPECT_EQ(display->GetPathCount(), 0);
}

TEST_F(ObjectLinks, SelectPathMovesToTheEndOfThePathWithTwoRedraws) {
    LinkPaths({"a", "b"});
    FakePath a(10000), b(10000);
    a.SetPlace(kEnd, 40, 50, 7);
    b.SetPlace(kEnd, 60, 70, 8);
    owner.AddPath("a", &a);
    owner.AddPath("b", &b);
    display->SetSize(10, 20);
    display->LoadPathLinks();
    StrictMock<MockCanvas> canvas;
    display->SetCanvas(&canvas);
    {
        InSequence order;
        EXPECT_CALL(canvas, InvalidateRect(RectIs(40, 50, 50, 70)));
        EXPECT_CALL(canvas, InvalidateRect(RectIs(60, 70, 70, 90)));
    }

    display->SelectPath(1);

    EXPECT_EQ(display->GetPathIndex(), 1);
    EXPECT_EQ(display->GetCurrentPath(), &b);
    ExpectAtPlace(b.PlaceAt(kEnd));
    EXPECT_EQ(b.calls, std::vector<std::string>({"GetPositionAt(-1)"}));
}

// Entries far longer than the shortest buffer: each is held whole in a buffer of the size the
// store reported, and names its own path.
TEST_F(ObjectLinks, LongEntriesAreHeldWholeAndFindTheirPaths) {
    const std::string first(300, 'a');
    const std::string second(300, 'b');
    LinkPaths({first, second});
    FakePath a(10000), b(10000);
    owner.AddPath(first, &a);
    owner.AddPath(second, &b);
    display->LoadPathLinks();
    EXPECT_EQ(display->GetCurrentPath(), &a);
    display->SelectPath(1);
    EXPECT_EQ(display->GetCurrentPath(), &b);
}

TEST_F(ObjectLinks, SelectPathOnAnEmptyListGivesTheMessageAndKeepsTheIndex) {
    display->SelectPath(0);
    ExpectDebugOutput(kEmptyListMessage);
    EXPECT_EQ(display->GetPathIndex(), -1);

    // An index from an earlier list stays after that list has been replaced by an empty one.
    LinkPaths({"a", "b"});
    FakePath a(10000), b(10000);
    owner.AddPath("a", &a);
    owner.AddPath("b", &b);
    display->LoadPathLinks();
    display->SelectPath(1);
    LinkPaths({});
    display->LoadPathLinks();
    ClearDebugOutput();
    b.ClearCalls();
    size_t lookups = owner.pathLookups.size();

    display->SelectPath(0);

    ExpectDebugOutput(kEmptyListMessage);
    EXPECT_EQ(display->GetPathIndex(), 1);
    EXPECT_EQ(display->GetCurrentPath(), &b);
    ExpectAtPlace(b.PlaceAt(kEnd));
    EXPECT_EQ(owner.pathLookups.size(), lookups);
    EXPECT_TRUE(b.calls.empty());
}

TEST_F(ObjectLinks, SelectPathToAPathTheOwnerDoesNotFind) {
    LinkPaths({"a", "b", "missing"});
    FakePath a(10000);
    a.SetPlace(kEnd, 40, 50, 7);
    owner.AddPath("a", &a);
    display->LoadPathLinks();
    StrictMock<MockCanvas> canvas;
    display->SetCanvas(&canvas);

    display->SelectPath(2);

    ExpectDebugOutput(kNoPathMessage);
    EXPECT_EQ(display->GetPathIndex(), 2);
    EXPECT_EQ(display->HasPath(), 0);
    EXPECT_EQ(display->GetCurrentPath(), nullptr);
    ExpectAtPlace(a.PlaceAt(kEnd));
    EXPECT_EQ(owner.pathLookups, std::vector<std::string>({"a", "missing"}));
    EXPECT_EQ(a.calls.size(), 1u);
}

TEST_F(ObjectLinks, SelectPointToAPointTheOwnerDoesNotFindIsSilent) {
    LinkPoints({"dock", "nowhere"});
    FakePoint dock(11, 22);
    owner.AddObject(VORN_TYPE_POINT, "dock", &dock);
    display->LoadPointLinks();

    display->SelectPoint(1);

    EXPECT_EQ(display->GetPointIndex(), 1);
    ExpectPosition(11, 22);
    EXPECT_EQ(owner.objectLookups.back(), std::make_pair(VORN_TYPE_POINT, std::string("nowhere")));
    ExpectDebugOutput("");
}

TEST_F(ObjectLinks, SelectPointOnAnEmptyListDoesNothing) {
    display->SelectPoint(0);

    EXPECT_EQ(display->GetPointIndex(), -1);
    EXPECT_TRUE(owner.objectLookups.empty());
    ExpectDebugOutput("");
}

TEST_F(ObjectLinks, GetPathAndGetPointAnswerTheOwnerAndChangeNothing) {
    LinkPaths({"a", "b", "missing"});
    LinkPoints({"p", "q"});
    FakePath a(10000), b(10000);
    FakePoint p(1, 2), q(3, 4);
    owner.AddPath("a", &a);
    owner.AddPath("b", &b);
    owner.AddObject(VORN_TYPE_POINT, "p", &p);
    owner.AddObject(VORN_TYPE_POINT, "q", &q);
    display->LoadPathLinks();
    display->LoadPointLinks();

    EXPECT_EQ(display->GetPath(1), &b);
    EXPECT_EQ(display->GetPath(2), nullptr);
    EXPECT_EQ(display->GetPoint(1), &q);

    EXPECT_EQ(display->GetPathIndex(), 0);
    EXPECT_EQ(display->GetPointIndex(), 0);
    EXPECT_EQ(display->GetCurrentPath(), &a);
    ExpectPosition(1, 2);
    EXPECT_TRUE(b.calls.empty());
    EXPECT_TRUE(q.reads.empty());
    EXPECT_EQ(owner.objectLookups.back(), std::make_pair(VORN_TYPE_POINT, std::string("q")));
}

class ObjectOutOfRangeIndex : public ObjectLinks, public testing::WithParamInterface<int32_t> {};

TEST_P(ObjectOutOfRangeIndex, ChangesNothingAndFindsNothing) {
    LinkPaths({"a", "b", "c"});
    LinkPoints({"p", "q", "r"});
    FakePath a(10000), b(10000), c(10000);
    FakePoint p(1, 2), q(3, 4), r(5, 6);
    owner.AddPath("a", &a);
    owner.AddPath("b", &b);
    owner.AddPath("c", &c);
    owner.AddObject(VORN_TYPE_POINT, "p", &p);
    owner.AddObject(VORN_TYPE_POINT, "q", &q);
    owner.AddObject(VORN_TYPE_POINT, "r", &r);
    display->LoadPathLinks();
    display->LoadPointLinks();
    int32_t value = display->GetPathValue();
    size_t pathLookups = owner.pathLookups.size();
    size_t objectLookups = owner.objectLookups.size();
    a.ClearCalls();
    const int32_t index = GetParam();

    display->SelectPath(index);
    display->SelectPoint(index);
    EXPECT_EQ(display->GetPath(index), nullptr);
    EXPECT_EQ(display->GetPoint(index), nullptr);

    EXPECT_EQ(display->GetPathIndex(), 0);
    EXPECT_EQ(display->GetPointIndex(), 0);
    EXPECT_EQ(display->GetCurrentPath(), &a);
    EXPECT_EQ(display->GetPathValue(), value);
    ExpectPosition(1, 2);
    EXPECT_EQ(owner.pathLookups.size(), pathLookups);
    EXPECT_EQ(owner.objectLookups.size(), objectLookups);
    EXPECT_TRUE(a.calls.empty());
    ExpectDebugOutput("");
}

INSTANTIATE_TEST_SUITE_P(Indexes, ObjectOutOfRangeIndex, testing::Values(-1, 3, 4, INT32_MAX, INT32_MIN));

// Motion on a path that is set directly as the current path.
class ObjectMotion : public ObjectLinks {
protected:
    void Follow(FakePath& path) {
        display->SetCurrentPath(&path);
        path.ClearCalls();
    }

    StrictMock<MockHandler> handler;
};

TEST_F(ObjectMotion, StartMotionWithoutAPathReturnsFalse) {
    display->SetHandler(&handler);

    EXPECT_EQ(display->StartMotion(1), 0);
    EXPECT_EQ(display->StartMotion(0), 0);

    EXPECT_EQ(display->IsMoving(), 0);
    ExpectPosition(0, 0);
    EXPECT_EQ(display->GetPathValue(), 1000);
}

TEST_F(ObjectMotion, StartMotionWithoutAdvanceStandsAtTheStart) {
    FakePath path(10000);
    path.SetPlace(0, 5, 6, 42);
    Follow(path);
    display->SetHandler(&handler);

    EXPECT_EQ(display->StartMotion(0), 1);

    EXPECT_EQ(display->IsMoving(), 1);
    ExpectPosition(5, 6);
    EXPECT_EQ(display->GetPathValue(), 42);
    EXPECT_EQ(path.calls, std::vector<std::string>({"GetPositionAt(0)"}));
    EXPECT_TRUE(path.reservedArgumentsZero);
}

struct AdvanceCase {
    const char* name;
    int32_t duration;
    int32_t progress;
};

void PrintTo(const AdvanceCase& row, std::ostream* out) { *out << row.name; }

class ObjectStartMotionAdvance : public ObjectMotion, public testing::WithParamInterface<AdvanceCase> {};

// The advance flag moves on by an elapsed time of 20000: 10000, then doubled.
TEST_P(ObjectStartMotionAdvance, AdvancesByTwentyThousand) {
    FakePath path(GetParam().duration);
    Follow(path);
    display->SetHandler(&handler);
    const bool finished = GetParam().progress == kEnd;
    EXPECT_CALL(handler, OnPathFinished()).Times(finished ? 1 : 0);

    EXPECT_EQ(display->StartMotion(1), 1);

    EXPECT_EQ(display->IsMoving(), finished ? 0 : 1);
    ExpectAtPlace(path.PlaceAt(GetParam().progress));
    std::vector<std::string> calls = {"GetPositionAt(0)", "GetDuration",
                                      "GetPositionAt(" + std::to_string(GetParam().progress) + ")"};
    EXPECT_EQ(path.calls, calls);
    EXPECT_TRUE(path.reservedArgumentsZero);

    // The monitor's tick moves nothing: it asks no path and no handler (the strict handler fails
    // on OnTick) and answers true.
    EXPECT_EQ(display->Tick(0), 1);
    EXPECT_EQ(path.calls, calls);
}

const AdvanceCase kAdvanceCases[] = {
    {"Duration40000", 40000, 500},  {"Duration30000", 30000, 666},  {"Duration20001", 20001, 999},
    {"Duration20000", 20000, kEnd}, {"Duration10000", 10000, kEnd}, {"Duration0", 0, kEnd},
    {"DurationNegative", -5, kEnd},
};

INSTANTIATE_TEST_SUITE_P(Durations, ObjectStartMotionAdvance, testing::ValuesIn(kAdvanceCases),
                         [](const testing::TestParamInfo<AdvanceCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectMotion, StartMotionToTheEndWithoutAHandlerStillReturnsTrue) {
    FakePath path(20000);
    Follow(path);

    EXPECT_EQ(display->StartMotion(1), 1);

    EXPECT_EQ(display->IsMoving(), 0);
    ExpectAtPlace(path.PlaceAt(kEnd));
}

// The monitor keeps every link and motion operation but its tick, and the display-object code
// reaches the monitor's own operations.
class ObjectMonitorLinks : public cases::MonitorCase {
protected:
    // The pointer the host holds.
    IMonitorObject* host = monitor;
};

TEST_F(ObjectMonitorLinks, TickOnlyAnswersTrue) {
    StrictMock<MockHandler> handler;
    FakePath path(10000);
    host->SetHandler(&handler);
    host->SetCurrentPath(&path);
    ASSERT_EQ(host->StartMotion(0), 1);
    path.ClearCalls();
    int32_t x = host->GetX();
    int32_t y = host->GetY();

    EXPECT_EQ(host->Tick(500), 1);
    EXPECT_EQ(host->Tick(20000), 1);

    EXPECT_TRUE(path.calls.empty());
    EXPECT_EQ(host->IsMoving(), 1);
    EXPECT_EQ(host->GetX(), x);
    EXPECT_EQ(host->GetY(), y);
}

TEST_F(ObjectMonitorLinks, SelectPathAndSelectPointMoveTheMonitorThroughItsOwnOperations) {
    config.File().SetList("monitor.monitor", kPathKey, {"route"});
    config.File().SetList("monitor.monitor", kPointKey, {"dock"});
    FakePath route(10000);
    route.SetPlace(kEnd, 30, 40, 9);
    FakePoint dock(70, 80);
    owner.AddPath("route", &route);
    owner.AddObject(VORN_TYPE_POINT, "dock", &dock);
    host->SetOwner(&owner);
    host->SetSize(100, 50);
    StrictMock<MockCanvas> canvas;
    host->SetCanvas(&canvas);
    int32_t x = host->GetX();
    int32_t y = host->GetY();
    {
        InSequence order;
        EXPECT_CALL(canvas, InvalidateRect(RectIs(x, y, x + 100, y + 50)));
        EXPECT_CALL(canvas, InvalidateRect(RectIs(30, 40, 130, 90)));
        EXPECT_CALL(canvas, InvalidateRect(RectIs(30, 40, 130, 90)));
        EXPECT_CALL(canvas, InvalidateRect(RectIs(70, 80, 170, 130)));
    }

    EXPECT_EQ(host->LoadPathLinks(), 1);
    EXPECT_EQ(host->GetX(), 30);
    EXPECT_EQ(host->GetY(), 40);
    EXPECT_EQ(host->GetPathIndex(), 0);
    EXPECT_EQ(host->GetPathValue(), 9);
    EXPECT_EQ(host->LoadPointLinks(), 1);
    EXPECT_EQ(host->GetX(), 70);
    EXPECT_EQ(host->GetY(), 80);
    EXPECT_EQ(host->GetPointIndex(), 0);
}

}  // namespace

VORN_CASE_GROUP(kObjectLinks, "object-links", 2,
                "ObjectLinks:ObjectLinkLists:ObjectMisreportingStore:ObjectMisreportedLists:ObjectOutOfRangeIndex");
VORN_CASE_GROUP(kObjectMotion, "object-motion", 2, "ObjectMotion:ObjectStartMotionAdvance:ObjectMonitorLinks");

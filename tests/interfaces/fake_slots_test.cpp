// The in-memory fakes that the tests, the validator and the fuzzers hand the plug-in (owner,
// canvas, handler, path, point, configuration store and file, recording writer), called by the raw slot that the slot
// table gives each operation's name: each call must reach the named operation, seen by what the fake answers or
// records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostkit/fakes/fake_canvas.h"
#include "hostkit/fakes/fake_handler.h"
#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/fake_path.h"
#include "hostkit/fakes/fake_point.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/recording_writer.h"
#include "tests/support/fake_point.h"
#include "tests/support/raw_slots.h"

using hostkit::fakes::FakeCanvas;
using hostkit::fakes::FakeHandler;
using hostkit::fakes::FakeOwner;
using hostkit::fakes::FakePath;
using hostkit::fakes::MemoryConfig;
using hostkit::fakes::RecordingWriter;

namespace {

// Room for the longest text read back below, "quay.png", which takes 9 bytes with its terminator.
const int32_t kBufferSize = 32;

TEST(FakeSlotsTest, FakeOwnerOperationsSitAtTheirSlots) {
    MemoryConfig store;
    FakeOwner owner(&store);
    FakePath path;
    FakePoint point(1, 2);
    owner.AddPath("quay", &path);
    owner.AddObject(VORN_TYPE_POINT, "buoy", &point);
    // The pointer is cast to the interface named beside it, so that the calls go through that
    // interface's table and not through whatever lies at the start of FakeOwner.
    NamedSlotCaller caller(static_cast<IObjectOwner*>(&owner), "IObjectOwner");
    CallIdentitySlots(caller);
    caller.Call<void>("SetExtent", int32_t{640}, int32_t{480});
    EXPECT_EQ(owner.extents, (std::vector<std::pair<int32_t, int32_t>>{{640, 480}}));
    EXPECT_EQ(caller.Call<IConfigStore*>("GetConfigStore"), static_cast<IConfigStore*>(&store));
    // Only the raw GetConfigStore call counts; constructing the owner with a store and adding
    // objects to it do not.
    EXPECT_EQ(owner.storeRequests, 1);
    EXPECT_EQ(caller.Call<IPathObject*>("FindPath", static_cast<const void*>("quay")),
              static_cast<IPathObject*>(&path));
    EXPECT_EQ(caller.Call<IDisplayObject*>("FindObject", VORN_TYPE_POINT, static_cast<const void*>("buoy")),
              static_cast<IDisplayObject*>(&point));
    // Has to come last, as it judges the calls made through this caller so far. An operation added
    // to the interface needs its own call above.
    caller.ExpectEveryOperationCalled();
}

TEST(FakeSlotsTest, FakeCanvasOperationsSitAtTheirSlots) {
    FakeCanvas canvas;
    int duringRedraw = 0;
    // The hook runs once for each InvalidateRect, with or without a rectangle, so the two calls
    // below leave the counter at 2.
    canvas.duringRedraw = [&duringRedraw] { ++duringRedraw; };
    NamedSlotCaller caller(static_cast<ICanvas*>(&canvas), "ICanvas");
    CallIdentitySlots(caller);
    const RECT rect = {1, 2, 30, 40};
    caller.Call<void>("InvalidateRect", &rect);
    // A bare nullptr has a type of its own; the cast gives the argument the pointer type that the
    // operation takes.
    caller.Call<void>("InvalidateRect", static_cast<const RECT*>(nullptr));
    EXPECT_EQ(canvas.redraws, 2);
    EXPECT_EQ(duringRedraw, 2);
    ASSERT_EQ(canvas.rects.size(), 2u);
    // A request without a rectangle records the last one again.
    for (const RECT& recorded : canvas.rects) {
        EXPECT_TRUE(recorded.left == 1 && recorded.top == 2 && recorded.right == 30 && recorded.bottom == 40);
    }
    caller.ExpectEveryOperationCalled();
}

TEST(FakeSlotsTest, FakeHandlerOperationsSitAtTheirSlots) {
    struct Event {
        const char* operation;
        int arguments;
        const char* recorded;
    };
    // The recorded text is the operation's name without its "On" or "OnEvent", then the arguments
    // in call order: OnEventA with 1, 2, 3 leaves "A 1 2 3". Distinct numbers make swapped
    // arguments visible, and the letter shows a call that reached another operation with the same
    // argument count.
    const Event events[] = {
        {"OnEventD", 2, "D 1 2"}, {"OnEventE", 2, "E 1 2"}, {"OnEventF", 2, "F 1 2"}, {"OnEventA", 3, "A 1 2 3"},
        {"OnTick", 1, "Tick 1"},  {"OnEventB", 2, "B 1 2"}, {"OnEventC", 1, "C 1"},   {"OnEventG", 2, "G 1 2"},
        {"OnEventH", 2, "H 1 2"}, {"OnEventI", 2, "I 1 2"}, {"OnEventJ", 1, "J 1"},
    };
    FakeHandler handler;
    // 9 is neither of the usual 0 and 1, so seeing it come back shows that the result is the
    // handler's own answer.
    handler.answer = 9;
    NamedSlotCaller caller(static_cast<IObjectHandler*>(&handler), "IObjectHandler");
    CallIdentitySlots(caller);
    for (const Event& event : events) {
        // Starts at 0 so that a row whose argument count matches none of the three calls below
        // fails the comparison with 9. The count selects the call because a raw slot call must
        // pass exactly the arguments the operation declares.
        VBOOL answer = 0;
        if (event.arguments == 1) answer = caller.Call<VBOOL>(event.operation, int32_t{1});
        if (event.arguments == 2) answer = caller.Call<VBOOL>(event.operation, int32_t{1}, int32_t{2});
        if (event.arguments == 3) answer = caller.Call<VBOOL>(event.operation, int32_t{1}, int32_t{2}, int32_t{3});
        EXPECT_EQ(answer, 9) << event.operation;
        EXPECT_EQ(handler.last, event.recorded) << event.operation;
    }
    caller.Call<void>("OnPathFinished");
    EXPECT_EQ(handler.last, "PathFinished");
    EXPECT_EQ(handler.pathFinished, 1);
    // The handler is a local variable that is read again after this call, so the fake's
    // DisposeObject may count the request but must not free the object.
    caller.Call<void>("DisposeObject");
    EXPECT_EQ(handler.disposals, 1);
    caller.ExpectEveryOperationCalled();
}

TEST(FakeSlotsTest, FakePathOperationsSitAtTheirSlots) {
    FakePath path(2500);
    // Pins a single progress. The default line would give 600, 1200 and 7500 at 500, so reading 7,
    // 8 and 9 there shows that the pinned place wins.
    path.SetPlace(500, 7, 8, 9);
    NamedSlotCaller caller(static_cast<IPathObject*>(&path), "IPathObject");
    CallIdentitySlots(caller);
    EXPECT_EQ(caller.Call<int32_t>("GetDuration"), 2500);
    POINT position = {};
    int32_t value = 0;
    caller.Call<void>("GetPositionAt", int32_t{500}, &position, &value, int32_t{0}, int32_t{0});
    EXPECT_TRUE(position.x == 7 && position.y == 8 && value == 9);
    // Elsewhere the default line: x = 100 + p, y = 200 + 2p, value = 7000 + p.
    caller.Call<void>("GetPositionAt", int32_t{10}, &position, &value, int32_t{0}, int32_t{1});
    EXPECT_TRUE(position.x == 110 && position.y == 220 && value == 7010);
    // The call at 10 passed 1 as its last argument where the call before it passed 0, and the fake
    // keeps note of that.
    EXPECT_FALSE(path.reservedArgumentsZero);
    // Start values, then the step per unit of progress. With steps of 0 the answer at 999 stays
    // 70, 80, 42, where the default line would give 1099, 2198 and 7999.
    path.SetLine({70, 80, 42}, {0, 0, 0});
    caller.Call<void>("GetPositionAt", int32_t{999}, &position, &value, int32_t{0}, int32_t{0});
    EXPECT_TRUE(position.x == 70 && position.y == 80 && value == 42);
    // Only the queries are logged, in call order; SetPlace and SetLine leave no entry.
    EXPECT_EQ(path.calls, (std::vector<std::string>{"GetDuration", "GetPositionAt(500)", "GetPositionAt(10)",
                                                    "GetPositionAt(999)"}));
    EXPECT_EQ(path.progresses, (std::vector<int32_t>{500, 10, 999}));
    caller.ExpectEveryOperationCalled();
}

TEST(FakeSlotsTest, MemoryConfigOperationsSitAtTheirSlots) {
    MemoryConfig store;
    store.File().Set("monitor", "title", "Harbour");
    store.File().Set("monitor", "layers", "3");
    store.File().Set("monitor", "bounds", "1,2,3,4");
    store.File().SetList("scenes", "Day", {"Track", "Signals"});
    // Puts "table" in a second file only, so that the LookupString call below has to search past
    // the first file to find it.
    store.AddFile().Set("monitor", "table", "quay.png");
    NamedSlotCaller caller(static_cast<IConfigStore*>(&store), "IConfigStore");
    CallIdentitySlots(caller);

    // File numbers start at 0, so 1 is the file added last.
    EXPECT_EQ(caller.Call<IConfigFile*>("GetFile", int32_t{1}), static_cast<IConfigFile*>(&store.File(1)));
    EXPECT_EQ(caller.Call<int32_t>("GetFileCount"), 2);
    char buffer[kBufferSize] = {};
    EXPECT_EQ(caller.Call<VBOOL>("GetString", "monitor", "title", buffer, kBufferSize), 1);
    EXPECT_STREQ(buffer, "Harbour");
    EXPECT_EQ(caller.Call<VBOOL>("LookupString", "monitor", "table", buffer, kBufferSize), 1);
    EXPECT_STREQ(buffer, "quay.png");
    EXPECT_EQ(caller.Call<int32_t>("GetInt", "monitor", "layers", int32_t{-1}), 3);
    // No file has this key, so the caller's default comes back; in the GetInt call above, the
    // stored 3 wins over the default of -1.
    EXPECT_EQ(caller.Call<int32_t>("LookupInt", "monitor", "missing", int32_t{-7}), -7);
    RECT rect = {};
    EXPECT_EQ(caller.Call<VBOOL>("GetRect", "monitor", "bounds", &rect), 1);
    // The first and last of the four numbers are enough to show that they fill the rectangle in
    // the order left, top, right, bottom.
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.bottom, 4);

    int32_t count = 0;
    int32_t itemSize = 0;
    // Without item buffers the call only measures: it gives the number of items and the size of
    // the longest with its terminator, here 8 for "Signals", so that a caller can allocate before
    // reading.
    EXPECT_EQ(caller.Call<VBOOL>("ReadList", static_cast<char**>(nullptr), "scenes", "Day", &count, &itemSize), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(itemSize, 8);
    caller.ExpectEveryOperationCalled();
}

TEST(FakeSlotsTest, MemoryConfigFileOperationsSitAtTheirSlots) {
    MemoryConfig store;
    store.File().Set("scenes", "Day", "Track");
    store.File().SetList("scenes", "Night", {"Signals"});
    NamedSlotCaller caller(static_cast<IConfigFile*>(&store.File()), "IConfigFile");
    CallIdentitySlots(caller);
    char key[kBufferSize] = {};
    // Keys are numbered from 0, whether they hold a string or a list: Day is 0 and Night is 1.
    EXPECT_EQ(
        caller.Call<VBOOL>("EnumKey", "scenes", int32_t{1}, key, kBufferSize, static_cast<void*>(nullptr), int32_t{0}),
        1);
    EXPECT_STREQ(key, "Night");
    char item[kBufferSize] = {};
    char* items[1] = {item};
    // With buffers given, both numbers are also input: room for one item of 32 bytes. After the
    // call, count holds the number of items read.
    int32_t count = 1;
    int32_t itemSize = kBufferSize;
    EXPECT_EQ(caller.Call<VBOOL>("ReadList", items, "scenes", "Night", &count, &itemSize), 1);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(item, "Signals");
    caller.ExpectEveryOperationCalled();
}

TEST(FakeSlotsTest, RecordingWriterOperationsSitAtTheirSlots) {
    RecordingWriter writer;
    NamedSlotCaller caller(static_cast<IConfigWriter*>(&writer), "IConfigWriter");
    CallIdentitySlots(caller);
    caller.Call<VBOOL>("ClearSection", "scenes");
    caller.Call<VBOOL>("WriteString", "monitor", "title", "Harbour");
    caller.Call<VBOOL>("WriteInt", "monitor", "layers", int32_t{4});
    caller.Call<VBOOL>("Flush");
    using Kind = RecordingWriter::Kind;
    const std::vector<RecordingWriter::Call>& calls = writer.Calls();
    // Stops the test here if a call is missing, since the lines below index up to calls[3].
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_TRUE(calls[0].kind == Kind::kClearSection && calls[0].section == "scenes");
    EXPECT_TRUE(calls[1].kind == Kind::kWriteString && calls[1].key == "title" && calls[1].value == "Harbour");
    // The integer is recorded as the text "4", yet it is counted below as four bytes, not as one
    // character.
    EXPECT_TRUE(calls[2].kind == Kind::kWriteInt && calls[2].key == "layers" && calls[2].value == "4");
    EXPECT_TRUE(calls[3].kind == Kind::kFlush);
    // scenes, monitor title Harbour, monitor layers and four bytes of the integer.
    EXPECT_EQ(writer.BytesWritten(), 6 + 19 + 17);
    caller.ExpectEveryOperationCalled();
}

TEST(FakeSlotsTest, ACountingWriterCountsTheSameBytesAndKeepsNoCalls) {
    RecordingWriter writer(RecordingWriter::Keep::kCountOnly);
    writer.ClearSection("scenes");
    writer.WriteString("monitor", "title", "Harbour");
    writer.WriteInt("monitor", "layers", 4);
    writer.Flush();
    EXPECT_TRUE(writer.Calls().empty());
    // The total is 42, as for the writer that keeps its calls: 6 for the section, 7 + 5 + 7 for
    // the string and 7 + 6 + 4 for the integer. Terminators are not counted and Flush adds
    // nothing.
    EXPECT_EQ(writer.BytesWritten(), 6 + 19 + 17);
}

// The point's table is a display object's: its position and type sit at the slots the monitor's
// table gives them, and every read of the position is recorded in order.
TEST(FakeSlotsTest, FakePointStandsWhereItIsPutAndRecordsEachRead) {
    // The using lines above leave FakePoint out, so the full name makes sure that this is the
    // hostkit one.
    hostkit::fakes::FakePoint point(41, 42);
    // The cast must come before the conversion to void*, which drops the type: a base class need
    // not lie at the address of the whole object.
    void* object = static_cast<IDisplayObject*>(&point);
    EXPECT_EQ(CallSlot<int32_t>(object, MonitorSlot::GetTypeId), VORN_TYPE_POINT);
    EXPECT_EQ(CallSlot<int32_t>(object, MonitorSlot::GetY), 42);
    EXPECT_EQ(CallSlot<int32_t>(object, MonitorSlot::GetX), 41);
    CallSlot<void>(object, MonitorSlot::SetPosition, int32_t{-3}, int32_t{7});
    EXPECT_EQ(point.GetX(), -3);
    EXPECT_EQ(point.GetY(), 7);
    // The first two reads are the raw calls, the last two the direct GetX and GetY in the checks
    // just above, so reordering those checks changes this list. GetTypeId and SetPosition are not
    // recorded as reads.
    EXPECT_EQ(point.reads, (std::vector<std::string>{"GetY", "GetX", "GetX", "GetY"}));
}

}  // namespace

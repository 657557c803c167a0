// Each fake of a host object, called by the raw slot that the slot table gives an operation's
// name, reaches that operation: the fakes derive from the interface headers, so a header whose
// slots moved sends these calls to the wrong operation (strict mocks then fail).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hostkit/fakes/fake_path.h"
#include "hostkit/validate/cases/config_mocks.h"
#include "tests/support/fake_point.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "tests/support/raw_slots.h"
#include "vorn/host_interfaces.h"

using hostkit::fakes::FakePath;
using ::testing::Return;
using ::testing::StrEq;
using ::testing::StrictMock;

namespace {

// Stands for the objects whose addresses pass through the calls; never called.
struct Marker {
    int unused = 0;
};

TEST(HostSlotsTest, OwnerOperationsSitAtTheirSlots) {
    // The strict mock turns a call that no expectation covers into a failure. It is declared
    // before `caller`, which is given its address, so it is also destroyed after it.
    StrictMock<MockObjectOwner> owner;
    NamedSlotCaller caller(static_cast<IObjectOwner*>(&owner), "IObjectOwner");
    CallIdentitySlots(caller);
    // Four separate objects have four different addresses, so a result or an argument that belongs
    // to one operation cannot pass for that of another.
    Marker store, path, object, entry;
    // Expectations have to stand before the calls they match. With no count given, each wants
    // exactly one call, and a missing one is reported when `owner` is destroyed at the end of the
    // test.
    EXPECT_CALL(owner, SetExtent(640, 480));
    // The cast pointer is only returned and compared, never followed, so a Marker can take the
    // place of a real store.
    EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(reinterpret_cast<IConfigStore*>(&store)));
    EXPECT_CALL(owner, FindPath(&entry)).WillOnce(Return(reinterpret_cast<IPathObject*>(&path)));
    EXPECT_CALL(owner, FindObject(VORN_TYPE_POINT, &entry))
        .WillOnce(Return(reinterpret_cast<IDisplayObject*>(&object)));
    // A call through a raw slot has no declaration at hand to convert its arguments, so their
    // width is spelled out here. 640 and 480 differ, so swapped arguments would not match either.
    caller.Call<void>("SetExtent", int32_t{640}, int32_t{480});
    EXPECT_EQ(caller.Call<IConfigStore*>("GetConfigStore"), reinterpret_cast<IConfigStore*>(&store));
    // `&entry` is a Marker pointer; the cast passes it as the plain `const void*` that the
    // operation takes.
    EXPECT_EQ(caller.Call<IPathObject*>("FindPath", static_cast<const void*>(&entry)),
              reinterpret_cast<IPathObject*>(&path));
    EXPECT_EQ(caller.Call<IDisplayObject*>("FindObject", VORN_TYPE_POINT, static_cast<const void*>(&entry)),
              reinterpret_cast<IDisplayObject*>(&object));
    caller.ExpectEveryOperationCalled();
}

TEST(HostSlotsTest, CanvasOperationsSitAtTheirSlots) {
    StrictMock<MockCanvas> canvas;
    NamedSlotCaller caller(static_cast<ICanvas*>(&canvas), "ICanvas");
    CallIdentitySlots(caller);
    // The expectation compares the pointer, not the four numbers, so what must arrive is the
    // address of this very object.
    const RECT rect = {1, 2, 3, 4};
    EXPECT_CALL(canvas, InvalidateRect(&rect));
    caller.Call<void>("InvalidateRect", &rect);
    caller.ExpectEveryOperationCalled();
}

TEST(HostSlotsTest, HandlerOperationsSitAtTheirSlots) {
    StrictMock<MockHandler> handler;
    NamedSlotCaller caller(static_cast<IObjectHandler*>(&handler), "IObjectHandler");
    CallIdentitySlots(caller);
    // Distinct arguments per operation: a call that lands on another operation cannot match.
    EXPECT_CALL(handler, OnEventD(3, 30)).WillOnce(Return(1));
    // All the VBOOL operations here answer 1, so the arguments tell them apart: a call meant for
    // OnEventD brings (3, 30), which fails the (4, 40) that OnEventE expects.
    EXPECT_CALL(handler, OnEventE(4, 40)).WillOnce(Return(1));
    EXPECT_CALL(handler, OnEventF(5, 50)).WillOnce(Return(1));
    EXPECT_CALL(handler, OnEventA(6, 60, 600)).WillOnce(Return(1));
    EXPECT_CALL(handler, OnTick(8)).WillOnce(Return(1));
    EXPECT_CALL(handler, OnEventB(9, 90)).WillOnce(Return(1));
    EXPECT_CALL(handler, OnEventC(10)).WillOnce(Return(1));
    EXPECT_CALL(handler, OnPathFinished());
    // The mocked operation has no action, so it only records the call. The handler lives on the
    // stack and is still there for the OnEventG to OnEventJ calls that follow.
    EXPECT_CALL(handler, DisposeObject());
    EXPECT_CALL(handler, OnEventG(13, 130)).WillOnce(Return(1));
    EXPECT_CALL(handler, OnEventH(14, 140)).WillOnce(Return(1));
    EXPECT_CALL(handler, OnEventI(15, 150)).WillOnce(Return(1));
    EXPECT_CALL(handler, OnEventJ(16)).WillOnce(Return(1));
    EXPECT_EQ(caller.Call<VBOOL>("OnEventD", int32_t{3}, int32_t{30}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("OnEventE", int32_t{4}, int32_t{40}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("OnEventF", int32_t{5}, int32_t{50}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("OnEventA", int32_t{6}, int32_t{60}, int32_t{600}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("OnTick", int32_t{8}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("OnEventB", int32_t{9}, int32_t{90}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("OnEventC", int32_t{10}), 1);
    caller.Call<void>("OnPathFinished");
    caller.Call<void>("DisposeObject");
    EXPECT_EQ(caller.Call<VBOOL>("OnEventG", int32_t{13}, int32_t{130}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("OnEventH", int32_t{14}, int32_t{140}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("OnEventI", int32_t{15}, int32_t{150}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("OnEventJ", int32_t{16}), 1);
    caller.ExpectEveryOperationCalled();
}

TEST(HostSlotsTest, ConfigStoreOperationsSitAtTheirSlots) {
    StrictMock<MockConfigStore> store;
    NamedSlotCaller caller(static_cast<IConfigStore*>(&store), "IConfigStore");
    CallIdentitySlots(caller);
    Marker file;
    char buffer[16] = {};
    // ReadList takes an array of string pointers; this one has a single element that points at
    // `buffer`. The mock has no action that fills it, so the array, the count and the item size
    // serve only as addresses to match.
    char* items[1] = {buffer};
    int32_t count = 1;
    int32_t itemSize = 16;
    RECT rect = {};
    EXPECT_CALL(store, GetFile(7)).WillOnce(Return(reinterpret_cast<IConfigFile*>(&file)));
    // StrEq compares the text; a bare literal would be compared by address. `buffer` is meant to
    // match by address, as the caller's own pointer must come through unchanged.
    EXPECT_CALL(store, GetString(StrEq("s"), StrEq("get"), buffer, 16)).WillOnce(Return(1));
    EXPECT_CALL(store, GetInt(StrEq("s"), StrEq("get"), 12)).WillOnce(Return(120));
    EXPECT_CALL(store, ReadList(items, StrEq("s"), StrEq("list"), &count, &itemSize)).WillOnce(Return(1));
    // LookupInt takes the same argument types as GetInt, so key, number and answer all differ:
    // "lookup" with 17 gives 170, while "get" with 12 gives 120.
    EXPECT_CALL(store, LookupInt(StrEq("s"), StrEq("lookup"), 17)).WillOnce(Return(170));
    // 18 is there to differ from the 16 given to GetString, which takes the same argument types.
    // It is only matched as a number, since nothing is written to `buffer` here.
    EXPECT_CALL(store, LookupString(StrEq("s"), StrEq("lookup"), buffer, 18)).WillOnce(Return(1));
    // Without arguments to match, the answer 22 is what identifies this operation to the check on
    // the result.
    EXPECT_CALL(store, GetFileCount()).WillOnce(Return(22));
    EXPECT_CALL(store, GetRect(StrEq("s"), StrEq("rect"), &rect)).WillOnce(Return(1));
    EXPECT_EQ(caller.Call<IConfigFile*>("GetFile", int32_t{7}), reinterpret_cast<IConfigFile*>(&file));
    EXPECT_EQ(caller.Call<VBOOL>("GetString", "s", "get", buffer, int32_t{16}), 1);
    EXPECT_EQ(caller.Call<int32_t>("GetInt", "s", "get", int32_t{12}), 120);
    EXPECT_EQ(caller.Call<VBOOL>("ReadList", items, "s", "list", &count, &itemSize), 1);
    EXPECT_EQ(caller.Call<int32_t>("LookupInt", "s", "lookup", int32_t{17}), 170);
    EXPECT_EQ(caller.Call<VBOOL>("LookupString", "s", "lookup", buffer, int32_t{18}), 1);
    EXPECT_EQ(caller.Call<int32_t>("GetFileCount"), 22);
    EXPECT_EQ(caller.Call<VBOOL>("GetRect", "s", "rect", &rect), 1);
    caller.ExpectEveryOperationCalled();
}

TEST(HostSlotsTest, ConfigFileOperationsSitAtTheirSlots) {
    StrictMock<MockConfigFile> file;
    NamedSlotCaller caller(static_cast<IConfigFile*>(&file), "IConfigFile");
    CallIdentitySlots(caller);
    char buffer[16] = {};
    char* items[1] = {buffer};
    int32_t count = 1;
    int32_t itemSize = 16;
    EXPECT_CALL(file, ReadList(items, StrEq("s"), StrEq("list"), &count, &itemSize)).WillOnce(Return(1));
    // The last two arguments are a null pointer and a zero, and both are matched as such, so they
    // have to arrive in their places behind the buffer and its size.
    EXPECT_CALL(file, EnumKey(StrEq("s"), 3, buffer, 16, nullptr, 0)).WillOnce(Return(1));
    EXPECT_EQ(caller.Call<VBOOL>("ReadList", items, "s", "list", &count, &itemSize), 1);
    // A bare nullptr has a type of its own, so the cast gives the raw call a real pointer
    // argument.
    EXPECT_EQ(
        caller.Call<VBOOL>("EnumKey", "s", int32_t{3}, buffer, int32_t{16}, static_cast<void*>(nullptr), int32_t{0}),
        1);
    caller.ExpectEveryOperationCalled();
}

TEST(HostSlotsTest, ConfigWriterOperationsSitAtTheirSlots) {
    StrictMock<MockConfigWriter> writer;
    NamedSlotCaller caller(static_cast<IConfigWriter*>(&writer), "IConfigWriter");
    CallIdentitySlots(caller);
    EXPECT_CALL(writer, WriteString(StrEq("s"), StrEq("text"), StrEq("value"))).WillOnce(Return(1));
    // The key "number" and the value 13 set this call apart from WriteString, which shares the
    // section "s" and also answers 1.
    EXPECT_CALL(writer, WriteInt(StrEq("s"), StrEq("number"), 13)).WillOnce(Return(1));
    EXPECT_CALL(writer, ClearSection(StrEq("s"))).WillOnce(Return(1));
    EXPECT_CALL(writer, Flush()).WillOnce(Return(1));
    EXPECT_EQ(caller.Call<VBOOL>("WriteString", "s", "text", "value"), 1);
    EXPECT_EQ(caller.Call<VBOOL>("WriteInt", "s", "number", int32_t{13}), 1);
    EXPECT_EQ(caller.Call<VBOOL>("ClearSection", "s"), 1);
    EXPECT_EQ(caller.Call<VBOOL>("Flush"), 1);
    caller.ExpectEveryOperationCalled();
}

TEST(HostSlotsTest, PathOperationsSitAtTheirSlots) {
    FakePath path(720);
    // FakePath is not a mock, so the proof lies in its answers and its call log. The place stored
    // for 250 comes back below as x 11, y 22 and value 33.
    path.SetPlace(250, 11, 22, 33);
    NamedSlotCaller caller(static_cast<IPathObject*>(&path), "IPathObject");
    CallIdentitySlots(caller);
    // Position and value start at zero, so the 11, 22 and 33 checked later can only come from the
    // call that fills them.
    POINT position = {};
    int32_t value = 0;
    EXPECT_EQ(caller.Call<int32_t>("GetDuration"), 720);
    caller.Call<void>("GetPositionAt", int32_t{250}, &position, &value, int32_t{0}, int32_t{0});
    EXPECT_EQ(position.x, 11);
    EXPECT_EQ(position.y, 22);
    EXPECT_EQ(value, 33);
    // The whole log is compared, so an extra, missing or reordered entry fails. It also shows that
    // the identity calls made earlier leave no entry.
    EXPECT_EQ(path.calls, (std::vector<std::string>{"GetDuration", "GetPositionAt(250)"}));
    caller.ExpectEveryOperationCalled();
}

// The host's point objects are display objects; the plug-in reads only their position.
TEST(HostSlotsTest, PointObjectPositionSitsAtItsSlots) {
    FakePoint point(41, 42);
    NamedSlotCaller caller(static_cast<IDisplayObject*>(&point), "IDisplayObject");
    // 41 and 42 differ, so a swap of the two slots shows in the results as well as in the order of
    // `reads`. Only these two operations are called, and the test makes no claim about the rest of
    // the interface.
    EXPECT_EQ(caller.Call<int32_t>("GetX"), 41);
    EXPECT_EQ(caller.Call<int32_t>("GetY"), 42);
    EXPECT_EQ(point.reads, (std::vector<std::string>{"GetX", "GetY"}));
}

}  // namespace

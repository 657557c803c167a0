// The in-memory fakes that most tests hand the plug-in (owner, configuration store and file,
// recording writer), called by the raw slot that the slot table gives each operation's name:
// each call must reach the named operation, seen by what the fake answers or records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/recording_writer.h"
#include "tests/support/fake_owner.h"
#include "tests/support/fake_paths.h"
#include "tests/support/raw_slots.h"

using hostkit::fakes::MemoryConfig;
using hostkit::fakes::RecordingWriter;

namespace {

// Each test fills a fake through its own setup methods, then calls the interface by operation name
// through a NamedSlotCaller, which goes by the slot table instead of letting the compiler pick the
// slot. Returned pointers, filled buffers or recorded calls show which operation ran. The order is
// the same throughout: setup, CallIdentitySlots, the named operations, and
// ExpectEveryOperationCalled last, because it judges the calls already made. The tests share only
// this buffer size, which has room for each string they read.
const int32_t kBufferSize = 32;

TEST(FakeSlotsTest, FakeOwnerOperationsSitAtTheirSlots) {
    MemoryConfig store;
    FakeOwner owner(&store);
    FakePath path;
    FakePoint point(1, 2);
    owner.AddPath("quay", &path);
    owner.AddObject(VORN_TYPE_POINT, "buoy", &point);
    // The cast yields the address of the IObjectOwner part, whose table the slots index; the
    // address of the whole FakeOwner may differ.
    NamedSlotCaller caller(static_cast<IObjectOwner*>(&owner), "IObjectOwner");
    CallIdentitySlots(caller);
    caller.Call<void>("SetExtent", int32_t{640}, int32_t{480});
    EXPECT_EQ(owner.extents, (std::vector<std::pair<int32_t, int32_t>>{{640, 480}}));
    EXPECT_EQ(caller.Call<IConfigStore*>("GetConfigStore"), static_cast<IConfigStore*>(&store));
    EXPECT_EQ(owner.storeRequests, 1);
    // The owner was given the address of path, so path must outlive this lookup, which has to hand
    // back that same address.
    EXPECT_EQ(caller.Call<IPathObject*>("FindPath", static_cast<const void*>("quay")),
              static_cast<IPathObject*>(&path));
    EXPECT_EQ(caller.Call<IDisplayObject*>("FindObject", VORN_TYPE_POINT, static_cast<const void*>("buoy")),
              static_cast<IDisplayObject*>(&point));
    caller.ExpectEveryOperationCalled();
}

TEST(FakeSlotsTest, MemoryConfigOperationsSitAtTheirSlots) {
    MemoryConfig store;
    store.File().Set("monitor", "title", "Harbour");
    store.File().Set("monitor", "layers", "3");
    store.File().Set("monitor", "bounds", "1,2,3,4");
    store.File().SetList("scenes", "Day", {"Track", "Signals"});
    // This file and the one File() returns make the GetFileCount of 2. Only this one sets the key
    // table, so LookupString has to find it outside the first file.
    store.AddFile().Set("monitor", "table", "quay.png");
    NamedSlotCaller caller(static_cast<IConfigStore*>(&store), "IConfigStore");
    CallIdentitySlots(caller);

    EXPECT_EQ(caller.Call<IConfigFile*>("GetFile", int32_t{1}), static_cast<IConfigFile*>(&store.File(1)));
    EXPECT_EQ(caller.Call<int32_t>("GetFileCount"), 2);
    char buffer[kBufferSize] = {};
    EXPECT_EQ(caller.Call<VBOOL>("GetString", "monitor", "title", buffer, kBufferSize), 1);
    EXPECT_STREQ(buffer, "Harbour");
    EXPECT_EQ(caller.Call<VBOOL>("LookupString", "monitor", "table", buffer, kBufferSize), 1);
    EXPECT_STREQ(buffer, "quay.png");
    EXPECT_EQ(caller.Call<int32_t>("GetInt", "monitor", "layers", int32_t{-1}), 3);
    // No file sets this key, so the default passed in must come back.
    EXPECT_EQ(caller.Call<int32_t>("LookupInt", "monitor", "missing", int32_t{-7}), -7);
    RECT rect = {};
    EXPECT_EQ(caller.Call<VBOOL>("GetRect", "monitor", "bounds", &rect), 1);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.bottom, 4);

    int32_t count = 0;
    int32_t itemSize = 0;
    // Without item buffers ReadList only measures: there are two items, and the longer, Signals,
    // needs 7 characters plus the terminator, hence 8.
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
    EXPECT_EQ(
        caller.Call<VBOOL>("EnumKey", "scenes", int32_t{1}, key, kBufferSize, static_cast<void*>(nullptr), int32_t{0}),
        1);
    EXPECT_STREQ(key, "Night");
    char item[kBufferSize] = {};
    char* items[1] = {item};
    // On the way in, these two describe the buffers: one item of 32 bytes. On return, count is the
    // number of items read.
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
    // A wrong count must stop the test here, because the indexing below would run past the end of
    // the vector.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_TRUE(calls[0].kind == Kind::kClearSection && calls[0].section == "scenes");
    EXPECT_TRUE(calls[1].kind == Kind::kWriteString && calls[1].key == "title" && calls[1].value == "Harbour");
    // The writer records the integer 4 as text, so value is compared with a string.
    EXPECT_TRUE(calls[2].kind == Kind::kWriteInt && calls[2].key == "layers" && calls[2].value == "4");
    EXPECT_TRUE(calls[3].kind == Kind::kFlush);
    caller.ExpectEveryOperationCalled();
}

}  // namespace

// Every entry point and every operation that takes a pointer, with null where the comment of the
// header allows it and with a foreign object: a host object of ours that the plug-in never made,
// or a monitor that another QueryVornInterface made. Where a header leaves null undefined (the
// owner, the writer, the region, every text, GetSupportedObjects' index, QueryVornInterface's out
// pointer, KillInterface of type 5 with something it did not make) there is no case.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "hostkit/fakes/fake_canvas.h"
#include "hostkit/fakes/fake_handler.h"
#include "hostkit/fakes/fake_path.h"
#include "hostkit/fakes/recording_writer.h"
#include "hostkit/slots/raw_call.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/cases/rule_support.h"

namespace {

using hostkit::slots::Kind;
using hostkit::slots::MonitorSlot;
using hostkit::slots::Operation;

// What a case reaches: the plug-in's exports, the fixture's monitor (a case that destroys it sets
// it to null) and owner, and host objects of ours.
struct RulePointers {
    const validate::PluginUnderTest& plugin;
    IMonitorObject*& monitor;
    hostkit::fakes::FakeOwner& owner;
    hostkit::fakes::FakeCanvas canvas;
    hostkit::fakes::FakeHandler handler;
    hostkit::fakes::FakePath path;
};

struct PointerCase {
    // The entry point or operation, then what it is given.
    const char* name;
    std::function<void(RulePointers& f)> run;
};

void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }

// A marker that an out pointer must still point at after a call that may not write it.
int gMarker = 0;

const PointerCase kPointerCases[] = {
    {"GetSupportedObjects_CountWithNullOutputs",
     [](RulePointers& f) {
         int32_t index = -1;
         EXPECT_EQ(f.plugin.getSupportedObjects(&index, nullptr, nullptr), 1);
         EXPECT_EQ(index, 1);
     }},
    {"GetSupportedObjects_FirstType",
     [](RulePointers& f) {
         int32_t index = 0, typeId = -7, value = -7;
         EXPECT_EQ(f.plugin.getSupportedObjects(&index, &typeId, &value), 1);
         EXPECT_EQ(typeId, VORN_TYPE_MONITOR);
         EXPECT_EQ(value, 1);
     }},
    {"GetSupportedObjects_OtherIndexes",
     [](RulePointers& f) {
         for (int32_t asked : {1, 2, -2, 1 << 30, static_cast<int32_t>(0x80000000u)}) {
             int32_t index = asked, typeId = -7, value = -7;
             EXPECT_EQ(f.plugin.getSupportedObjects(&index, &typeId, &value), 0) << "index " << asked;
         }
     }},
    {"QueryVornInterface_OtherTypesLeaveTheOutPointer",
     [](RulePointers& f) {
         for (int32_t type : {-1, 0, VORN_TYPE_IMAGE, VORN_TYPE_POINT, 1 << 30}) {
             void* object = &gMarker;
             EXPECT_EQ(f.plugin.queryVornInterface(type, &object), 0) << "type " << type;
             EXPECT_EQ(object, &gMarker) << "type " << type;
         }
     }},
    {"KillInterface_Null", [](RulePointers& f) { EXPECT_EQ(f.plugin.killInterface(VORN_TYPE_MONITOR, nullptr), 1); }},
    // Another type with a monitor of the plug-in's, and with objects it never made: false, and
    // the monitor lives on (the fixture kills it with type 5).
    {"KillInterface_OtherTypes",
     [](RulePointers& f) {
         for (int32_t type : {-1, 0, VORN_TYPE_IMAGE, VORN_TYPE_POINT, 1 << 30}) {
             EXPECT_EQ(f.plugin.killInterface(type, f.monitor), 0) << "type " << type << " with a monitor";
             EXPECT_EQ(f.plugin.killInterface(type, &f.canvas), 0) << "type " << type << " with a host canvas";
             EXPECT_EQ(f.plugin.killInterface(type, nullptr), 0) << "type " << type << " with null";
         }
         f.monitor->SetTitle("alive");
         EXPECT_STREQ(f.monitor->GetTitle(), "alive");
     }},
    {"QueryInterface_NullArguments",
     [](RulePointers& f) {
         EXPECT_EQ(hostkit::slots::Call<int32_t>(f.monitor, MonitorSlot::QueryInterface,
                                                 static_cast<const void*>(nullptr), static_cast<void**>(nullptr)),
                   VORN_E_NOTIMPL);
     }},
    // Another monitor's pointer as the interface id: still nothing, and the out pointer untouched.
    {"QueryInterface_ForeignIdentity",
     [](RulePointers& f) {
         IMonitorObject* other = cases::NewMonitor();
         ASSERT_NE(other, nullptr);
         void* object = &gMarker;
         EXPECT_EQ(hostkit::slots::Call<int32_t>(f.monitor, MonitorSlot::QueryInterface,
                                                 static_cast<const void*>(other), &object),
                   VORN_E_NOTIMPL);
         EXPECT_EQ(object, &gMarker);
         cases::KillMonitor(other);
     }},
    {"SetOwner_ForeignOwner",
     [](RulePointers& f) {
         hostkit::fakes::MemoryConfig other;
         other.File().Set(VORN_SECTION_MONITOR, VORN_KEY_TITLE, "Other store");
         hostkit::fakes::FakeOwner otherOwner(&other);
         f.monitor->SetOwner(&otherOwner);
         f.monitor->Load(0);
         EXPECT_STREQ(f.monitor->GetTitle(), "Other store");
         EXPECT_GT(otherOwner.storeRequests, 0);
         EXPECT_EQ(f.owner.storeRequests, 0) << "the owner replaced was asked";
         f.monitor->SetOwner(&f.owner);
     }},
    {"SetCanvas_ForeignThenNull",
     [](RulePointers& f) {
         f.monitor->SetCanvas(&f.canvas);
         f.monitor->SetSize(30, 40);
         EXPECT_EQ(f.canvas.redraws, 1) << "SetSize with a canvas";
         f.monitor->SetCanvas(nullptr);
         f.monitor->SetSize(50, 60);
         f.monitor->Invalidate();
         EXPECT_EQ(f.canvas.redraws, 1) << "redraws after SetCanvas(null)";
         EXPECT_EQ(f.monitor->GetWidth(), 50);
     }},
    {"SetHandler_ForeignThenNull",
     [](RulePointers& f) {
         f.handler.answer = 0;
         f.monitor->SetHandler(&f.handler);
         EXPECT_EQ(f.monitor->HandleEventC(7), 0);
         EXPECT_EQ(f.handler.last, "C 7");
         f.monitor->Dispose();
         EXPECT_EQ(f.handler.disposals, 1);
         f.monitor->SetHandler(nullptr);
         f.handler.last.clear();
         EXPECT_EQ(f.monitor->HandleEventC(8), 1) << "without a handler";
         EXPECT_EQ(f.handler.last, "") << "the handler replaced was called";
     }},
    // Without a handler, Dispose destroys the monitor itself: the fixture does not kill it again.
    {"Dispose_NullHandler",
     [](RulePointers& f) {
         f.monitor->SetHandler(nullptr);
         f.monitor->Dispose();
         f.monitor = nullptr;
     }},
    {"SetCurrentPath_ForeignThenNull",
     [](RulePointers& f) {
         hostkit::slots::Call<void>(f.monitor, MonitorSlot::SetCurrentPath, static_cast<IPathObject*>(&f.path));
         EXPECT_EQ(f.monitor->GetCurrentPath(), &f.path);
         EXPECT_EQ(f.monitor->HasPath(), 1);
         f.monitor->SetCurrentPath(nullptr);
         EXPECT_EQ(f.monitor->GetCurrentPath(), nullptr);
         EXPECT_EQ(f.monitor->HasPath(), 0);
         EXPECT_EQ(f.monitor->StartMotion(1), 0) << "StartMotion without a path";
         EXPECT_EQ(f.path.calls.size(), 0u) << "the path was asked after SetCurrentPath(null)";
     }},
    {"Save_ForeignWriter",
     [](RulePointers& f) {
         hostkit::fakes::RecordingWriter writer;
         f.monitor->SetTitle("Saved");
         EXPECT_EQ(f.monitor->Save(&writer), 1);
         ASSERT_FALSE(writer.Calls().empty());
         EXPECT_EQ(writer.Calls().back().kind, hostkit::fakes::RecordingWriter::Kind::kFlush);
         hostkit::fakes::MemoryConfigFile file;
         writer.ApplyTo(file);
         EXPECT_EQ(file.Get(VORN_SECTION_MONITOR, VORN_KEY_TITLE), "Saved");
     }},
    // A region of the caller's: one that the rectangle touches, one it does not; neither is kept.
    {"IntersectsRegion_ForeignRegions",
     [](RulePointers& f) {
         f.monitor->SetPosition(10, 20);
         f.monitor->SetSize(30, 40);
         HRGN touching = CreateRectRgn(35, 55, 100, 100);
         HRGN apart = CreateRectRgn(200, 200, 300, 300);
         EXPECT_EQ(f.monitor->IntersectsRegion(touching), 1);
         EXPECT_EQ(f.monitor->IntersectsRegion(apart), 0);
         EXPECT_NE(DeleteObject(touching), 0) << "the caller's region was not left to the caller";
         EXPECT_NE(DeleteObject(apart), 0) << "the caller's region was not left to the caller";
     }},
};

class RulePointerCases : public cases::MonitorCase, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(RulePointerCases, BehavesAsTheHeaderSays) {
    RulePointers subject{cases::Plugin(), monitor, owner, {}, {}, hostkit::fakes::FakePath()};
    GetParam().run(subject);
}

INSTANTIATE_TEST_SUITE_P(Cases, RulePointerCases, ::testing::ValuesIn(kPointerCases),
                         [](const ::testing::TestParamInfo<PointerCase>& info) {
                             return std::string(info.param.name);
                         });

// Every operation of the slot table with a pointer argument (other than a text) has a case,
// named after it.
TEST(RulePointerTable, CoversEveryPointerOperationOfTheSlotTable) {
    for (const Operation& op : hostkit::slots::Interface<MonitorSlot>::kOperations) {
        bool takesPointer = false;
        for (int i = 0; i < op.arguments.count; ++i)
            takesPointer = takesPointer || op.arguments.kinds[i] == Kind::kPointer;
        if (!takesPointer) continue;
        bool covered = false;
        for (const PointerCase& c : kPointerCases)
            covered = covered || std::string(c.name).rfind(std::string(op.name) + "_", 0) == 0;
        EXPECT_TRUE(covered) << op.name << " takes a pointer and has no case";
    }
}

}  // namespace

VORN_CASE_GROUP(kRulePointers, "rule-pointers", 2, "RulePointerCases:RulePointerTable");

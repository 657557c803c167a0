// What the display object does for the operations that the monitor replaces with its own (Save,
// GetChangeReport), and that its link lists are read from the section its own table's
// GetFullName names: a type replacing GetFullName is seen by LoadPathLinks. The monitor keeps the
// display object's GetFullName, so no host sees either through the plug-in; everything else of
// the display object is in the behaviour cases (hostkit/validate/cases/).
#include <gtest/gtest.h>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/recording_writer.h"
#include "tests/support/test_display_object.h"

using hostkit::fakes::FakeOwner;
using hostkit::fakes::MemoryConfig;
using hostkit::fakes::RecordingWriter;

namespace {

TEST(DisplayObjectDefaults, SaveWritesNothingAndAnswersTrue) {
    TestDisplayObject object;
    IDisplayObject& display = object;
    RecordingWriter writer;

    EXPECT_EQ(display.Save(&writer), 1);
    EXPECT_EQ(display.Save(nullptr), 1);

    EXPECT_TRUE(writer.Calls().empty());
}

TEST(DisplayObjectDefaults, GetChangeReportIsNull) {
    TestDisplayObject object;
    IDisplayObject& display = object;

    EXPECT_EQ(display.GetChangeReport(), nullptr);
}

// A display object type that names its links' section through its own GetFullName.
class RenamedDisplayObject : public TestDisplayObject {
public:
    const char* VORN_CALL GetFullName() override { return "renamed.section"; }
};

TEST(DisplayObjectDefaults, TheSectionIsAskedThroughTheObjectsOwnGetFullName) {
    MemoryConfig config;
    FakeOwner owner(&config);
    config.File().SetList("renamed.section", "_linktopath", {"a", "b"});
    RenamedDisplayObject renamed;
    renamed.SetOwner(&owner);
    IDisplayObject& host = renamed;

    host.LoadPathLinks();

    EXPECT_EQ(host.GetPathCount(), 2);
    // Both passes of the two-pass read asked the store.
    EXPECT_EQ(owner.storeRequests, 2);
}

}  // namespace

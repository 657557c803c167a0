/*
 * Checks that HostOwner answers lookups by name from the sections of an ini store: [path:NAME]
 * becomes a path object and [point:NAME] a display object. The fixture loads one file whose
 * sections are partly well formed and partly not, and the tests expect a null pointer for what
 * cannot be built. Repeated lookups must return the same object. HostPath is also tested alone,
 * for inputs the file does not produce.
 */
#include "hostkit/objects/host_owner.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/hostkit/temp_folder.h"

using hostkit::ini::IniStore;
using hostkit::objects::HostOwner;
using hostkit::objects::HostPath;

namespace {

// Still has no duration, Odd has three numbers and so no whole pairs, BadDuration has good points
// but a duration that is no number, and Half lacks its y.
const char kLinks[] =
    "[path:Entrance]\n"
    "duration = 2000\n"
    "points = 0,0,100,0,100,50\n"
    "[path:Still]\n"
    "points = 7,8\n"
    "[path:Odd]\n"
    "points = 1,2,3\n"
    "[path:BadDuration]\n"
    "points = 1,2\n"
    "duration = soon\n"
    "[point:Corner]\n"
    "x = 280\n"
    "y = -10\n"
    "[point:Half]\n"
    "x = 5\n";

class HostOwnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTextFile(folder.File("links.ini"), kLinks);
        std::string error;
        ASSERT_TRUE(store.AddFile(folder.File("links.ini"), &error)) << error;
    }

    // The owner is built from the store, so the store has to be declared before it.
    TempFolder folder;
    hostkit::ini::IniStore store;
    hostkit::objects::HostOwner owner{store};
};

// Starts from -99, -99, which no path here passes through, so a position that was not written
// shows.
POINT At(IPathObject* path, int32_t progress, int32_t* value) {
    POINT position = {-99, -99};
    path->GetPositionAt(progress, &position, value, 0, 0);
    return position;
}

TEST_F(HostOwnerTest, HandsOutItsStoreAndKeepsTheExtent) {
    IObjectOwner& o = owner;
    EXPECT_EQ(o.GetConfigStore(), static_cast<IConfigStore*>(&store));
    EXPECT_EQ(owner.ExtentWidth(), 0);
    o.SetExtent(320, 240);
    EXPECT_EQ(owner.ExtentWidth(), 320);
    EXPECT_EQ(owner.ExtentHeight(), 240);
}

TEST_F(HostOwnerTest, FindsAPathByTheNameInALinkEntry) {
    IObjectOwner& o = owner;
    IPathObject* path = o.FindPath("Entrance");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->GetDuration(), 2000);
    // A second lookup returns the same object, so pointers can be compared.
    EXPECT_EQ(o.FindPath("Entrance"), path);  // made once

    struct Case {
        int32_t progress;
        LONG x;
        LONG y;
        int32_t value;
    };
    // Two segments of equal time: 0-499 along the first, 500-999 along the second.
    const Case cases[] = {{0, 0, 0, 0},        {250, 50, 0, 250},   {500, 100, 0, 500},
                          {750, 100, 25, 750}, {999, 100, 49, 999}, {-1, 100, 50, 1000}};
    // Progress runs from 0 to 1000 whatever the duration. 750 is halfway along the second segment,
    // so y is 25; 999 gives 49.9, cut to 49. -1 asks for the end and reports 1000.
    for (const Case& c : cases) {
        int32_t value = -5;
        POINT position = At(path, c.progress, &value);
        EXPECT_EQ(position.x, c.x) << "progress " << c.progress;
        EXPECT_EQ(position.y, c.y) << "progress " << c.progress;
        EXPECT_EQ(value, c.value) << "progress " << c.progress;
    }
}

TEST_F(HostOwnerTest, APathOfOnePointStandsStillWithTheDefaultDuration) {
    IPathObject* path = static_cast<IObjectOwner&>(owner).FindPath("Still");
    ASSERT_NE(path, nullptr);
    // With no duration key the path gets 1000.
    EXPECT_EQ(path->GetDuration(), 1000);
    int32_t value = 0;
    POINT start = At(path, 0, &value);
    POINT end = At(path, -1, &value);
    EXPECT_EQ(start.x, 7);
    EXPECT_EQ(start.y, 8);
    EXPECT_EQ(end.x, 7);
    EXPECT_EQ(end.y, 8);
}

TEST_F(HostOwnerTest, FindsNoPathThatTheConfigurationDoesNotDescribe) {
    IObjectOwner& o = owner;
    // Corner exists, but as a point, so the kind of section counts as well as the name.
    for (const char* name : {"Nowhere", "Odd", "BadDuration", "Corner", ""})
        EXPECT_EQ(o.FindPath(name), nullptr) << name;
    EXPECT_EQ(o.FindPath(nullptr), nullptr);
}

TEST_F(HostOwnerTest, FindsPointObjectsOfType6) {
    IObjectOwner& o = owner;
    IDisplayObject* corner = o.FindObject(VORN_TYPE_POINT, "Corner");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->GetX(), 280);
    EXPECT_EQ(corner->GetY(), -10);
    EXPECT_EQ(corner->GetTypeId(), VORN_TYPE_POINT);
    EXPECT_STREQ(corner->GetName(), "Corner");
    EXPECT_STREQ(corner->GetFullName(), "point.Corner");
    EXPECT_EQ(o.FindObject(VORN_TYPE_POINT, "Corner"), corner);
    // The name alone is not enough; the type asked for must match too.
    EXPECT_EQ(o.FindObject(VORN_TYPE_IMAGE, "Corner"), nullptr);
    EXPECT_EQ(o.FindObject(VORN_TYPE_POINT, "Half"), nullptr);  // no y
    EXPECT_EQ(o.FindObject(VORN_TYPE_POINT, "Entrance"), nullptr);
    EXPECT_EQ(o.FindObject(VORN_TYPE_POINT, nullptr), nullptr);
}

TEST(HostPath, WithoutPointsGivesTheOriginAndWithoutAPositionOnlyTheValue) {
    hostkit::objects::HostPath empty({}, 100);
    int32_t value = 0;
    POINT position = {5, 5};
    empty.GetPositionAt(300, &position, &value, 0, 0);
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.y, 0);
    EXPECT_EQ(value, 300);
    hostkit::objects::HostPath line({POINT{0, 0}, POINT{10, 10}}, 100);
    // A null position is accepted and the value is still written.
    line.GetPositionAt(1000, nullptr, &value, 0, 0);
    EXPECT_EQ(value, 1000);  // beyond the end counts as the end
}

}  // namespace

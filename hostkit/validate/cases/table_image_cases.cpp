// The table image as a host sees it: ReloadGraphics sizes the monitor and then the owner from the
// image the controller makes of the table's name, the monitor's region comes from the image and
// is deleted when it is replaced or the monitor goes, and the bounds read from the store decide
// PointInBounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <utility>
#include <vector>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/config_mocks.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "hostkit/validate/cases/monitor_case.h"
#include "hostkit/validate/host_resources.h"

namespace {

using cases::MonitorCase;
using ::testing::_;
using ::testing::DoAll;
using ::testing::InSequence;
using ::testing::Return;
using ::testing::SetArgPointee;
using ::testing::StrEq;
using ::testing::StrictMock;

const RECT kNoRegion = {0, 0, 0, 0};

bool BoxIs(HRGN region, const RECT& expected) {
    RECT box = {};
    if (GetRgnBox(region, &box) == ERROR) return false;
    return box.left == expected.left && box.top == expected.top && box.right == expected.right &&
           box.bottom == expected.bottom;
}

// Regions alive in the process, counted by the native platform layer; Windows keeps no such
// count (GetGuiResources counts every GDI object, and Wine answers none), so there the handle
// checks stand alone.
int LiveRegions() {
#ifdef _WIN32
    return 0;
#else
    return validate::LiveGdiObjects();
#endif
}

// A deleted region's handle no longer answers (both platforms refuse a stale handle); natively
// the live count shows the deletion as well: `stillLive` regions made since `liveBefore` remain.
void ExpectDeleted(HRGN region, int liveBefore, int stillLive) {
    RECT box;
    EXPECT_EQ(GetRgnBox(region, &box), ERROR);
#ifdef _WIN32
    (void)liveBefore;
    (void)stillLive;
#else
    EXPECT_EQ(LiveRegions(), liveBefore + stillLive);
#endif
}

// What needs no table image defined: a new monitor and the bounds.
class TableImageBounds : public MonitorCase {};
// Reloads of table images that the probe defines.
class TableImage : public MonitorCase {};

TEST_F(TableImageBounds, NewObject) {
    EXPECT_NE(monitor->GetImageObject(), nullptr);
    EXPECT_EQ(monitor->GetRegion(), nullptr);
    EXPECT_EQ(monitor->PointInBounds(0, 0), 0);
    EXPECT_EQ(monitor->PointInBounds(0, -1), 0);
}

TEST(ReloadGraphicsSequence, SizesTheMonitorThenTheOwner) {
    hostkit::objects::ControllerProbe probe;
    probe.DefineImage("plant.bmp", 320, 200, kNoRegion);
    StrictMock<MockObjectOwner> owner;
    StrictMock<MockCanvas> canvas;
    const cases::OwnedMonitor owned(cases::NewMonitor());
    ASSERT_NE(owned, nullptr);
    IMonitorObject& monitor = *owned;
    monitor.SetPosition(5, 7);
    monitor.SetTable("plant.bmp");
    monitor.SetOwner(&owner);
    monitor.SetCanvas(&canvas);
    {
        InSequence sequence;
        EXPECT_CALL(canvas, InvalidateRect(RectIs(5, 7, 325, 207)));
        EXPECT_CALL(owner, SetExtent(320, 200));
    }
    EXPECT_EQ(monitor.ReloadGraphics(), 1);
    EXPECT_EQ(monitor.GetWidth(), 320);
    EXPECT_EQ(monitor.GetHeight(), 200);
    probe.ClearImages();
}

TEST_F(TableImage, WorksWithoutACanvas) {
    probe.DefineImage("plant.bmp", 64, 48, kNoRegion);
    monitor->SetTable("plant.bmp");
    EXPECT_EQ(monitor->ReloadGraphics(), 1);
    EXPECT_EQ(monitor->GetWidth(), 64);
    EXPECT_EQ(owner.extents, (std::vector<std::pair<int32_t, int32_t>>{{64, 48}}));
}

TEST_F(TableImage, AnEmptyTableNameIsStillLoaded) {
    probe.DefineImage("", 640, 480, kNoRegion);
    EXPECT_EQ(monitor->ReloadGraphics(), 1);
    EXPECT_EQ(monitor->GetWidth(), 640);
    EXPECT_EQ(monitor->GetHeight(), 480);
    EXPECT_EQ(owner.extents, (std::vector<std::pair<int32_t, int32_t>>{{640, 480}}));
}

TEST_F(TableImage, SetTableAloneDoesNotReload) {
    probe.DefineImage("plant.bmp", 64, 48, kNoRegion);
    monitor->SetTable("plant.bmp");
    EXPECT_EQ(monitor->GetWidth(), 0);
    EXPECT_TRUE(owner.extents.empty());
}

TEST_F(TableImage, TheRegionComesFromTheImage) {
    probe.DefineImage("plant.bmp", 100, 100, RECT{1, 2, 30, 40});
    monitor->SetTable("plant.bmp");
    monitor->ReloadGraphics();
    ASSERT_NE(monitor->GetRegion(), nullptr);
    EXPECT_TRUE(BoxIs(monitor->GetRegion(), RECT{1, 2, 30, 40}));
}

TEST_F(TableImage, AReloadReplacesTheRegion) {
    const int liveBefore = LiveRegions();
    probe.DefineImage("plant.bmp", 100, 100, RECT{0, 0, 10, 10});
    monitor->SetTable("plant.bmp");
    monitor->ReloadGraphics();
    HRGN first = monitor->GetRegion();
    ASSERT_NE(first, nullptr);

    probe.DefineImage("plant.bmp", 100, 100, RECT{5, 5, 50, 50});
    monitor->ReloadGraphics();
    HRGN second = monitor->GetRegion();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(BoxIs(second, RECT{5, 5, 50, 50}));
    if (first != second) ExpectDeleted(first, liveBefore, 1);

    cases::KillMonitor(monitor);
    monitor = nullptr;
    ExpectDeleted(second, liveBefore, 0);
}

TEST_F(TableImage, AReloadWithoutRegionReleasesTheHeldOne) {
    const int liveBefore = LiveRegions();
    probe.DefineImage("plant.bmp", 100, 100, RECT{0, 0, 10, 10});
    monitor->SetTable("plant.bmp");
    monitor->ReloadGraphics();
    HRGN first = monitor->GetRegion();
    ASSERT_NE(first, nullptr);

    probe.DefineImage("plant.bmp", 100, 100, kNoRegion);
    monitor->ReloadGraphics();
    EXPECT_EQ(monitor->GetRegion(), nullptr);
    ExpectDeleted(first, liveBefore, 0);
}

struct BoundsCase {
    int32_t x;
    int32_t y;
    int32_t inside;
};

TEST_F(TableImageBounds, PointsAgainstTheBoundsRead) {
    SetMonitorKey("view", "10,20,110,220");
    EXPECT_EQ(monitor->LoadBounds("view"), 1);
    const BoundsCase cases[] = {
        {10, 20, 1}, {109, 219, 1}, {60, 100, 1}, {110, 20, 0}, {10, 220, 0}, {9, 20, 0}, {10, 19, 0},
    };
    for (const BoundsCase& point : cases) {
        EXPECT_EQ(monitor->PointInBounds(point.x, point.y), point.inside) << point.x << ", " << point.y;
    }
}

TEST(LoadBounds, PassesTheStoresAnswerOn) {
    StrictMock<MockObjectOwner> owner;
    StrictMock<MockConfigStore> store;
    const cases::OwnedMonitor owned(cases::NewMonitor());
    ASSERT_NE(owned, nullptr);
    IMonitorObject& monitor = *owned;
    monitor.SetOwner(&owner);
    const RECT bounds = {0, 0, 4, 4};
    {
        InSequence sequence;
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetRect(StrEq("monitor"), StrEq("view"), _))
            .WillOnce(DoAll(SetArgPointee<2>(bounds), Return(VBOOL{7})));
        EXPECT_CALL(owner, GetConfigStore()).WillOnce(Return(&store));
        EXPECT_CALL(store, GetRect(StrEq("monitor"), StrEq("gone"), _)).WillOnce(Return(VBOOL{0}));
    }
    EXPECT_EQ(monitor.LoadBounds("view"), 7);
    EXPECT_EQ(monitor.PointInBounds(3, 3), 1);
    EXPECT_EQ(monitor.LoadBounds("gone"), 0);
    EXPECT_EQ(monitor.PointInBounds(3, 3), 1);
}

}  // namespace

VORN_CASE_GROUP(kTableImageBounds, "table-image-bounds", 2, "TableImageBounds:LoadBounds");
VORN_CASE_GROUP(kTableImageReload, "table-image-reload", 2, "TableImage:ReloadGraphicsSequence",
                validate::HostFolder::kCheckingController);

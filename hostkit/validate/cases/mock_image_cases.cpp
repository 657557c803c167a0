// ReloadGraphics against a mock image object: the checking controller, told to by the case
// (KestraneServeImages), hands the monitor the case's MockImageObject, so the calls the monitor
// makes on its table image, their arguments and their order are what is checked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hostkit/fakes/memory_config.h"
#include "hostkit/objects/controller_probe.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/case_env.h"
#include "hostkit/validate/cases/config_mocks.h"
#include "hostkit/validate/cases/host_mocks.h"

using hostkit::fakes::MemoryConfig;
using hostkit::objects::ControllerProbe;

namespace {

using ::testing::InSequence;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;
using ::testing::StrictMock;

// A monitor whose controller serves `image_`, with a canvas and an owner of its own.
class ReloadGraphics : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(probe_.ServeImages(true, &image_))
            << "the controller cannot serve a mock image: " << ControllerProbe::Path();
        monitor_ = cases::NewMonitor();
        probe_.ServeImages(false, nullptr);
        ASSERT_NE(monitor_, nullptr);
        ASSERT_EQ(monitor_->GetImageObject(), &image_);
        ON_CALL(owner_, GetConfigStore()).WillByDefault(Return(&config_));
        monitor_->SetOwner(&owner_);
        monitor_->SetCanvas(&canvas_);
    }

    void TearDown() override { cases::KillMonitor(monitor_); }

    // The calls of one reload whose CreateRegion does `region`, of width and height `width` x
    // `height` first and `extentWidth` x `extentHeight` when asked again.
    void ExpectReload(const char* table, ::testing::Action<HRGN(IObjectOwner*, const char*)> region, int32_t width,
                      int32_t height, int32_t extentWidth, int32_t extentHeight) {
        InSequence inOrder;
        EXPECT_CALL(image_, Load(&canvas_, &owner_, StrEq(table))).WillOnce(Return(1));
        EXPECT_CALL(image_, CreateRegion(&owner_, StrEq(table))).WillOnce(region);
        EXPECT_CALL(image_, GetWidth()).WillOnce(Return(width));
        EXPECT_CALL(image_, GetHeight()).WillOnce(Return(height));
        EXPECT_CALL(image_, GetWidth()).WillOnce(Return(extentWidth));
        EXPECT_CALL(image_, GetHeight()).WillOnce(Return(extentHeight));
        EXPECT_CALL(owner_, SetExtent(extentWidth, extentHeight));
    }

    // Holds the controller loaded, and with it what it was told to serve, for the monitor's life.
    ControllerProbe probe_;
    StrictMock<MockImageObject> image_;
    NiceMock<MockObjectOwner> owner_;
    NiceMock<MockCanvas> canvas_;
    MemoryConfig config_;
    IMonitorObject* monitor_ = nullptr;
};

// Load, then CreateRegion, with the monitor's canvas, owner and table name; the size is the
// image's first answers, the owner's extent its second ones.
TEST_F(ReloadGraphics, LoadsThenTakesTheRegionThenAsksTheSizeTwice) {
    HRGN region = CreateRectRgn(0, 0, 40, 30);
    monitor_->SetTable("plan.png");
    ExpectReload("plan.png", Return(region), 40, 30, 41, 31);

    EXPECT_EQ(monitor_->ReloadGraphics(), 1);

    EXPECT_EQ(monitor_->GetRegion(), region);
    EXPECT_EQ(monitor_->GetWidth(), 40);
    EXPECT_EQ(monitor_->GetHeight(), 30);
}

// An empty table name is passed on as it is, to both calls.
TEST_F(ReloadGraphics, AnEmptyTableNameStillLoadsAndAsksForTheRegion) {
    monitor_->SetTable("");
    ExpectReload("", Return(nullptr), 0, 0, 0, 0);

    EXPECT_EQ(monitor_->ReloadGraphics(), 1);

    EXPECT_EQ(monitor_->GetRegion(), nullptr);
}

// The region of the previous reload is already deleted when the image is asked for the next.
TEST_F(ReloadGraphics, DeletesTheOldRegionBeforeTakingTheNewOne) {
    HRGN first = CreateRectRgn(0, 0, 8, 8);
    monitor_->SetTable("a.bmp");
    ExpectReload("a.bmp", Return(first), 8, 8, 8, 8);
    ASSERT_EQ(monitor_->ReloadGraphics(), 1);
    ASSERT_EQ(monitor_->GetRegion(), first);
    ASSERT_TRUE(::testing::Mock::VerifyAndClearExpectations(&image_));
    ASSERT_TRUE(::testing::Mock::VerifyAndClearExpectations(&owner_));
    ON_CALL(owner_, GetConfigStore()).WillByDefault(Return(&config_));

    HRGN second = nullptr;
    bool firstWasLive = true;
    ExpectReload("a.bmp", Invoke([&](IObjectOwner*, const char*) {
                     RECT box;
                     firstWasLive = GetRgnBox(first, &box) != ERROR;
                     second = CreateRectRgn(0, 0, 4, 4);
                     return second;
                 }),
                 4, 4, 4, 4);
    EXPECT_EQ(monitor_->ReloadGraphics(), 1);

    EXPECT_FALSE(firstWasLive);
    EXPECT_EQ(monitor_->GetRegion(), second);
}

// Load reloads the table image it has just read, with the same arguments and in the same order.
TEST_F(ReloadGraphics, LoadReloadsTheConfiguredTable) {
    config_.File().Set("monitor", "table", "yard.png");
    EXPECT_CALL(owner_, SetExtent(800, 600));
    ExpectReload("yard.png", Return(nullptr), 12, 10, 12, 10);

    EXPECT_EQ(monitor_->Load(0), 1);

    EXPECT_EQ(monitor_->GetWidth(), 12);
    EXPECT_EQ(monitor_->GetHeight(), 10);
}

}  // namespace

VORN_CASE_GROUP(kReloadGraphics, "controller-mock-image", 3, "ReloadGraphics",
                validate::HostFolder::kCheckingController);

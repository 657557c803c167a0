// ReloadGraphics against a mock image object: the controller library beside this program hands
// the monitor the test's MockImageObject, so the calls the monitor makes on its table image, their
// arguments and their order are what is checked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "hostkit/fakes/memory_config.h"
#include "monitor/cmonitor_object.h"
#include "hostkit/validate/cases/config_mocks.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "text/text_utils.h"

using hostkit::fakes::MemoryConfig;

namespace {

using ::testing::InSequence;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;
using ::testing::StrictMock;

std::string ControllerPath() {
    char directory[kPathCapacity];
    GetModuleDirectory(nullptr, directory, sizeof directory);
    return std::string(directory) + "control\\Kestrane.dll";
}

// A monitor whose controller serves `image_`, with a canvas and an owner of its own.
class ReloadGraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller_ = LoadLibraryA(ControllerPath().c_str());
        ASSERT_NE(controller_, nullptr);
        auto useImage = reinterpret_cast<void (*)(IImageObject*)>(
            reinterpret_cast<void*>(GetProcAddress(controller_, "VariantUseImage")));
        ASSERT_NE(useImage, nullptr);
        useImage(&image_);
        monitor_ = new CMonitorObject();
        useImage(nullptr);
        ASSERT_EQ(monitor_->GetImageObject(), &image_);
        ON_CALL(owner_, GetConfigStore()).WillByDefault(Return(&config_));
        monitor_->SetOwner(&owner_);
        monitor_->SetCanvas(&canvas_);
    }

    void TearDown() override {
        delete monitor_;
        if (controller_ != nullptr) FreeLibrary(controller_);
    }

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

    HMODULE controller_ = nullptr;
    StrictMock<MockImageObject> image_;
    NiceMock<MockObjectOwner> owner_;
    NiceMock<MockCanvas> canvas_;
    MemoryConfig config_;
    CMonitorObject* monitor_ = nullptr;
};

// Load, then CreateRegion, with the monitor's canvas, owner and table name; the size is the
// image's first answers, the owner's extent its second ones.
TEST_F(ReloadGraphicsTest, LoadsThenTakesTheRegionThenAsksTheSizeTwice) {
    HRGN region = CreateRectRgn(0, 0, 40, 30);
    monitor_->SetTable("plan.png");
    ExpectReload("plan.png", Return(region), 40, 30, 41, 31);

    EXPECT_EQ(monitor_->ReloadGraphics(), 1);

    EXPECT_EQ(monitor_->GetRegion(), region);
    EXPECT_EQ(monitor_->GetWidth(), 40);
    EXPECT_EQ(monitor_->GetHeight(), 30);
}

// An empty table name is passed on as it is, to both calls.
TEST_F(ReloadGraphicsTest, AnEmptyTableNameStillLoadsAndAsksForTheRegion) {
    monitor_->SetTable("");
    ExpectReload("", Return(nullptr), 0, 0, 0, 0);

    EXPECT_EQ(monitor_->ReloadGraphics(), 1);

    EXPECT_EQ(monitor_->GetRegion(), nullptr);
}

// The region of the previous reload is already deleted when the image is asked for the next.
TEST_F(ReloadGraphicsTest, DeletesTheOldRegionBeforeTakingTheNewOne) {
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
TEST_F(ReloadGraphicsTest, LoadReloadsTheConfiguredTable) {
    config_.File().Set("monitor", "table", "yard.png");
    EXPECT_CALL(owner_, SetExtent(800, 600));
    ExpectReload("yard.png", Return(nullptr), 12, 10, 12, 10);

    EXPECT_EQ(monitor_->Load(0), 1);

    EXPECT_EQ(monitor_->GetWidth(), 12);
    EXPECT_EQ(monitor_->GetHeight(), 10);
}

}  // namespace

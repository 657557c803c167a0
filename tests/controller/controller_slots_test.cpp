// The reference controller's objects, called by the raw slot that the slot table gives each
// operation's name, as the plug-in calls them: the controller from GetObjectController, and
// the image object it makes.
#include <gtest/gtest.h>

#include "tests/support/plugin_library.h"
#include "tests/support/raw_slots.h"
#include "vorn/controller_interfaces.h"

namespace {

class ControllerSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fatal assertions stop the set-up at the first missing piece, and GoogleTest then
        // skips the test body but still runs TearDown.
        library_ = LoadLibraryA(ControllerProbe::Path().c_str());
        ASSERT_NE(library_, nullptr) << "no controller at " << ControllerProbe::Path();
        auto getController = reinterpret_cast<GetObjectControllerFn>(
            reinterpret_cast<void*>(GetProcAddress(library_, "GetObjectController")));
        ASSERT_NE(getController, nullptr);
        controller_ = getController();
        ASSERT_NE(controller_, nullptr);
        // The image exists only by definition, with no file behind it: 30 by 20 pixels with the
        // opaque part from (2, 3) up to but not including (12, 13). The test reads these same
        // numbers back.
        probe_.DefineImage("slots.png", 30, 20, RECT{2, 3, 12, 13});
    }
    // Definitions are cleared while the library is still loaded. The handle is tested because this
    // also runs after a failed SetUp.
    void TearDown() override {
        probe_.ClearImages();
        if (library_ != nullptr) FreeLibrary(library_);
    }

    HMODULE library_ = nullptr;
    IObjectController* controller_ = nullptr;
    ControllerProbe probe_;
};

TEST_F(ControllerSlotsTest, ControllerAndImageOperationsSitAtTheirSlots) {
    NamedSlotCaller controller(controller_, "IObjectController");
    CallIdentitySlots(controller);
    // The count is compared as a difference, so images alive before this test do not disturb it.
    const int32_t liveBefore = probe_.LiveImages();
    IImageObject* image = controller.Call<IImageObject*>("CreateObject", VORN_TYPE_IMAGE, int32_t{1});
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(probe_.LiveImages(), liveBefore + 1);

    NamedSlotCaller imageCaller(image, "IImageObject");
    CallIdentitySlots(imageCaller);
    // The null arguments are cast so that the templated Call sees pointers to the interfaces
    // instead of std::nullptr_t.
    EXPECT_EQ(imageCaller.Call<VBOOL>("Load", static_cast<ICanvas*>(nullptr), static_cast<IObjectOwner*>(nullptr),
                                      "slots.png"),
              1);
    EXPECT_EQ(imageCaller.Call<int32_t>("GetWidth"), 30);
    EXPECT_EQ(imageCaller.Call<int32_t>("GetHeight"), 20);
    HRGN region = imageCaller.Call<HRGN>("CreateRegion", static_cast<IObjectOwner*>(nullptr), "slots.png");
    ASSERT_NE(region, nullptr);
    RECT box = {};
    GetRgnBox(region, &box);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(box.right, 12);
    EXPECT_EQ(box.bottom, 13);
    DeleteObject(region);
    // Checked before DestroyObject, as the image must not be called afterwards.
    imageCaller.ExpectEveryOperationCalled();

    controller.Call<void>("DestroyObject", image, VORN_TYPE_IMAGE);
    IImageObject* destroyed = nullptr;
    int32_t destroyedType = 0;
    probe_.LastDestroyed(&destroyed, &destroyedType);
    // Only the addresses are compared; the destroyed object is not touched.
    EXPECT_EQ(destroyed, image);
    EXPECT_EQ(destroyedType, VORN_TYPE_IMAGE);
    EXPECT_EQ(probe_.LiveImages(), liveBefore);
    // This check comes last because DestroyObject is itself one of the controller's operations.
    controller.ExpectEveryOperationCalled();
}

}  // namespace

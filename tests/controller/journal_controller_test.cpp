// The checking controller (KestraneJournal.dll beside the test programs, as beside vornhost)
// exports what the shipped one does and, while its environment variable names a file, appends a
// line to it for each load and unload of the library and each CreateObject and DestroyObject, in
// the order they happen; without the variable it writes nothing. Told to, it serves image objects
// of the caller's in place of its own.
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdio.h>

#include <fstream>
#include <sstream>
#include <string>

#include "hostkit/validate/cases/config_mocks.h"
#include "tests/support/plugin_library.h"
#include "vorn/controller_interfaces.h"
#include "vorn/kestrane_journal.h"
#include "vorn/vocabulary.h"

namespace {

const int32_t kOtherType = 3;

std::string LibraryPath() { return ProgramDirectory() + KESTRANE_JOURNAL_LIBRARY; }

std::string JournalPath() {
    return ProgramDirectory() + "journal_controller_test-" + std::to_string(GetCurrentProcessId()) + ".txt";
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Hex(const void* object) {
    char text[2 * sizeof(uintptr_t) + 1];
    snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(object)));
    return text;
}

// Loads the library, makes an image object and asks for a foreign type, destroys the image and
// unloads the library; gives the image object's address.
std::string LiveOnce() {
    HMODULE library = LoadLibraryA(LibraryPath().c_str());
    EXPECT_NE(library, nullptr) << LibraryPath();
    if (library == nullptr) return "";
    auto get = reinterpret_cast<GetObjectControllerFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "GetObjectController")));
    EXPECT_NE(get, nullptr);
    IObjectController* controller = get != nullptr ? get() : nullptr;
    std::string address;
    if (controller != nullptr) {
        IImageObject* image = controller->CreateObject(VORN_TYPE_IMAGE, 1);
        EXPECT_NE(image, nullptr);
        EXPECT_EQ(controller->CreateObject(kOtherType, 1), nullptr);
        // The reference controller's image object: a name that is no image gives 0 x 0.
        if (image != nullptr) {
            image->Load(nullptr, nullptr, "no such image.png");
            EXPECT_EQ(image->GetWidth(), 0);
        }
        controller->DestroyObject(image, VORN_TYPE_IMAGE);
        address = Hex(image);
    }
    FreeLibrary(library);
    EXPECT_EQ(GetModuleHandleA(LibraryPath().c_str()), nullptr) << "the library stayed loaded";
    return address;
}

// The shipped controller's exports and the test build's hooks, which the behaviour cases use.
TEST(JournalControllerTest, ItExportsWhatTheShippedControllerExportsAndTheTestHooks) {
    HMODULE library = LoadLibraryA(LibraryPath().c_str());
    ASSERT_NE(library, nullptr) << LibraryPath();
    for (const char* name :
         {"GetObjectController", "KestraneSetImageFolder", "KestraneConfineImages", "KestraneLiveImageCount",
          "KestraneLastDestroyed", "KestraneDefineImage", "KestraneClearImages", "KestraneServeImages"}) {
        EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
    }
    FreeLibrary(library);
}

TEST(JournalControllerTest, TheJournalHoldsEachLoadObjectAndUnloadInOrder) {
    const std::string journal = JournalPath();
    remove(journal.c_str());
    ASSERT_TRUE(SetEnvironmentVariableA(KESTRANE_JOURNAL_VARIABLE, journal.c_str()));
    const std::string first = LiveOnce();
    const std::string second = LiveOnce();
    SetEnvironmentVariableA(KESTRANE_JOURNAL_VARIABLE, nullptr);
    std::string expected;
    for (const std::string& image : {first, second}) {
        expected += "load\ncreate 4 1 " + image + "\ncreate 3 1 0\ndestroy " + image + " 4\nunload\n";
    }
    EXPECT_EQ(Read(journal), expected);
    remove(journal.c_str());
}

// While serving, every image is the served object (null included) and destroying it leaves it
// alone (a StrictMock fails on any call); once serving ends, the controller makes its own again.
TEST(JournalControllerTest, ServedImagesAreAnsweredInItsPlaceAndNotDestroyed) {
    HMODULE library = LoadLibraryA(LibraryPath().c_str());
    ASSERT_NE(library, nullptr) << LibraryPath();
    auto get = reinterpret_cast<GetObjectControllerFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "GetObjectController")));
    auto serve = reinterpret_cast<KestraneServeImagesFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "KestraneServeImages")));
    auto live = reinterpret_cast<KestraneLiveImageCountFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "KestraneLiveImageCount")));
    ASSERT_NE(get, nullptr);
    ASSERT_NE(serve, nullptr);
    ASSERT_NE(live, nullptr);
    IObjectController* controller = get();
    const int32_t before = live();
    ::testing::StrictMock<MockImageObject> mock;

    serve(1, &mock);
    EXPECT_EQ(controller->CreateObject(VORN_TYPE_IMAGE, 1), &mock);
    EXPECT_EQ(controller->CreateObject(VORN_TYPE_IMAGE, 1), &mock);
    EXPECT_EQ(controller->CreateObject(kOtherType, 1), nullptr);
    serve(1, nullptr);
    EXPECT_EQ(controller->CreateObject(VORN_TYPE_IMAGE, 1), nullptr);
    serve(0, &mock);
    IImageObject* own = controller->CreateObject(VORN_TYPE_IMAGE, 1);
    EXPECT_NE(own, nullptr);
    EXPECT_NE(own, &mock);
    EXPECT_EQ(live(), before + 1);
    controller->DestroyObject(&mock, VORN_TYPE_IMAGE);
    controller->DestroyObject(&mock, VORN_TYPE_IMAGE);
    EXPECT_EQ(live(), before + 1) << "destroying a served object ended one of the controller's own";
    controller->DestroyObject(own, VORN_TYPE_IMAGE);
    EXPECT_EQ(live(), before);
    FreeLibrary(library);
}

TEST(JournalControllerTest, WithoutTheVariableNothingIsWritten) {
    const std::string journal = JournalPath();
    remove(journal.c_str());
    SetEnvironmentVariableA(KESTRANE_JOURNAL_VARIABLE, nullptr);
    LiveOnce();
    EXPECT_EQ(fopen(journal.c_str(), "rb"), nullptr) << "a journal was written: " << Read(journal);
}

}  // namespace

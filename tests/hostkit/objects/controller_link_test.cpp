// The host's link to the controller library: the image folder is set, and images are confined
// only through a controller that offers the export; one without it is an error naming it.
#include "hostkit/objects/controller_link.h"

#include <gtest/gtest.h>

#include <string>

#include "hostkit/objects/module_paths.h"

namespace {

TEST(ControllerLinkTest, TheReferenceControllerIsToldItsFolderAndToConfineImages) {
    hostkit::objects::ControllerLink link;
    std::string error;
    ASSERT_TRUE(link.SetImageFolder(hostkit::objects::ControllerPath(), hostkit::objects::ExecutableFolder(), &error))
        << error;
    EXPECT_TRUE(link.ConfineImages(&error)) << error;
}

TEST(ControllerLinkTest, AControllerWithoutTheConfiningExportIsNamedInTheError) {
    const std::string path = hostkit::objects::ExecutableFolder() + FOLDER_ONLY_CONTROLLER;
    hostkit::objects::ControllerLink link;
    std::string error;
    ASSERT_TRUE(link.SetImageFolder(path, hostkit::objects::ExecutableFolder(), &error)) << error;
    EXPECT_FALSE(link.ConfineImages(&error));
    EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
    EXPECT_NE(error.find("KestraneConfineImages"), std::string::npos) << error;
}

TEST(ControllerLinkTest, NothingLoadedIsNothingToConfine) {
    hostkit::objects::ControllerLink link;
    std::string error;
    EXPECT_FALSE(link.ConfineImages(&error));
    EXPECT_NE(error.find("KestraneConfineImages"), std::string::npos) << error;
}

}  // namespace

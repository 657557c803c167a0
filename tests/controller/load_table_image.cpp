// Loads one table image with the shipped controller beside this program (control/Kestrane.dll
// of the build's bin/shipped/), as the plug-in asks it, and prints what the image object gives:
// "W x H, region" or "W x H, no region". The hostile-input check runs it with names that the
// controller must refuse before any file call, and watches its file calls.
//
// Usage: load_table_image [--confine] NAME   (relative names resolve against the current folder)
#include <stdio.h>
#include <string.h>

#include <string>

#include "tests/support/plugin_library.h"
#include "vorn/controller_interfaces.h"
#include "vorn/kestrane.h"
#include "vorn/vocabulary.h"

namespace {

const int kExitFailure = 1;
const int kExitUsage = 2;
// The constant the plug-in passes with the image object's type.
const int32_t kImageParameter = 1;

}  // namespace

int main(int argc, char** argv) {
    const bool confine = argc == 3 && strcmp(argv[1], "--confine") == 0;
    if (argc != 2 && !confine) {
        fprintf(stderr, "usage: load_table_image [--confine] NAME\n");
        return kExitUsage;
    }
    const char* name = argv[argc - 1];
    const std::string path = ProgramDirectory() + "shipped\\control\\Kestrane.dll";
    HMODULE library = LoadLibraryA(path.c_str());
    if (library == nullptr) {
        fprintf(stderr, "load_table_image: cannot load %s\n", path.c_str());
        return kExitFailure;
    }
    auto getController = reinterpret_cast<GetObjectControllerFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "GetObjectController")));
    auto confineImages = reinterpret_cast<KestraneConfineImagesFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "KestraneConfineImages")));
    IObjectController* controller = getController != nullptr ? getController() : nullptr;
    IImageObject* image = controller != nullptr ? controller->CreateObject(VORN_TYPE_IMAGE, kImageParameter) : nullptr;
    if (image == nullptr || confineImages == nullptr) {
        fprintf(stderr, "load_table_image: %s made no image object or lacks KestraneConfineImages\n", path.c_str());
        FreeLibrary(library);
        return kExitFailure;
    }
    confineImages(confine ? 1 : 0);
    image->Load(nullptr, nullptr, name);
    HRGN region = image->CreateRegion(nullptr, name);
    printf("%d x %d, %s\n", image->GetWidth(), image->GetHeight(), region != nullptr ? "region" : "no region");
    if (region != nullptr) DeleteObject(region);
    controller->DestroyObject(image, VORN_TYPE_IMAGE);
    FreeLibrary(library);
    return 0;
}

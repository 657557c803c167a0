// The test build's extra exports (controller/kestrane_testing.h): the shipped library is built
// from the same sources without this file, so it exports none of them.
#include "controller/controller_state.h"
#include "controller/image_catalog.h"
#include "controller/kestrane_testing.h"

VORN_EXPORT int32_t KestraneLiveImageCount() { return LiveImageCount(); }

VORN_EXPORT void KestraneLastDestroyed(IImageObject** object, int32_t* typeId) { LastDestroyed(object, typeId); }

VORN_EXPORT void KestraneDefineImage(const char* name, int32_t width, int32_t height, const RECT* region) {
    ImageDefinition image = {width, height, {0, 0, 0, 0}};
    if (region != nullptr) image.region = *region;
    DefineImage(name, image);
}

VORN_EXPORT void KestraneClearImages() { ClearImages(); }

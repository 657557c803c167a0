// Stand-ins for the controller library, built into their own folders beside the test program
// that uses them: one whose controller makes no image object, one without the export, and one
// that hands the monitor whatever image object the test program gives it (a mock).
#include <stdint.h>

#include "vorn/controller_interfaces.h"

#if defined(VORN_VARIANT_NULL_IMAGE)

namespace {

int32_t gCreateCalls = 0;
int32_t gDestroyCalls = 0;

class NullImageController final : public IObjectController {
public:
    IImageObject* VORN_CALL CreateObject(int32_t, int32_t) override {
        ++gCreateCalls;
        return nullptr;
    }
    void VORN_CALL DestroyObject(IImageObject*, int32_t) override { ++gDestroyCalls; }
};

NullImageController gController;

}  // namespace

VORN_EXPORT IObjectController* GetObjectController() { return &gController; }
VORN_EXPORT int32_t VariantCreateCalls() { return gCreateCalls; }
VORN_EXPORT int32_t VariantDestroyCalls() { return gDestroyCalls; }

#elif defined(VORN_VARIANT_MOCK_IMAGE)

namespace {

IImageObject* gImage = nullptr;

// Hands out the test's image object, which the test owns: destroying it is the test's job.
class ForwardingController final : public IObjectController {
public:
    IImageObject* VORN_CALL CreateObject(int32_t typeId, int32_t) override {
        return typeId == VORN_TYPE_IMAGE ? gImage : nullptr;
    }
    void VORN_CALL DestroyObject(IImageObject*, int32_t) override {}
};

ForwardingController gController;

}  // namespace

VORN_EXPORT IObjectController* GetObjectController() { return &gController; }
// The image object that the next CreateObject of an image answers.
VORN_EXPORT void VariantUseImage(IImageObject* image) { gImage = image; }

#else

// A library that loads but offers no GetObjectController.
VORN_EXPORT int32_t NotAController() { return 0; }

#endif

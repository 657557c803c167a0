// Stand-ins for a broken controller library, built into their own folders beside copies of the
// variant test program: one whose controller makes no image object, one without the export.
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

#else

// A library that loads but offers no GetObjectController.
VORN_EXPORT int32_t NotAController() { return 0; }

#endif

// The reference controller: makes and ends image objects (type 4). Each build of the library
// exports it through GetObjectController in a file of its own (controller_export.cpp; the
// checking controller's journal_controller.cpp wraps it).
#include <new>

#include "controller/controller_state.h"
#include "controller/image_object.h"
#include "vorn/type_sizes.h"

namespace {

int32_t gLiveImages = 0;
IImageObject* gLastDestroyed = nullptr;
int32_t gLastDestroyedType = 0;

class CObjectController final : public IObjectController {
public:
    IImageObject* VORN_CALL CreateObject(int32_t typeId, int32_t param) override {
        (void)param;
        if (typeId != VORN_TYPE_IMAGE) return nullptr;
        CImageObject* image = new (std::nothrow) CImageObject();
        // Only a successful allocation is counted, so a null return leaves the live count as it
        // was.
        if (image != nullptr) ++gLiveImages;
        return image;
    }

    void VORN_CALL DestroyObject(IImageObject* object, int32_t typeId) override {
        // Recorded ahead of the check, so LastDestroyed also reports calls that delete nothing,
        // such as one with a null object. After a real deletion the kept pointer may only be
        // compared, not followed.
        gLastDestroyed = object;
        gLastDestroyedType = typeId;
        if (object == nullptr || typeId != VORN_TYPE_IMAGE) return;
        // Deleting through the final class runs its destructor, but it requires that the object
        // came from CreateObject.
        delete static_cast<CImageObject*>(object);
        --gLiveImages;
    }
};

CObjectController gController;

}  // namespace

IObjectController* ReferenceController() { return &gController; }

int32_t LiveImageCount() { return gLiveImages; }

void LastDestroyed(IImageObject** object, int32_t* typeId) {
    *object = gLastDestroyed;
    *typeId = gLastDestroyedType;
}

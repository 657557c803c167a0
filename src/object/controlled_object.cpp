/*
 * Obtains one image object from the controller library and hands it back on destruction, keeping
 * the library loaded for as long as the object exists.
 */
#include "object/controlled_object.h"

#include "host/controller_loader.h"

namespace {

// The controller's own argument for an image object.
const int32_t kImageObjectParam = 1;

}  // namespace

CControlledObject::CControlledObject() {
    library_ = nullptr;
    IObjectController* controller = LoadObjectController(&library_);
    object_ = controller ? controller->CreateObject(VORN_TYPE_IMAGE, kImageObjectParam) : nullptr;
    created_ = 1;
}

CControlledObject::~CControlledObject() {
    if (!created_) return;
    if (object_ != nullptr) {
        HMODULE second = nullptr;
        IObjectController* controller = LoadObjectController(&second);
        if (controller != nullptr) controller->DestroyObject(object_, VORN_TYPE_IMAGE);
        if (second != nullptr) FreeLibrary(second);
    }
    // Comes last, so the library is not unloaded before DestroyObject has returned.
    if (library_ != nullptr) FreeLibrary(library_);
}

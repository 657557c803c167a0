// CControlledObject: holds the object that the controller library made for the monitor (its
// table image, type 4) and one reference on that library, for the monitor's whole life.
#pragma once

#include "vorn/controller_interfaces.h"

class CControlledObject {
public:
    // Loads the controller and asks it for an image object. Without a controller library or
    // its export there is no image object, and nothing calls through a missing controller.
    CControlledObject();
    // Returns the image object through a second load of the controller, then releases that
    // load's reference and the one kept since construction.
    ~CControlledObject();
    CControlledObject(const CControlledObject&) = delete;
    CControlledObject& operator=(const CControlledObject&) = delete;

    IImageObject* Get() const { return object_; }

private:
    IImageObject* object_ = nullptr;
    VBOOL created_ = 0;
    HMODULE library_ = nullptr;
};

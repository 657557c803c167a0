// Interfaces of the controller library ("control\Kestrane.dll" beside the host executable),
// which makes the monitor's image object (type 4).
// The slot order of each interface is the ABI: append only, never reorder. Unnamed slots are
// placeholders (ReservedN, N the slot).
#pragma once

#include "vorn/host_interfaces.h"

struct IImageObject;

// The controller that the library's export GetObjectController returns; never released.
struct IObjectController : IVornIdentity {
    // Slots 0-2: IVornIdentity; the plug-in never calls them.
    // Slot 3: makes an object of `typeId` (4: an image object); `param` is the controller's own
    // (the monitor passes 1). Null when the type is not supported. Return it with DestroyObject.
    virtual IImageObject* VORN_CALL CreateObject(int32_t typeId, int32_t param) = 0;
    // Slot 4: ends an object that CreateObject made with the same `typeId`.
    virtual void VORN_CALL DestroyObject(IImageObject* object, int32_t typeId) = 0;
};

// The table image.
struct IImageObject : IVornIdentity {
    // Slots 0-2: IVornIdentity; the plug-in never calls them.
    // Slot 3: loads the image `name`; the canvas may be null. The result is the controller's.
    virtual VBOOL VORN_CALL Load(ICanvas* canvas, IObjectOwner* owner, const char* name) = 0;
    virtual void VORN_CALL Reserved4() {}
    virtual void VORN_CALL Reserved5() {}
    virtual void VORN_CALL Reserved6() {}
    virtual void VORN_CALL Reserved7() {}
    virtual void VORN_CALL Reserved8() {}
    virtual void VORN_CALL Reserved9() {}
    virtual void VORN_CALL Reserved10() {}
    virtual void VORN_CALL Reserved11() {}
    virtual void VORN_CALL Reserved12() {}
    virtual void VORN_CALL Reserved13() {}
    virtual void VORN_CALL Reserved14() {}
    virtual void VORN_CALL Reserved15() {}
    virtual void VORN_CALL Reserved16() {}
    virtual void VORN_CALL Reserved17() {}
    virtual void VORN_CALL Reserved18() {}
    virtual void VORN_CALL Reserved19() {}
    virtual void VORN_CALL Reserved20() {}
    virtual void VORN_CALL Reserved21() {}
    // Slot 22: the width of the image loaded last, 0 when none loaded.
    virtual int32_t VORN_CALL GetWidth() = 0;
    // Slot 23: the height of the image loaded last, 0 when none loaded.
    virtual int32_t VORN_CALL GetHeight() = 0;
    virtual void VORN_CALL Reserved24() {}
    virtual void VORN_CALL Reserved25() {}
    virtual void VORN_CALL Reserved26() {}
    // Slot 27: a new GDI region of the image's opaque area, or null; the caller owns and deletes it.
    virtual HRGN VORN_CALL CreateRegion(IObjectOwner* owner, const char* name) = 0;
};

// The controller library's one export, by plain name.
typedef IObjectController* (*GetObjectControllerFn)();

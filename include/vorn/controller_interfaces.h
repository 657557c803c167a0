/// @file
/// Interfaces of the controller library ("control\Kestrane.dll" beside the host executable),
/// which makes the monitor's image object (type 4).
/// The slot order of each interface is the ABI: append only, never reorder. Unnamed slots are
/// placeholders (ReservedN, N the slot).
#pragma once

#include "vorn/host_interfaces.h"

struct IImageObject;

/// The controller that the library's export GetObjectController returns; never released.
struct IObjectController : IVornIdentity {
    // Slots 0-2 come from IVornIdentity.
    /// Slot 3: makes an object of `typeId` (4: an image object); `param` is the controller's own
    /// (the monitor passes 1). Null when the type is not supported. Return it with DestroyObject.
    /// @param[in] typeId the type to make (4: an image object)
    /// @param[in] param the controller's own parameter (the monitor passes 1)
    virtual IImageObject* VORN_CALL CreateObject(int32_t typeId, int32_t param) = 0;
    /// Slot 4: ends an object that CreateObject made with the same `typeId`.
    /// @param[in] object an object that CreateObject made
    /// @param[in] typeId the type it was made with (4)
    virtual void VORN_CALL DestroyObject(IImageObject* /*in*/ object, int32_t typeId) = 0;
};

/// The table image.
struct IImageObject : IVornIdentity {
    // Slots 0-2 come from IVornIdentity.
    /// Slot 3: loads the image `name`; the canvas may be null. The result is the controller's.
    /// @param[in] canvas the host's canvas, may be null
    /// @param[in] owner the host's owner
    /// @param[in] name the image's name, relative names resolved by the controller
    virtual VBOOL VORN_CALL Load(ICanvas* /*in*/ canvas, IObjectOwner* /*in*/ owner, const char* /*in*/ name) = 0;
    virtual void VORN_CALL Reserved4() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved5() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved6() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved7() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved8() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved9() {}  /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved10() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved11() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved12() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved13() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved14() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved15() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved16() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved17() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved18() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved19() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved20() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved21() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 22: the width of the image loaded last, 0 when none loaded.
    virtual int32_t VORN_CALL GetWidth() = 0;
    /// Slot 23: the height of the image loaded last, 0 when none loaded.
    virtual int32_t VORN_CALL GetHeight() = 0;
    virtual void VORN_CALL Reserved24() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved25() {} /**< Placeholder: the plug-in never calls it. */
    virtual void VORN_CALL Reserved26() {} /**< Placeholder: the plug-in never calls it. */
    /// Slot 27: a new GDI region of the image's opaque area, or null; the caller owns and deletes it.
    /// @param[in] owner the host's owner
    /// @param[in] name the image's name, as given to Load
    virtual HRGN VORN_CALL CreateRegion(IObjectOwner* /*in*/ owner, const char* /*in*/ name) = 0;
};

/// The controller library's one export, by plain name.
typedef IObjectController* (*GetObjectControllerFn)();

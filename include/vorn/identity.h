/// @file
/// IVornIdentity: slots 0-2 of every host and controller interface, the COM-style identity
/// operations. Nothing in this contract is reference counted and no interface can be obtained
/// from another, so the defaults below are complete: an implementation may leave them as they are.
/// The slot order is the ABI: never reorder.
#pragma once

#include "vorn/abi.h"

/// The identity operations at slots 0-2 of every host and controller interface.
struct IVornIdentity {
    /// Slot 0: always VORN_E_NOTIMPL; no interface can be obtained.
    /// @param[in] iid the interface id asked for; ignored
    /// @param[out] object never written
    virtual int32_t VORN_CALL QueryInterface(const void* /*in*/ iid, void** /*out*/ object) {
        (void)iid;
        (void)object;
        return VORN_E_NOTIMPL;
    }
    /// Slot 1: returns 0; no reference count is kept.
    virtual int32_t VORN_CALL AddRef() { return 0; }
    /// Slot 2: returns 0; never destroys the object.
    virtual int32_t VORN_CALL Release() { return 0; }
};

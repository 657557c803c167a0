// A plain display object for tests: CDisplayObject with the slots that every object type
// supplies for itself (0, 1, 2, 6, 15 and 66) given the simplest meaning, so that the display
// object's own behaviour, its defaults included, can be seen without the monitor.
#pragma once

#include "object/cdisplay_object.h"

class TestDisplayObject : public CDisplayObject {
public:
    TestDisplayObject();
    ~TestDisplayObject() override;

    // Slot 0: always VORN_E_NOTIMPL; the out pointer is not written.
    int32_t VORN_CALL QueryInterface(const void* iid, void** object) override;
    // Slots 1 and 2: 0, no reference count.
    int32_t VORN_CALL AddRef() override;
    int32_t VORN_CALL Release() override;
    // Slot 6: nothing to load; true.
    VBOOL VORN_CALL Load(int32_t unused) override;
    // Slot 15: no graphics; true.
    VBOOL VORN_CALL ReloadGraphics() override;
    // Slot 66: does nothing.
    void VORN_CALL Reserved(int32_t value) override;

    // How many test display objects exist in the process: shows that Dispose destroyed one.
    static int LiveCount();
};

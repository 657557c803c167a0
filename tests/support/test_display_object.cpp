/*
 * Answers the slots with fixed values and counts constructions against destructions, so a test can
 * read from LiveCount whether an object is gone.
 */
#include "tests/support/test_display_object.h"

namespace {

// Plain int without locking: create and destroy these objects on one thread at a time.
int liveObjects = 0;

}  // namespace

TestDisplayObject::TestDisplayObject() { ++liveObjects; }
TestDisplayObject::~TestDisplayObject() { --liveObjects; }

int32_t VORN_CALL TestDisplayObject::QueryInterface(const void* iid, void** object) {
    (void)iid;
    (void)object;
    return VORN_E_NOTIMPL;
}
int32_t VORN_CALL TestDisplayObject::AddRef() { return 0; }
int32_t VORN_CALL TestDisplayObject::Release() { return 0; }

VBOOL VORN_CALL TestDisplayObject::Load(int32_t unused) {
    (void)unused;
    return 1;
}

VBOOL VORN_CALL TestDisplayObject::ReloadGraphics() { return 1; }
void VORN_CALL TestDisplayObject::Reserved(int32_t value) { (void)value; }

int TestDisplayObject::LiveCount() { return liveObjects; }

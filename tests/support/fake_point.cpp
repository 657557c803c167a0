/*
 * Each getter logs its name, then returns the position TestDisplayObject holds.
 */
#include "tests/support/fake_point.h"

int32_t VORN_CALL FakePoint::GetX() {
    reads.push_back("GetX");
    return TestDisplayObject::GetX();
}

int32_t VORN_CALL FakePoint::GetY() {
    reads.push_back("GetY");
    return TestDisplayObject::GetY();
}

/*
 * Holds a movable position; SetPosition adds nothing to `reads`, so that list shows just the GetX
 * and GetY calls.
 */
#include "hostkit/fakes/fake_point.h"

namespace hostkit::fakes {

void VORN_CALL FakePoint::SetPosition(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
}

int32_t VORN_CALL FakePoint::GetTypeId() { return VORN_TYPE_POINT; }

int32_t VORN_CALL FakePoint::GetX() {
    reads.push_back("GetX");
    return x_;
}

int32_t VORN_CALL FakePoint::GetY() {
    reads.push_back("GetY");
    return y_;
}

}  // namespace hostkit::fakes

/*
 * Holds a name and a position and answers the identity and coordinate queries from them; only the
 * position can change after construction.
 */
#include "hostkit/objects/host_point.h"

namespace hostkit::objects {

namespace {

const char kPointTypeName[] = "point";

}  // namespace

// The full name is built once, "point.door" for "door", so GetFullName can return a pointer that
// lasts as long as the object.
HostPoint::HostPoint(const std::string& name, int32_t x, int32_t y)
    : name_(name), fullName_(std::string(kPointTypeName) + "." + name), x_(x), y_(y) {}

void VORN_CALL HostPoint::SetPosition(int32_t x, int32_t y) {
    x_ = x;
    y_ = y;
}
const char* VORN_CALL HostPoint::GetFullName() { return fullName_.c_str(); }
const char* VORN_CALL HostPoint::GetName() { return name_.c_str(); }
const char* VORN_CALL HostPoint::GetTypeName() { return kPointTypeName; }
int32_t VORN_CALL HostPoint::GetTypeId() { return VORN_TYPE_POINT; }
int32_t VORN_CALL HostPoint::GetX() { return x_; }
int32_t VORN_CALL HostPoint::GetY() { return y_; }

}  // namespace hostkit::objects

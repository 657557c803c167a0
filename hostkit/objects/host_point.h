// A point object of the reference host (type 6): a display object that only stands somewhere.
// The plug-in reads its position (GetX, GetY); every other operation is the neutral answer of
// NullDisplayObject. A point belongs to its owner, which ends it; Dispose asks for nothing more.
//
// In the configuration, point "Name" is the section [point:Name] with the integers x and y.
#pragma once

#include <stdint.h>

#include <string>

#include "hostkit/objects/null_display_object.h"

namespace hostkit::objects {

class HostPoint final : public NullDisplayObject {
public:
    HostPoint(const std::string& name, int32_t x, int32_t y);

    void VORN_CALL SetPosition(int32_t x, int32_t y) override;
    const char* VORN_CALL GetFullName() override;
    const char* VORN_CALL GetName() override;
    const char* VORN_CALL GetTypeName() override;
    int32_t VORN_CALL GetTypeId() override;
    int32_t VORN_CALL GetX() override;
    int32_t VORN_CALL GetY() override;

private:
    std::string name_;
    std::string fullName_;
    int32_t x_;
    int32_t y_;
};

}  // namespace hostkit::objects

// A host point that keeps everything in memory: a display object of type 6 standing at a
// position, which records the order in which its position is read. Every other operation is the
// neutral answer of NullDisplayObject. The behaviour cases hand it to the plug-in as the point
// a link names.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "hostkit/objects/null_display_object.h"

namespace hostkit::fakes {

class FakePoint final : public hostkit::objects::NullDisplayObject {
public:
    FakePoint(int32_t x, int32_t y) : x_(x), y_(y) {}

    void VORN_CALL SetPosition(int32_t x, int32_t y) override;
    int32_t VORN_CALL GetTypeId() override;
    // Each read is recorded in `reads`.
    int32_t VORN_CALL GetX() override;
    int32_t VORN_CALL GetY() override;

    // Every read of the position, in order: "GetX" or "GetY".
    std::vector<std::string> reads;

private:
    int32_t x_;
    int32_t y_;
};

}  // namespace hostkit::fakes

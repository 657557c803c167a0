// A host point object for tests: a display object standing at a position, which records the
// order in which its position is read.
#pragma once

#include <string>
#include <vector>

#include "tests/support/test_display_object.h"

class FakePoint : public TestDisplayObject {
public:
    FakePoint(int32_t x, int32_t y) { SetPosition(x, y); }

    int32_t VORN_CALL GetX() override;
    int32_t VORN_CALL GetY() override;

    // Every read of the position, in order: "GetX" or "GetY".
    std::vector<std::string> reads;
};

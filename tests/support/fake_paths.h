// Host paths and point objects for tests.
//
// FakePath has a duration and a table of places (position and value) by progress; a progress
// without an entry in the table gets FakePath::DefaultPlace, so every progress lands somewhere
// of its own. It records every call made on it, in order.
//
// FakePoint is a display object standing at a position; it records the order in which its
// position is read.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/test_display_object.h"
#include "vorn/host_interfaces.h"

struct PathPlace {
    int32_t x;
    int32_t y;
    int32_t value;
};

class FakePath : public IPathObject {
public:
    explicit FakePath(int32_t duration = 0) : duration_(duration) {}

    // Later GetDuration calls answer the new duration.
    void SetDuration(int32_t duration) { duration_ = duration; }
    void SetPlace(int32_t progress, int32_t x, int32_t y, int32_t value) { places_[progress] = {x, y, value}; }
    // What GetPositionAt reports for `progress`.
    PathPlace PlaceAt(int32_t progress) const;
    // The place of a progress that has no entry: x = 100 + progress, y = 200 + 2 * progress,
    // value = 7000 + progress.
    static PathPlace DefaultPlace(int32_t progress);
    void ClearCalls();

    int32_t VORN_CALL GetDuration() override;
    void VORN_CALL GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t reserved1,
                                 int32_t reserved2) override;

    // Every call, in order: "GetDuration" or "GetPositionAt(<progress>)".
    std::vector<std::string> calls;
    // The progress of every GetPositionAt, in order.
    std::vector<int32_t> progresses;
    // Whether every GetPositionAt so far had 0 for both of its last two arguments.
    bool reservedArgumentsZero = true;

private:
    int32_t duration_;
    std::map<int32_t, PathPlace> places_;
};

class FakePoint : public TestDisplayObject {
public:
    FakePoint(int32_t x, int32_t y) { SetPosition(x, y); }

    int32_t VORN_CALL GetX() override;
    int32_t VORN_CALL GetY() override;

    // Every read of the position, in order: "GetX" or "GetY".
    std::vector<std::string> reads;
};

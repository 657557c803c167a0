// A host path that keeps everything in memory: a duration, and a place (position and value) for
// every progress. A progress may have a place of its own (SetPlace); every other one lies on the
// path's line, start + progress * step, by default x = 100 + progress, y = 200 + 2 * progress,
// value = 7000 + progress, so that each progress lands somewhere of its own. Every call is
// recorded in order. The tests, the validator's strict path and the fuzzers use it.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "vorn/host_interfaces.h"

namespace hostkit::fakes {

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
    // The line of the progresses without a place of their own: start + progress * step. A step
    // of zeros makes a path that stands still at `start`.
    void SetLine(PathPlace start, PathPlace step) {
        start_ = start;
        step_ = step;
    }
    // What GetPositionAt reports for `progress`.
    PathPlace PlaceAt(int32_t progress) const;
    void ClearCalls();

    int32_t VORN_CALL GetDuration() override;
    void VORN_CALL GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t reserved1,
                                 int32_t reserved2) override;

    // Every call, in order: "GetDuration" or "GetPositionAt(<progress>)", while `recordCalls`.
    std::vector<std::string> calls;
    // False keeps the path from making a text for each call, for a caller that measures the heap
    // to the byte (the progresses are still recorded).
    bool recordCalls = true;
    // The progress of every GetPositionAt, in order.
    std::vector<int32_t> progresses;
    // Whether every GetPositionAt so far had 0 for both of its last two arguments.
    bool reservedArgumentsZero = true;

private:
    int32_t duration_;
    std::map<int32_t, PathPlace> places_;
    PathPlace start_ = {100, 200, 7000};
    PathPlace step_ = {1, 2, 1};
};

}  // namespace hostkit::fakes

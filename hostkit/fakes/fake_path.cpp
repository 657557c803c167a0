/*
 * Computes where the path stands at a given progress and records what was asked. GetPositionAt
 * answers through PlaceAt, so both give the same place.
 */
#include "hostkit/fakes/fake_path.h"

namespace hostkit::fakes {

PathPlace FakePath::PlaceAt(int32_t progress) const {
    auto found = places_.find(progress);
    if (found != places_.end()) return found->second;
    // The products and sums must fit in int32_t. On the default line, progress 10 gives x 110, y
    // 220 and value 7010.
    return {start_.x + step_.x * progress, start_.y + step_.y * progress, start_.value + step_.value * progress};
}

void FakePath::ClearCalls() {
    calls.clear();
    progresses.clear();
    reservedArgumentsZero = true;
}

int32_t VORN_CALL FakePath::GetDuration() {
    if (recordCalls) calls.push_back("GetDuration");
    return duration_;
}

void VORN_CALL FakePath::GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t reserved1,
                                       int32_t reserved2) {
    if (recordCalls) calls.push_back("GetPositionAt(" + std::to_string(progress) + ")");
    progresses.push_back(progress);
    // Stays false until ClearCalls, whatever later calls pass.
    if (reserved1 != 0 || reserved2 != 0) reservedArgumentsZero = false;
    const PathPlace place = PlaceAt(progress);
    position->x = place.x;
    position->y = place.y;
    *value = place.value;
}

}  // namespace hostkit::fakes

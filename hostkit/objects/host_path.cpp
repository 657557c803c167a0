/*
 * Maps a progress value to a position on a polyline by choosing a segment and interpolating within
 * it with integer arithmetic. Segments take equal time whatever their length.
 */
#include "hostkit/objects/host_path.h"

#include <utility>

namespace hostkit::objects {

namespace {

const int32_t kProgressScale = 1000;

// The 64-bit difference keeps far-apart coordinates from overflowing. Division drops the fraction
// toward `from`: from 10 to 0 at step 333 of 1000 gives 7.
int32_t Between(int32_t from, int32_t to, int64_t step, int64_t steps) {
    return static_cast<int32_t>(from + (static_cast<int64_t>(to) - from) * step / steps);
}

}  // namespace

HostPath::HostPath(std::vector<POINT> points, int32_t duration) : points_(std::move(points)), duration_(duration) {}

int32_t VORN_CALL HostPath::GetDuration() { return duration_; }

void VORN_CALL HostPath::GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t reserved1,
                                       int32_t reserved2) {
    (void)reserved1;
    (void)reserved2;
    const bool atEnd = progress < 0 || progress >= kProgressScale;
    if (value != nullptr) *value = atEnd ? kProgressScale : progress;
    // The value is already written, so a caller may ask for it alone.
    if (position == nullptr) return;
    if (points_.empty()) {
        *position = POINT{0, 0};
        return;
    }
    const int64_t segments = static_cast<int64_t>(points_.size()) - 1;
    if (atEnd || segments == 0) {
        *position = atEnd ? points_.back() : points_.front();
        return;
    }
    // Position along the whole line in thousandths of a segment: segment index and the rest.
    const int64_t along = segments * progress;
    // With four points and progress 500, along is 1500: segment 1, rest 500, halfway between the
    // second and third points. Progress is at most 999 here, so segment + 1 stays in range.
    const size_t segment = static_cast<size_t>(along / kProgressScale);
    const int64_t rest = along % kProgressScale;
    const POINT& from = points_[segment];
    const POINT& to = points_[segment + 1];
    *position = POINT{Between(from.x, to.x, rest, kProgressScale), Between(from.y, to.y, rest, kProgressScale)};
}

}  // namespace hostkit::objects

// A path of the reference host: a polyline walked at an even pace over its duration.
//
// In the configuration, path "Name" is the section [path:Name]:
//   points   = x1,y1,x2,y2,...   at least one point (required)
//   duration = 2000              in the tick's time unit (default 1000)
#pragma once

#include <stdint.h>

#include <vector>

#include "vorn/host_interfaces.h"

namespace hostkit::objects {

class HostPath final : public IPathObject {
public:
    HostPath(std::vector<POINT> points, int32_t duration);

    const std::vector<POINT>& Points() const { return points_; }

    int32_t VORN_CALL GetDuration() override;
    // Progress 0-999 is that many thousandths of the way along the line, each segment taking the
    // same time; -1 (or any other value outside 0-999) is the last point. The value written is
    // the progress, 1000 at the end.
    void VORN_CALL GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t reserved1,
                                 int32_t reserved2) override;

private:
    std::vector<POINT> points_;
    int32_t duration_;
};

}  // namespace hostkit::objects

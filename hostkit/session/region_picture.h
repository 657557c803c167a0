// The picture vornhost's render writes: the table image (over white unless its transparency is
// kept), the region's bounding box in blue and outline in red, the bounds in green, a legend of
// the three colours below, each pixel enlarged to a square.
#pragma once

#include <stdint.h>

#include <string>

#include "hostkit/session/monitor_session.h"
#include "hostkit/session/raster_image.h"

namespace hostkit::session {

struct RegionPictureOptions {
    // Each pixel of the table image becomes scale x scale pixels.
    int32_t scale = 1;
    // Keep the image's transparency instead of drawing it over an opaque background.
    bool transparent = false;
};

// Draws the picture of the session's table image, region and bounds into /*out*/ *picture; false,
// with a message, when the image cannot be read or the enlarged picture would be too large.
bool DrawRegionPicture(MonitorSession& session, const RegionPictureOptions& options, RasterImage* picture,
                       std::string* error);

}  // namespace hostkit::session

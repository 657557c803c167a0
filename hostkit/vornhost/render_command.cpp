#include <stdio.h>

#include "hostkit/atomic_file.h"
#include "hostkit/vornhost/commands.h"
#include "hostkit/vornhost/raster_image.h"

namespace {

const char kMonitorSection[] = "monitor";
const Colour kRegionBoxColour = {0, 0, 255};
const Colour kRegionOutlineColour = {255, 0, 0};
const Colour kBoundsColour = {0, 200, 0};

}  // namespace

bool RenderCommand(MonitorSession& session, const std::string& outputPath, std::string* error) {
    if (!session.CheckTableImage(error)) return false;
    RasterImage picture;
    if (!picture.Read(session.TableImagePath(), error)) return false;
    RegionSummary region;
    if (session.Region(&region)) {
        picture.Frame(region.box, kRegionBoxColour);
        picture.Outline(region.rectangles, kRegionOutlineColour);
    }
    RECT bounds;
    if (session.Store().GetRect(kMonitorSection, kBoundsKey, &bounds)) picture.Frame(bounds, kBoundsColour);
    std::string png;
    if (!picture.EncodePng(&png)) {
        *error = "cannot encode the picture as PNG";
        return false;
    }
    if (!hostkit::ReplaceFileAtomically(outputPath, png, error)) return false;
    printf("Wrote %s (%d x %d): region outline red, region box blue, bounds green\n", outputPath.c_str(),
           static_cast<int>(picture.Width()), static_cast<int>(picture.Height()));
    return true;
}

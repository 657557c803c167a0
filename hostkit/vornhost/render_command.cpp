#include "hostkit/ini/output_file.h"
#include "hostkit/session/monitor_overview.h"
#include "hostkit/session/raster_image.h"
#include "hostkit/vornhost/commands.h"
#include "vorn/vocabulary.h"

namespace {

const hostkit::session::Colour kRegionBoxColour = {0, 0, 255};
const hostkit::session::Colour kRegionOutlineColour = {255, 0, 0};
const hostkit::session::Colour kBoundsColour = {0, 200, 0};
// Behind the image's transparent pixels, and behind the legend.
const hostkit::session::Colour kBackground = {255, 255, 255};
const hostkit::session::Colour kLegendText = {0, 0, 0};

// The legend below the picture: one row per colour, a square swatch and its name.
struct LegendEntry {
    hostkit::session::Colour colour;
    const char* name;
};
const LegendEntry kLegend[] = {
    {kRegionOutlineColour, "REGION OUTLINE"},
    {kRegionBoxColour, "REGION BOX"},
    {kBoundsColour, "BOUNDS"},
};
const int32_t kLegendRowHeight = hostkit::session::kTextHeight + 3;
const int32_t kLegendMargin = 2;
const int32_t kLegendTextLeft = kLegendMargin + hostkit::session::kTextHeight + 3;

void AddLegend(hostkit::session::RasterImage* picture) {
    int32_t width = 0;
    for (const LegendEntry& entry : kLegend) {
        const int32_t needed = kLegendTextLeft + hostkit::session::TextWidth(entry.name) + kLegendMargin;
        width = needed > width ? needed : width;
    }
    const int32_t top = picture->Height();
    const int32_t rows = static_cast<int32_t>(sizeof kLegend / sizeof kLegend[0]);
    picture->Extend(width, rows * kLegendRowHeight + kLegendMargin, kBackground);
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = top + kLegendMargin + i * kLegendRowHeight;
        for (int32_t dy = 0; dy < hostkit::session::kTextHeight; ++dy) {
            for (int32_t dx = 0; dx < hostkit::session::kTextHeight; ++dx)
                picture->Plot(kLegendMargin + dx, y + dy, kLegend[i].colour);
        }
        picture->Text(kLegendTextLeft, y, kLegend[i].name, kLegendText);
    }
}

}  // namespace

bool RenderCommand(hostkit::session::MonitorSession& session, const RenderOptions& options, Terminal& terminal,
                   std::string* error) {
    if (!session.CheckTableImage(error)) return false;
    if (!hostkit::ini::MayWriteOutput(options.output, session.InputPaths(), options.force, error)) return false;
    hostkit::session::RasterImage picture;
    if (!picture.Read(session.TableImagePath(), error)) return false;
    if (!options.transparent) picture.OverBackground(kBackground);
    hostkit::session::RegionSummary region;
    if (session.Region(&region)) {
        picture.Frame(region.box, kRegionBoxColour);
        picture.Outline(region.rectangles, kRegionOutlineColour);
    }
    RECT bounds;
    if (session.Store().GetRect(VORN_SECTION_MONITOR, hostkit::session::kBoundsKey, &bounds))
        picture.Frame(bounds, kBoundsColour);
    AddLegend(&picture);
    if (!picture.Enlarge(options.scale, error)) return false;
    std::string png;
    if (!picture.EncodePng(&png)) {
        *error = "cannot encode the picture as PNG";
        return false;
    }
    if (!hostkit::ini::WriteOutputFile(options.output, png, session.InputPaths(), options.force, error)) return false;
    terminal.out.WriteLine("Wrote " + terminal.out.Safe(options.output) + " (" + std::to_string(picture.Width()) +
                           " x " + std::to_string(picture.Height()) +
                           "): region outline red, region box blue, bounds green, legend below");
    return true;
}

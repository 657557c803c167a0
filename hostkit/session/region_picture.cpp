/*
 * Paints everything in the table image's own pixel coordinates and enlarges only at the end, so
 * frames, outline, legend swatches and letters all grow by the same factor. Where they overlap,
 * later drawing covers earlier: box, then outline, then bounds. A missing region or missing bounds
 * is skipped and does not count as a failure.
 */
#include "hostkit/session/region_picture.h"

#include "hostkit/session/monitor_overview.h"
#include "vorn/vocabulary.h"

namespace hostkit::session {

namespace {

const Colour kRegionBoxColour = {0, 0, 255};
const Colour kRegionOutlineColour = {255, 0, 0};
const Colour kBoundsColour = {0, 200, 0};
// Behind the image's transparent pixels, and behind the legend.
const Colour kBackground = {255, 255, 255};
const Colour kLegendText = {0, 0, 0};

// The legend below the picture: one row per colour, a square swatch and its name.
struct LegendEntry {
    Colour colour;
    const char* name;
};
const LegendEntry kLegend[] = {
    {kRegionOutlineColour, "REGION OUTLINE"},
    {kRegionBoxColour, "REGION BOX"},
    {kBoundsColour, "BOUNDS"},
};
// Five rows of letter or swatch and three of gap make 8 rows per entry.
const int32_t kLegendRowHeight = kTextHeight + 3;
const int32_t kLegendMargin = 2;
// Margin, swatch and a gap of three: 2 + 5 + 3 = 10 pixels from the left edge.
const int32_t kLegendTextLeft = kLegendMargin + kTextHeight + 3;

void AddLegend(RasterImage* picture) {
    int32_t width = 0;
    for (const LegendEntry& entry : kLegend) {
        const int32_t needed = kLegendTextLeft + TextWidth(entry.name) + kLegendMargin;
        width = needed > width ? needed : width;
    }
    // Taken before Extend, which moves the bottom edge down.
    const int32_t top = picture->Height();
    const int32_t rows = static_cast<int32_t>(sizeof kLegend / sizeof kLegend[0]);
    // Three entries add 3 * 8 + 2 = 26 rows.
    picture->Extend(width, rows * kLegendRowHeight + kLegendMargin, kBackground);
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = top + kLegendMargin + i * kLegendRowHeight;
        for (int32_t dy = 0; dy < kTextHeight; ++dy) {
            for (int32_t dx = 0; dx < kTextHeight; ++dx) picture->Plot(kLegendMargin + dx, y + dy, kLegend[i].colour);
        }
        picture->Text(kLegendTextLeft, y, kLegend[i].name, kLegendText);
    }
}

}  // namespace

bool DrawRegionPicture(MonitorSession& session, const RegionPictureOptions& options, RasterImage* picture,
                       std::string* error) {
    if (!picture->Read(session.TableImagePath(), error)) return false;
    // Even when transparency is kept, the legend rows added later are filled with opaque white.
    if (!options.transparent) picture->OverBackground(kBackground);
    RegionSummary region;
    if (session.Region(&region)) {
        picture->Frame(region.box, kRegionBoxColour);
        picture->Outline(region.rectangles, kRegionOutlineColour);
    }
    RECT bounds;
    if (session.Store().GetRect(VORN_SECTION_MONITOR, kBoundsKey, &bounds)) picture->Frame(bounds, kBoundsColour);
    AddLegend(picture);
    return picture->Enlarge(options.scale, error);
}

}  // namespace hostkit::session

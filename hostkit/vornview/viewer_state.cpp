// The viewer's state as text, for scripts and tests: one fact per line, a keyword first.
//   table W H               the table area's size (the monitor's extent)
//   monitor-frame L T R B   the part of the monitor's rectangle inside the table area, where its
//                           frame is drawn (0 0 0 0 when none of it is there)
//   heading L T R B TEXT    each list's heading, where it is drawn
//   legend L T R B NAME     each row of the legend: its colour's swatch and its name
//   position X Y            the monitor's position
//   size W H                the monitor's size
//   moving 0|1              whether the monitor is in motion
//   path INDEX COUNT        the current path link and how many there are
//   point INDEX COUNT       the current point link and how many there are
//   ticks COUNT MS          the ticks delivered and the milliseconds they carried
//   cursor X Y C B R        after a mouse move: ContainsPoint, PointInBounds, IntersectsRegion
//   received NAME A B C     after an event reached the handler: its letter and arguments
//   redraw L T R B          each redraw the monitor asked of the canvas, in order
//   scene NAME              each row of the scene list, in order
//   chosen-scene INDEX      the chosen row of the scene list, -1 for none
//   layer MARK NAME         each row of the layer list: 1 when the chosen scene shows it
//   status TEXT             each line of the status line
#include <sstream>

#include "hostkit/vornview/viewer.h"
#include "hostkit/vornview/viewer_layout.h"

namespace {

std::ostream& operator<<(std::ostream& out, const RECT& rect) {
    return out << rect.left << " " << rect.top << " " << rect.right << " " << rect.bottom;
}

// The rows of a list box, as it holds them.
std::vector<std::string> ListRows(HWND list) {
    std::vector<std::string> rows;
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
        if (length < 0) continue;
        std::string text(static_cast<size_t>(length) + 1, '\0');
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<size_t>(length));
        rows.push_back(text);
    }
    return rows;
}

}  // namespace

std::string Viewer::StateText() const {
    std::ostringstream out;
    out << "table " << TableWidth() << " " << TableHeight() << "\n";
    out << "monitor-frame " << MonitorFrame() << "\n";
    const ViewerLayout layout = Layout();
    out << "heading " << layout.sceneHeading << " " << kSceneHeading << "\n";
    out << "heading " << layout.layerHeading << " " << kLayerHeading << "\n";
    const std::vector<LegendEntry>& entries = LegendEntries();
    for (size_t row = 0; row < entries.size(); ++row) {
        out << "legend " << LegendSwatch(layout, row) << " " << entries[row].name << "\n";
    }
    out << "position " << monitor_.GetX() << " " << monitor_.GetY() << "\n";
    out << "size " << monitor_.GetWidth() << " " << monitor_.GetHeight() << "\n";
    out << "moving " << static_cast<int>(monitor_.IsMoving() != 0) << "\n";
    out << "path " << monitor_.GetPathIndex() << " " << monitor_.GetPathCount() << "\n";
    out << "point " << monitor_.GetPointIndex() << " " << monitor_.GetPointCount() << "\n";
    out << "ticks " << ticks_ << " " << elapsedTotal_ << "\n";
    if (cursorKnown_) {
        out << "cursor " << cursor_.x << " " << cursor_.y << " " << hit_.contains << " " << hit_.inBounds << " "
            << hit_.intersects << "\n";
    }
    const hostkit::objects::ReceivedEvent& event = handler_.LastEvent();
    if (event.name != 0) {
        out << "received " << event.name << " " << event.arguments[0] << " " << event.arguments[1] << " "
            << event.arguments[2] << "\n";
    }
    for (const RECT& rect : canvas_.Requests()) out << "redraw " << rect << "\n";
    for (const std::string& row : ListRows(sceneList_)) out << "scene " << row << "\n";
    out << "chosen-scene " << SendMessageA(sceneList_, LB_GETCURSEL, 0, 0) << "\n";
    for (const std::string& row : ListRows(layerList_)) {
        const bool shown = row.compare(0, kLayerMarkLength, kShownLayerMark) == 0;
        out << "layer " << (shown ? 1 : 0) << " " << row.substr(kLayerMarkLength) << "\n";
    }
    for (const std::string& line : StatusLines()) out << "status " << line << "\n";
    return out.str();
}

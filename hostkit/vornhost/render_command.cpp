/*
 * Runs the render command as a chain of checking, drawing, encoding and writing, where the first
 * failure returns false and no later step runs.
 */
#include "hostkit/ini/output_file.h"
#include "hostkit/session/region_picture.h"
#include "hostkit/vornhost/commands.h"

bool RenderCommand(hostkit::session::MonitorSession& session, const RenderOptions& options, Terminal& terminal,
                   std::string* error) {
    if (!session.CheckTableImage(error)) return false;
    // Asked before drawing, so a refused path costs no rendering; WriteOutputFile gets the same
    // inputs and force flag again at the write.
    if (!hostkit::ini::MayWriteOutput(options.output, session.InputPaths(), options.force, error)) return false;
    hostkit::session::RasterImage picture;
    if (!hostkit::session::DrawRegionPicture(session, options.picture, &picture, error)) return false;
    std::string png;
    // EncodePng has no error parameter, so its message is set here.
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

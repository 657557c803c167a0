// vornhost's commands. Each works on an opened session, writes its result to the terminal's
// output sink and answers true; on failure it answers false with a one-line message in *error
// and has written nothing.
#pragma once

#include <string>
#include <vector>

#include "hostkit/cli/program_messages.h"
#include "hostkit/cli/terminal_sink.h"
#include "hostkit/model/editor.h"
#include "hostkit/model/scene_model.h"
#include "hostkit/session/monitor_session.h"
#include "hostkit/session/region_picture.h"

// Where vornhost prints: standard output and standard error through their sinks, and the
// warning and error lines that go to the second.
struct Terminal {
    hostkit::cli::TerminalSink& out;
    hostkit::cli::TerminalSink& err;
    hostkit::cli::ProgramMessages& messages;
};

bool ShowCommand(hostkit::session::MonitorSession& session, bool json, Terminal& terminal, std::string* error);
bool ReportCommand(hostkit::session::MonitorSession& session, bool json, Terminal& terminal, std::string* error);

struct RenderOptions {
    std::string output;
    hostkit::session::RegionPictureOptions picture;
    bool force = false;
};

bool RenderCommand(hostkit::session::MonitorSession& session, const RenderOptions& options, Terminal& terminal,
                   std::string* error);

using hostkit::model::EditAction;
using hostkit::model::EditKind;

struct EditOptions {
    std::vector<EditAction> actions;
    bool json = false;
    bool save = false;
    bool diff = false;
    bool force = false;
    // Where to save instead of the first configuration file; empty for that file.
    std::string saveAs;
};

// Applies the changes, prints the change report and, when asked, saves. A change that is refused
// stops the command before anything is saved. `scenes` are the monitor's scenes as loaded.
bool EditCommand(hostkit::session::MonitorSession& session, std::vector<hostkit::model::SceneEntry> scenes,
                 const EditOptions& options, Terminal& terminal, std::string* error);

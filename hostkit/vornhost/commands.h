// vornhost's commands. Each works on an opened session, writes its result to standard output
// and answers true; on failure it answers false with a one-line message in *error and has
// written nothing.
#pragma once

#include <string>
#include <vector>

#include "hostkit/vornhost/monitor_session.h"

// The section and key of the rectangle that vornhost loads as the monitor's bounds.
extern const char kBoundsKey[];

bool ShowCommand(MonitorSession& session, bool json, std::string* error);
bool ReportCommand(MonitorSession& session, bool json, std::string* error);
bool RenderCommand(MonitorSession& session, const std::string& outputPath, std::string* error);

// One change of the edit command, in the order the command line gave them.
enum class EditKind {
    kTitle,
    kTable,
    kAddLayer,
    kRenameLayer,
    kAddScene,
    kRenameScene,
    kRemoveScene,
    kClearScene,
    kAddSceneLayer,
};

struct EditAction {
    EditKind kind;
    std::string argument;
};

struct EditOptions {
    std::vector<EditAction> actions;
    bool json = false;
    bool save = false;
    // Where to save instead of the first configuration file; empty for that file.
    std::string saveAs;
};

// Applies the changes, prints the change report and, when asked, saves. A change that names an
// unknown scene or layer stops the command before anything is saved.
bool EditCommand(MonitorSession& session, const EditOptions& options, std::string* error);

// vornview: the reference host's window. It loads the monitor plug-in as vornhost does, shows the
// monitor as a graphics host would (table image in its region, bounds, position, path), and runs
// its redraw, motion, hit-test and event operations in a real message loop. With --snapshot it
// drives the same window with simulated time, writes what it painted as PNG, and exits.
#include <stdio.h>
#include <windows.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "hostkit/cli/program_arguments.h"
#include "hostkit/cli/program_messages.h"
#include "hostkit/cli/terminal_sink.h"
#include "hostkit/cli/usage_errors.h"
#include "hostkit/ini/output_file.h"
#include "hostkit/objects/library_search.h"
#include "hostkit/objects/module_paths.h"
#include "hostkit/session/monitor_session.h"
#include "hostkit/vornview/viewer.h"
#include "vorn/config.h"

namespace {

// Exit code for failures once the command line has parsed; for a parse error the code is the one
// CLI11 chooses.
const int kExitFailure = 1;

struct CommandLine {
    hostkit::session::SessionOptions session;
    std::string snapshot;
    int32_t afterMs = 0;
    std::string keys;
    std::vector<int32_t> click;
    std::string state;
    bool force = false;
};

// The names of a comma-separated list, empty items dropped.
std::vector<std::string> KeyNames(const std::string& keys) {
    std::vector<std::string> names;
    std::istringstream in(keys);
    std::string name;
    // Blanks are kept: "Space,,P" gives Space and P, but "Space, P" gives " P", which PressKey
    // refuses.
    while (std::getline(in, name, ',')) {
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

// The usage error for the first key of --keys that the viewer does not know, or empty.
std::string UnknownKey(const std::string& keys) {
    for (const std::string& key : KeyNames(keys)) {
        const std::string unknown = Viewer::UnknownKey(key);
        if (!unknown.empty()) return "--keys: " + unknown;
    }
    return "";
}

bool RunSnapshot(Viewer& viewer, const CommandLine& line, const std::vector<std::string>& inputs, std::string* error) {
    for (const std::string& key : KeyNames(line.keys)) {
        if (!viewer.PressKey(key, error)) return false;
    }
    if (line.click.size() == 2) viewer.Click(line.click[0], line.click[1]);
    viewer.AdvanceTime(line.afterMs);
    return viewer.WriteSnapshot(line.snapshot, inputs, line.force, error);
}

int Run(int argc, char** argv, hostkit::cli::TerminalSink& out, hostkit::cli::TerminalSink& err,
        hostkit::cli::ProgramMessages& messages) {
    CLI::App app(
        "Shows the Vorn monitor plug-in in a window as a graphics host does: the table image in its\n"
        "region, the bounds, the monitor's rectangle and path, scenes and layers. Space starts motion,\n"
        "P and O select the next path and point link, Up and Down choose a scene; the status line\n"
        "hit-tests the mouse and shows what a click forwarded. Without --config it uses the shipped example.",
        "vornview");
    CommandLine line;
    app.add_option("--config", line.session.configs,
                   "A configuration file; repeat for more, read in order (a save would write the first)")
        ->type_name("FILE")
        ->take_all();
    app.add_option("--plugin", line.session.plugin, "The plug-in library (default: the one beside vornview)")
        ->type_name("PATH");
    app.add_flag("--confine-images", line.session.confineImages,
                 "Load table images only from inside the first configuration file's folder");
    app.add_option("--snapshot", line.snapshot, "Write what the window shows as PNG, then exit")->type_name("FILE.png");
    app.add_option("--after-ms", line.afterMs, "With --snapshot: milliseconds of ticks first (simulated time)")
        ->type_name("N")
        ->check(hostkit::cli::WholeNumber(0, INT32_MAX));
    app.add_option("--keys", line.keys, "With --snapshot: keys to press first, e.g. Space,P,O,Down")->type_name("KEYS");
    app.add_option("--click", line.click, "With --snapshot: click at X,Y after the keys")
        ->type_name("X,Y")
        ->expected(2)
        ->delimiter(',')
        ->check(hostkit::cli::WholeNumber(INT32_MIN, INT32_MAX));
    app.add_option("--state", line.state, "With --snapshot: also write what the viewer shows as text")
        ->type_name("FILE");
    app.add_flag("--force", line.force, "With --snapshot: replace existing files (never an input)");
    app.set_version_flag("--version", std::string("vornview ") + VORN_VERSION_STRING, "Print the version");
    // No option of vornview's carries configuration text.
    hostkit::cli::TakeValuesAsFileNames(app, {});
    hostkit::cli::UseOurHelp(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help, --help-all or --version.
        return hostkit::cli::PrintRequestedText(app, e, out, err);
    } catch (const CLI::ParseError& e) {
        messages.Error(hostkit::cli::UsageErrorText(app, e, argc, argv) + " (see 'vornview --help')");
        return hostkit::cli::kUsageExit;
    }
    const bool snapshot = !line.snapshot.empty();
    if (!snapshot && (app.count("--after-ms") > 0 || !line.keys.empty() || !line.click.empty() || !line.state.empty() ||
                      line.force)) {
        messages.Error("--after-ms, --keys, --click, --state and --force need --snapshot (see 'vornview --help')");
        return hostkit::cli::kUsageExit;
    }
    const std::string unknownKey = UnknownKey(line.keys);
    if (!unknownKey.empty()) {
        messages.Error(unknownKey + " (see 'vornview --help')");
        return hostkit::cli::kUsageExit;
    }
    if (line.session.configs.empty()) line.session.configs = hostkit::objects::ExampleConfigs();

    hostkit::session::MonitorSession session;
    std::string error;
    if (!session.Open(line.session, &error)) {
        messages.Error(error);
        return kExitFailure;
    }
    // The outputs are checked before the window is made: a refused one costs nothing.
    std::vector<std::string> inputs = session.InputPaths();
    inputs.push_back(session.PluginPath());
    if (!hostkit::ini::MayWriteOutputs({line.snapshot, line.state}, inputs, line.force, &error)) {
        messages.Error(error);
        return kExitFailure;
    }
    Viewer viewer(session);
    if (!viewer.Create(&error)) {
        messages.Error(error);
        return kExitFailure;
    }
    if (!snapshot) return viewer.RunMessageLoop();
    if (!RunSnapshot(viewer, line, inputs, &error) ||
        (!line.state.empty() &&
         !hostkit::ini::WriteOutputFile(line.state, viewer.StateText(), inputs, line.force, &error))) {
        messages.Error(error);
        return kExitFailure;
    }
    return 0;
}

// A window program has no console of its own. Output that the parent redirected (a file, a
// pipe) arrives as it is; otherwise the messages go to the console of the shell that started
// vornview, when there is one, and nowhere when it was started from the desktop.
void AttachToTheParentsConsole() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    const bool redirected =
        (out != nullptr && out != INVALID_HANDLE_VALUE) || (err != nullptr && err != INVALID_HANDLE_VALUE);
    if (redirected || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (freopen("CONOUT$", "w", stdout) == nullptr || freopen("CONOUT$", "w", stderr) == nullptr) return;
}

// Runs the program and answers its exit status, with everything written through the sinks.
int RunAndReport(int argc, char** argv, hostkit::cli::TerminalSink& out, hostkit::cli::TerminalSink& err,
                 hostkit::cli::ProgramMessages& messages) {
    // Before any library loads: a library named without a path never comes from the current folder.
    if (!hostkit::objects::RestrictLibrarySearch()) {
        messages.Error("the system refused to restrict where libraries are searched");
        return kExitFailure;
    }
    try {
        return Run(argc, argv, out, err, messages);
    } catch (const std::exception& e) {
        messages.Error(e.what());
    } catch (...) {
        messages.Error("unexpected failure");
    }
    return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    AttachToTheParentsConsole();
    // The messages may quote configuration text, which must not drive the terminal. vornview's
    // stderr carries its bytes as they are, as vornhost's does on Windows.
    hostkit::cli::TerminalSink out(stdout, hostkit::cli::TerminalEncoding::kBytes);
    hostkit::cli::TerminalSink err(stderr, hostkit::cli::TerminalEncoding::kBytes);
    hostkit::cli::ProgramMessages messages("vornview", out, err);
    hostkit::cli::ProgramArguments arguments(hostkit::cli::ArgumentsOfThisProgram(argc, argv));
    // Output that did not arrive fails the program, whatever it did.
    return messages.Finish(RunAndReport(arguments.Count(), arguments.Values(), out, err, messages));
}

// vornhost: the reference host on the command line. It loads the monitor plug-in through its
// exports, as any host does, runs one monitor on INI configuration files and a table image, and
// shows, edits, reports or renders what it loaded.
#include <stdio.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "hostkit/module_paths.h"
#include "hostkit/validate/validate_command.h"
#include "hostkit/vornhost/commands.h"
#include "hostkit/vornhost/monitor_session.h"

namespace {

const int kExitFailure = 1;
// The shipped example, in the order it is read.
const char* const kExampleFiles[] = {"monitor.ini", "more_scenes.ini"};

struct CommandLine {
    SessionOptions session;
    bool json = false;
    std::string renderOutput;
    EditOptions edit;
};

void ReportError(const std::string& message) { fprintf(stderr, "vornhost: error: %s\n", message.c_str()); }

std::vector<std::string> ExampleConfigs() {
    std::vector<std::string> configs;
    for (const char* file : kExampleFiles) configs.push_back(hostkit::ExampleFolder() + "/" + file);
    return configs;
}

// The edit options that change the monitor.
struct EditOption {
    const char* name;
    const char* value;
    const char* help;
    EditKind kind;
};

const EditOption kEditOptions[] = {
    {"--title", "TEXT", "Set the title", EditKind::kTitle},
    {"--table", "NAME", "Set the table image (relative names: beside the first configuration file)", EditKind::kTable},
    {"--add-layer", "NAME", "Add a layer (an existing name is left alone)", EditKind::kAddLayer},
    {"--rename-layer", "OLD=NEW", "Rename a layer", EditKind::kRenameLayer},
    {"--add-scene", "NAME", "Add an empty scene", EditKind::kAddScene},
    {"--rename-scene", "OLD=NEW", "Rename a scene", EditKind::kRenameScene},
    {"--remove-scene", "NAME", "Remove a scene", EditKind::kRemoveScene},
    {"--clear-scene", "NAME", "Take every layer out of a scene", EditKind::kClearScene},
    {"--add-scene-layer", "SCENE=LAYER", "Let a scene show a layer", EditKind::kAddSceneLayer},
};

const EditOption* FindEditOption(const std::string& name) {
    for (const EditOption& option : kEditOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// Each option takes one value per occurrence. The values are read back from the options
// themselves, in command-line order (OrderedEditActions); `sink` only gives CLI11 somewhere to
// put them.
void AddEditOptions(CLI::App* edit, std::vector<std::string>* sink) {
    for (const EditOption& option : kEditOptions) {
        edit->add_option(option.name, *sink, option.help)->type_name(option.value)->take_all()->allow_extra_args(false);
    }
}

// Collects the edit changes from the parsed options, occurrence by occurrence.
std::vector<EditAction> OrderedEditActions(const CLI::App* command) {
    std::vector<EditAction> actions;
    std::map<const CLI::Option*, size_t> used;
    for (const CLI::Option* option : command->parse_order()) {
        const EditOption* edit = FindEditOption(option->get_name());
        if (edit == nullptr) continue;
        size_t index = used[option]++;
        if (index < option->results().size()) actions.push_back(EditAction{edit->kind, option->results()[index]});
    }
    return actions;
}

int Run(int argc, char** argv) {
    CLI::App app(
        "Runs the Vorn monitor plug-in on INI configuration files and a table image, as a host does.\n"
        "Without --config it uses the shipped example.",
        "vornhost");
    CommandLine line;
    app.add_option("--config", line.session.configs,
                   "A configuration file; repeat for more, read in order (a save writes the first)")
        ->type_name("FILE")
        ->take_all();
    app.add_option("--plugin", line.session.plugin, "The plug-in library (default: the one beside vornhost)")
        ->type_name("PATH");
    app.require_subcommand(1);
    app.fallthrough();

    CLI::App* show = app.add_subcommand("show", "Print title, table, size, region, bounds, layers and scenes");
    show->add_flag("--json", line.json, "Print JSON");
    CLI::App* report = app.add_subcommand("report", "Print the change report of the loaded configuration");
    report->add_flag("--json", line.json, "Print JSON");
    CLI::App* edit = app.add_subcommand("edit", "Change layers, scenes, title or table; print the change report");
    std::vector<std::string> editValues;
    AddEditOptions(edit, &editValues);
    edit->add_flag("--save", line.edit.save, "Write the changes into the first configuration file");
    edit->add_option("--save-as", line.edit.saveAs, "Write the first configuration file, changed, to FILE instead")
        ->type_name("FILE");
    edit->add_flag("--json", line.edit.json, "Print JSON");
    edit->footer(
        "Changes apply in the order given; a name that matches no scene or layer stops the command\n"
        "before anything is saved. Example: edit --add-scene Late --add-scene-layer Late=Track --save\n");
    // Listed for --help only: main() hands "validate" to RunValidateCommand before parsing.
    app.add_subcommand("validate", "Check a plug-in against the monitor's contract (see validate --help)");
    CLI::App* render = app.add_subcommand("render", "Draw the region outline and the bounds over the table image");
    render->add_option("--out", line.renderOutput, "The PNG file to write")->type_name("FILE.png")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    line.edit.actions = OrderedEditActions(edit);

    const bool usingExample = line.session.configs.empty();
    if (usingExample) line.session.configs = ExampleConfigs();
    if (usingExample && (line.edit.save || !line.edit.saveAs.empty())) {
        ReportError("saving needs the configuration given with --config; the shipped example is never changed");
        return kExitFailure;
    }

    MonitorSession session;
    std::string error;
    bool done = session.Open(line.session, &error);
    if (done && show->parsed()) done = ShowCommand(session, line.json, &error);
    if (done && report->parsed()) done = ReportCommand(session, line.json, &error);
    if (done && edit->parsed()) done = EditCommand(session, line.edit, &error);
    if (done && render->parsed()) done = RenderCommand(session, line.renderOutput, &error);
    if (done) return 0;
    ReportError(error);
    return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc > 1 && std::string(argv[1]) == "validate") return RunValidateCommand(argc - 1, argv + 1);
        return Run(argc, argv);
    } catch (const std::exception& e) {
        ReportError(e.what());
    } catch (...) {
        ReportError("unexpected failure");
    }
    return kExitFailure;
}

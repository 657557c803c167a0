// vornhost: the reference host on the command line. It loads the monitor plug-in through its
// exports, as any host does, runs one monitor on INI configuration files and a table image, and
// shows, edits, reports or renders what it loaded.
#include <stdio.h>
#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "hostkit/cli/program_arguments.h"
#include "hostkit/cli/program_messages.h"
#include "hostkit/cli/terminal.h"
#include "hostkit/cli/terminal_sink.h"
#include "hostkit/cli/usage_errors.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/objects/library_search.h"
#include "hostkit/objects/module_paths.h"
#include "hostkit/session/load_warnings.h"
#include "hostkit/session/monitor_session.h"
#include "hostkit/validate/validate_command.h"
#include "hostkit/vornhost/commands.h"
#include "vorn/config.h"

namespace {

const int kExitFailure = 1;
// Wrong command-line syntax: an unknown option or command, a missing or bad value.
const int kExitUsage = 2;
const int kMaxScale = 16;

struct CommandLine {
    hostkit::session::SessionOptions session;
    bool json = false;
    RenderOptions render;
    EditOptions edit;
    ValidateOptions validate;
    std::string helpTopic;
};

// Wrong syntax: one line, the error and where to look.
int UsageError(const std::string& message, Terminal& terminal) {
    terminal.messages.Error(message + " (see 'vornhost help')");
    return kExitUsage;
}

// The size of standard output's buffer. The Windows C runtime leaves a stream to a character
// device (a console, NUL) unbuffered and writes the end of a long text one character at a time,
// a system call each; a full buffer writes a 2 MB scene table in a few.
const size_t kOutputBuffer = 1 << 16;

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
    {"--add-layer", "NAME", "Add a layer", EditKind::kAddLayer},
    {"--rename-layer", "OLD=NEW", "Rename a layer, in every scene too", EditKind::kRenameLayer},
    {"--remove-layer", "NAME", "Remove a layer, from every scene too", EditKind::kRemoveLayer},
    {"--add-scene", "NAME", "Add an empty scene", EditKind::kAddScene},
    {"--rename-scene", "OLD=NEW", "Rename a scene", EditKind::kRenameScene},
    {"--remove-scene", "NAME", "Remove a scene", EditKind::kRemoveScene},
    {"--clear-scene", "NAME", "Take every layer out of a scene", EditKind::kClearScene},
    {"--add-scene-layer", "SCENE=LAYER", "Let a scene show a layer", EditKind::kAddSceneLayer},
    {"--remove-scene-layer", "SCENE=LAYER", "Take a layer out of a scene", EditKind::kRemoveSceneLayer},
};

const EditOption* FindEditOption(const std::string& name) {
    for (const EditOption& option : kEditOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// The options whose values are configuration text; every other value names a file or is a word.
std::vector<std::string> EditOptionNames() {
    std::vector<std::string> names;
    for (const EditOption& option : kEditOptions) names.push_back(option.name);
    return names;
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
        if (index < option->results().size()) {
            actions.push_back(EditAction{edit->kind, option->results()[index], edit->name});
        }
    }
    return actions;
}

void AddEditCommand(CLI::App& app, CommandLine* line, std::vector<std::string>* editValues) {
    CLI::App* edit = app.add_subcommand("edit", "Change layers, scenes, title or table; print the change report");
    AddEditOptions(edit, editValues);
    CLI::Option* save =
        edit->add_flag("--save", line->edit.save, "Write the changes into the first configuration file");
    edit->add_option("--save-as", line->edit.saveAs, "Write the first configuration file, changed, to FILE instead")
        ->type_name("FILE")
        ->excludes(save);
    edit->add_flag("--force", line->edit.force, "Let --save-as replace an existing file (never an input)");
    edit->add_flag("--diff", line->edit.diff, "Print a unified diff of what the save writes (or would write)");
    edit->add_flag("--json", line->edit.json, "Print JSON");
    edit->footer(
        "Changes apply in the order given; one that is refused (a name that matches nothing, a clash\n"
        "with an existing name, a name that would not read back as typed) stops the command before\n"
        "anything is saved. Example: edit --add-scene Late --add-scene-layer Late=Track --save\n");
}

void AddRenderCommand(CLI::App& app, CommandLine* line) {
    CLI::App* render = app.add_subcommand("render", "Draw the region outline and the bounds over the table image");
    render->add_option("--out", line->render.output, "The PNG file to write (never an input)")
        ->type_name("FILE.png")
        ->required();
    render->add_option("--scale", line->render.picture.scale, "Draw each pixel as N x N pixels")
        ->type_name("N")
        ->check(hostkit::cli::WholeNumber(1, kMaxScale));
    render->add_flag("--transparent", line->render.picture.transparent,
                     "Keep the image's transparency (default: over a white background)");
    render->add_flag("--force", line->render.force, "Replace an existing file (never an input)");
}

// `vornhost help [COMMAND]`: the help of the program or of one command.
int PrintHelp(CLI::App& app, const std::string& topic, Terminal& terminal) {
    // Forget the parsed `help` command, which the program's help would otherwise describe.
    app.clear();
    if (topic.empty()) {
        terminal.out.Write(app.help());
        return 0;
    }
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands({})) {
        if (command->get_name() == topic) {
            terminal.out.Write(command->help(app.get_name()));
            return 0;
        }
        names.push_back(command->get_name());
    }
    return UsageError("help: no command named '" + topic + "'" + hostkit::cli::DidYouMean(topic, names), terminal);
}

// Without a command CLI11 says only that one is required; name the word that stood in its place.
std::string MissingCommand(const CLI::App& app, int argc, char** argv) {
    std::string commands;
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands({})) {
        commands += (commands.empty() ? "" : ", ") + command->get_name();
        names.push_back(command->get_name());
    }
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--config" || word == "--plugin") {
            ++i;
        } else if (word.rfind("-", 0) != 0) {
            return "unknown command '" + word + "' (commands: " + commands + ")" +
                   hostkit::cli::DidYouMean(word, names);
        } else {
            return "unknown option '" + word + "' before the command" +
                   hostkit::cli::DidYouMean(word, hostkit::cli::OptionNames(app));
        }
    }
    return "no command given (commands: " + commands + ")";
}

// validate with the options given before it: --plugin names the plug-in to check, as it names
// the plug-in of every other command; --config and --confine-images have nothing to give, as
// validate brings its own configurations and table images.
int RunValidate(const CommandLine& line, Terminal& terminal) {
    if (!line.session.configs.empty()) {
        return UsageError(
            "--config does not apply to validate, which checks the plug-in with configurations of its own", terminal);
    }
    if (line.session.confineImages) {
        return UsageError(
            "--confine-images does not apply to validate, which checks the plug-in with table images of its own",
            terminal);
    }
    ValidateOptions options = line.validate;
    if (!line.session.plugin.empty() && !options.plugin.empty()) {
        return UsageError("--plugin is given both before and after validate", terminal);
    }
    if (!line.session.plugin.empty()) options.plugin = line.session.plugin;
    return RunValidateCommand(options, terminal.out, terminal.messages);
}

int RunCommands(hostkit::session::MonitorSession& session, const CommandLine& line, const CLI::App& app,
                Terminal& terminal) {
    std::string error;
    std::vector<hostkit::model::SceneEntry> scenes;
    // Text output converts its lines for a UTF-8 terminal from here on; JSON is UTF-8 already.
    if (!line.json && !line.edit.json) {
        terminal.out.ConvertLines();
        terminal.err.ConvertLines();
    }
    // Every command needs the table image; a broken one is the whole story, without warnings.
    // Only an edit rewrites scenes from their names; the other commands need the model's checks.
    const hostkit::model::NameLists lists =
        app.got_subcommand("edit") ? hostkit::model::NameLists::kKeep : hostkit::model::NameLists::kCheckOnly;
    bool done = session.CheckTableImage(&error) &&
                hostkit::model::ReadSceneModel(session.Store(), session.Monitor(), lists, &scenes, &error);
    if (done) {
        for (const std::string& warning : hostkit::session::LoadWarnings(session, scenes)) {
            terminal.messages.Warning(warning);
        }
    }
    if (done && app.got_subcommand("show")) done = ShowCommand(session, line.json, terminal, &error);
    if (done && app.got_subcommand("report")) done = ReportCommand(session, line.json, terminal, &error);
    if (done && app.got_subcommand("edit")) done = EditCommand(session, std::move(scenes), line.edit, terminal, &error);
    if (done && app.got_subcommand("render")) done = RenderCommand(session, line.render, terminal, &error);
    if (done) return 0;
    terminal.messages.Error(error);
    return kExitFailure;
}

int Run(int argc, char** argv, Terminal& terminal) {
    CLI::App app(
        "Runs the Vorn monitor plug-in on INI configuration files and a table image, as a host does.\n"
        "Without --config it uses the shipped example.",
        "vornhost");
    CommandLine line;
    app.set_version_flag("--version", std::string("vornhost ") + VORN_VERSION_STRING, "Print the version");
    app.add_option("--config", line.session.configs,
                   "A configuration file; repeat for more, read in order (a save writes the first)")
        ->type_name("FILE")
        ->expected(1)
        ->take_all();
    app.add_option("--plugin", line.session.plugin, "The plug-in library (default: the one beside vornhost)")
        ->type_name("PATH");
    app.add_flag("--confine-images", line.session.confineImages,
                 "Load table images only from inside the first configuration file's folder");
    app.require_subcommand(1);
    app.fallthrough();

    CLI::App* show = app.add_subcommand("show", "Print title, table, size, region, bounds, layers and scenes");
    show->add_flag("--json", line.json, "Print JSON");
    CLI::App* report = app.add_subcommand("report", "Print the change report of the loaded configuration");
    report->add_flag("--json", line.json, "Print JSON");
    std::vector<std::string> editValues;
    AddEditCommand(app, &line, &editValues);
    AddRenderCommand(app, &line);
    CLI::App* validate = AddValidateCommand(app, &line.validate);
    CLI::App* help = app.add_subcommand("help", "Print the help of vornhost or of one command");
    help->add_option("COMMAND", line.helpTopic, "The command whose help to print")->type_name("");
    hostkit::cli::TakeValuesAsFileNames(app, EditOptionNames());
    hostkit::cli::UseOurHelp(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // --help, --help-all or --version.
        return hostkit::cli::PrintRequestedText(app, e, terminal.out, terminal.err);
    } catch (const CLI::ParseError& e) {
        // A bad value before the command is the option's error, not a missing command.
        const bool noCommand =
            app.get_subcommands().empty() && dynamic_cast<const CLI::ArgumentMismatch*>(&e) == nullptr;
        return UsageError(
            noCommand ? MissingCommand(app, argc, argv) : hostkit::cli::UsageErrorText(app, e, argc, argv), terminal);
    }
    if (help->parsed()) return PrintHelp(app, std::string(line.helpTopic), terminal);
    if (validate->parsed()) return RunValidate(line, terminal);
    line.edit.actions = OrderedEditActions(app.get_subcommand("edit"));
    for (const EditAction& action : line.edit.actions) {
        if (hostkit::model::TakesPair(action.kind) && !hostkit::model::GivesPair(action.argument)) {
            return UsageError(
                action.option + " wants " + FindEditOption(action.option)->value + ", not '" + action.argument + "'",
                terminal);
        }
    }

    const bool usingExample = line.session.configs.empty();
    if (usingExample) line.session.configs = hostkit::objects::ExampleConfigs();
    if (usingExample && (line.edit.save || !line.edit.saveAs.empty())) {
        terminal.messages.Error(
            "saving needs the configuration given with --config; the shipped example is never changed");
        return kExitFailure;
    }

    hostkit::session::MonitorSession session;
    std::string error;
    const bool opened = session.Open(line.session, &error);
    std::vector<std::string> warnings = session.Store().Warnings();
    for (const std::string& warning : hostkit::model::MonitorWarnings(session.Store())) warnings.push_back(warning);
    for (const std::string& warning : warnings) terminal.messages.Warning(warning);
    if (!opened) {
        terminal.messages.Error(error);
        return kExitFailure;
    }
    return RunCommands(session, line, app, terminal);
}

// The last resort when an exception finds no handler (std::terminate: one thrown from a
// destructor or through code that cannot pass it on): one error line and status 1 instead of
// abort's 3. It allocates nothing, as memory may be what ran out.
[[noreturn]] void TerminateWithError() {
    const char* what = "unexpected failure";
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            what = "out of memory";
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
    }
    fflush(stdout);
    fprintf(stderr, "vornhost: error: %s\n", what);
    fflush(stderr);
    _Exit(kExitFailure);
}

// Runs the program and answers its exit status, with every line written through `terminal`.
int RunAndReport(int argc, char** argv, Terminal& terminal) {
    // Before any library loads: a library named without a path never comes from the current folder.
    if (!hostkit::objects::RestrictLibrarySearch()) {
        terminal.messages.Error("the system refused to restrict where libraries are searched");
        return kExitFailure;
    }
    try {
        return Run(argc, argv, terminal);
    } catch (const std::bad_alloc&) {
        // Without memory for a message of its own.
        terminal.out.Flush();
        fputs("vornhost: error: out of memory\n", stderr);
    } catch (const std::exception& e) {
        terminal.messages.Error(e.what());
    } catch (...) {
        terminal.messages.Error("unexpected failure");
    }
    return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    std::set_terminate(TerminateWithError);
    setvbuf(stdout, nullptr, _IOFBF, kOutputBuffer);
    const hostkit::cli::TerminalEncoding encoding = hostkit::cli::ProcessTerminalEncoding();
    hostkit::cli::TerminalSink out(stdout, encoding);
    hostkit::cli::TerminalSink err(stderr, encoding);
    hostkit::cli::ProgramMessages messages("vornhost", out, err);
    Terminal terminal{out, err, messages};
    hostkit::cli::ProgramArguments arguments(hostkit::cli::ArgumentsOfThisProgram(argc, argv));
    // Output that did not arrive fails the program, after whatever the command did (a save
    // included): checked once at the end, as every write goes through the two sinks.
    return messages.Finish(RunAndReport(arguments.Count(), arguments.Values(), terminal));
}

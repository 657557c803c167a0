#include "hostkit/cli/usage_errors.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

namespace hostkit::cli {

namespace {

const char kCommandsGroup[] = "Commands";
const char kHelpFlagText[] = "Print this help";
// More digits than a whole number option takes: refused before the number could overflow.
const size_t kMostDigits = 18;

// Every option of ours that takes a value names it; a flag has no value name.
bool TakesValue(const CLI::Option& option) { return option.get_type_size() != 0 && !option.get_type_name().empty(); }

// The help layout of our programs: the value name alone after an option, never the parsing
// library's notes on the options it excludes or the validators' descriptions.
class OurHelp : public CLI::Formatter {
public:
    OurHelp() {
        label("SUBCOMMAND", "COMMAND");
        label("SUBCOMMANDS", "COMMAND...");
        label("Positionals", "Arguments");
    }

    std::string make_option_opts(const CLI::Option* option) const override {
        if (!TakesValue(*option)) return "";
        return " " + option->get_type_name() + (option->get_required() ? " (required)" : "");
    }
};

void UseHelp(CLI::App& app, const std::shared_ptr<OurHelp>& help) {
    app.formatter(help);
    if (CLI::Option* flag = app.get_help_ptr()) flag->description(kHelpFlagText);
    for (CLI::App* command : app.get_subcommands({})) {
        command->group(kCommandsGroup);
        UseHelp(*command, help);
    }
}

// The deepest command that the parse reached.
const CLI::App* ParsedCommand(const CLI::App& app) {
    const CLI::App* command = &app;
    for (;;) {
        const std::vector<const CLI::App*> next =
            command->get_subcommands([](const CLI::App* sub) { return sub->parsed(); });
        if (next.empty()) return command;
        command = next.front();
    }
}

bool IsNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_'; }

// Whether `text` names `name` as a whole word.
bool Names(const std::string& text, const std::string& name) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || !IsNameLetter(text[at - 1])) && (end == text.size() || !IsNameLetter(text[end]))) return true;
    }
    return false;
}

// The option of `command` (or of a command above it) that the library's message names, and the
// name it goes by there; the longest name wins, so that --save-as is not taken for --save.
const CLI::Option* NamedOption(const CLI::App& command, const std::string& message, std::string* name) {
    const CLI::Option* found = nullptr;
    for (const CLI::App* level = &command; level != nullptr; level = level->get_parent()) {
        for (const CLI::Option* option : level->get_options()) {
            std::vector<std::string> names;
            for (const std::string& l : option->get_lnames()) names.push_back("--" + l);
            for (const std::string& s : option->get_snames()) names.push_back("-" + s);
            for (const std::string& candidate : names) {
                if (candidate.size() > name->size() && Names(message, candidate)) {
                    found = option;
                    *name = candidate;
                }
            }
        }
    }
    return found;
}

// The value given to option `name` as the user wrote it (`--name VALUE` or `--name=VALUE`),
// the first time it is given; false when none follows it.
bool ValueAsWritten(const std::string& name, int argc, char** argv, std::string* value) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind(name + "=", 0) == 0) {
            *value = word.substr(name.size() + 1);
            return true;
        }
        if (word != name) continue;
        if (i + 1 >= argc) return false;
        *value = argv[i + 1];
        return true;
    }
    return false;
}

// Where in `argv` the command's name stands, or `argc` for the program itself.
int CommandPosition(const CLI::App& app, const CLI::App& command, int argc, char** argv) {
    if (&command == &app) return argc;
    for (int i = 1; i < argc; ++i) {
        if (command.get_name() == argv[i]) return i;
    }
    return argc;
}

std::string UnknownWord(const CLI::App& app, int argc, char** argv) {
    const CLI::App* command = ParsedCommand(app);
    const int commandAt = CommandPosition(app, *command, argc, argv);
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        word = word.substr(0, word.find('='));
        // An option before the command belongs to the program, one after it to the command.
        const bool beforeCommand = i < commandAt;
        const std::vector<std::string> options = OptionNames(beforeCommand ? app : *command);
        if (word.size() < 2 || word[0] != '-' || std::find(options.begin(), options.end(), word) != options.end())
            continue;
        const std::string where = command == &app ? ""
                                  : beforeCommand ? " before the command"
                                                  : " of " + command->get_name();
        return "unknown option '" + word + "'" + where + DidYouMean(word, options);
    }
    const std::vector<std::string> extra = app.remaining(true);
    const std::string where = command == &app ? "" : " of " + command->get_name();
    return "unexpected argument '" + (extra.empty() ? std::string() : extra.front()) + "'" + where;
}

// A value that is missing, one too few or too many, or given to a flag.
std::string BadValue(const CLI::App& command, const CLI::Error& error, int argc, char** argv) {
    std::string name;
    const CLI::Option* option = NamedOption(command, error.what(), &name);
    if (option == nullptr) return error.what();
    std::string value;
    const bool given = ValueAsWritten(name, argc, argv, &value);
    if (!TakesValue(*option)) return name + " takes no value" + (given ? ", not '" + value + "'" : "");
    return name + " wants " + option->get_type_name() + (given ? ", not '" + value + "'" : "");
}

std::string MissingOption(const CLI::App& command, const CLI::Error& error) {
    std::string name;
    const CLI::Option* option = NamedOption(command, error.what(), &name);
    if (option == nullptr) return error.what();
    return command.get_name() + " needs " + name + " " + option->get_type_name();
}

// "A excludes B": the two options of which only one may be given.
std::string ExcludedOptions(const CLI::Error& error) {
    const std::string message = error.what();
    const std::string separator = " excludes ";
    const size_t at = message.find(separator);
    if (at == std::string::npos) return message;
    return message.substr(0, at) + " and " + message.substr(at + separator.size()) + " do not go together";
}

}  // namespace

std::vector<std::string> OptionNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::App* level = &command; level != nullptr; level = level->get_parent()) {
        for (const CLI::Option* option : level->get_options()) {
            for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
            for (const std::string& name : option->get_snames()) names.push_back("-" + name);
        }
    }
    return names;
}

CLI::Validator WholeNumber(int64_t lowest, int64_t highest) {
    const std::string range = "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    return CLI::Validator(
        [lowest, highest, range](std::string& value) {
            const std::string refused = "'" + value + "' is not " + range;
            const size_t digits = value.rfind('-', 0) == 0 ? 1 : 0;
            if (value.size() == digits || value.size() - digits > kMostDigits ||
                !std::all_of(value.begin() + static_cast<std::ptrdiff_t>(digits), value.end(),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
                return refused;
            const long long number = std::stoll(value);
            return number < lowest || number > highest ? refused : std::string();
        },
        "");
}

void UseOurHelp(CLI::App& app) { UseHelp(app, std::make_shared<OurHelp>()); }

std::string UsageErrorText(const CLI::App& app, const CLI::ParseError& error, int argc, char** argv) {
    const CLI::App& command = *ParsedCommand(app);
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) return UnknownWord(app, argc, argv);
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr ||
        dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr)
        return BadValue(command, error, argc, argv);
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) return MissingOption(command, error);
    if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) return ExcludedOptions(error);
    // The rest (a refused value) carry our validators' own words.
    return error.what();
}

int PrintRequestedText(const CLI::App& app, const CLI::Error& request, TerminalSink& out, TerminalSink& err) {
    std::ostringstream outText;
    std::ostringstream errText;
    const int status = app.exit(request, outText, errText);
    out.Write(outText.str());
    err.Write(errText.str());
    return status;
}

}  // namespace hostkit::cli

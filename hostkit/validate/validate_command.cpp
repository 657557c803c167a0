#include "hostkit/validate/validate_command.h"

#include <windows.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>
#include <string>

#include "hostkit/cli/usage_errors.h"
#include "hostkit/ini/output_file.h"
#include "hostkit/objects/calling_convention.h"
#include "hostkit/objects/library_search.h"
#include "hostkit/objects/module_paths.h"
#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/check_runner.h"
#include "hostkit/validate/checks.h"
#include "hostkit/validate/host_resources.h"
#include "hostkit/validate/result_files.h"

namespace {

const int kExitFailed = 1;
const int kLowestLevel = 1;
const int kHighestLevel = 5;
// Enough for level 4's cycles under Wine; a hang costs this much once per check that hangs.
const unsigned kDefaultTimeoutSeconds = 60;

// A day: longer limits are no use, and the limit in milliseconds must fit in 32 bits.
const unsigned kMaxTimeoutSeconds = 86400;
const uint32_t kMaxSeed = 0xFFFFFFFFu;

template <typename Fn>
Fn Resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

std::vector<std::string> CheckNames() {
    std::vector<std::string> names;
    for (const validate::CheckInfo& check : validate::AllChecks()) names.push_back(check.name);
    return names;
}

const validate::CheckInfo* FindCheck(const std::string& name) {
    for (const validate::CheckInfo& check : validate::AllChecks()) {
        if (name == check.name) return &check;
    }
    return nullptr;
}

// In the sanitizer build freed blocks wait in AddressSanitizer's quarantine, which the memory
// check would read as growth; vornhost runs without it there. Other builds never call this.
VORN_EXPORT const char* __asan_default_options() { return "quarantine_size_mb=0"; }

// A crash ends the child at once with the fault's code, without starting a debugger or an
// error report (under Wine: winedbg), which would cost seconds and could count as a hang.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS*) { return EXCEPTION_EXECUTE_HANDLER; }

// Why LoadLibraryByPath gave no module for `path`.
std::string WhyNotLoaded(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return "cannot load the plug-in '" + path + "': no such file";
    return "cannot load the plug-in '" + path +
           "': the file is there, but it is no library of this platform or one it needs is missing";
}

// The child: loads the plug-in, runs the one check and writes its result.
int RunOneCheck(const ValidateOptions& options) {
    validate::SetResultFile(options.resultFile);
    SetUnhandledExceptionFilter(EndOnCrash);
    const validate::CheckInfo* check = FindCheck(options.runCheck);
    validate::CheckEnv env;
    // The folder arrives without a trailing separator; the checks join names to it directly.
    env.scratchFolder = (std::filesystem::path(options.scratch) / "").string();
    env.seed = options.seed;
    env.resultFile = options.resultFile;
    env.replay = options.replay;
    try {
        validate::Expect(check != nullptr, "no check is named " + options.runCheck);
        env.plugin.path = options.plugin;
        env.plugin.module = hostkit::objects::LoadLibraryByPath(options.plugin);
        if (env.plugin.module == nullptr) {
            validate::ReportUnusablePlugin(options.resultFile, WhyNotLoaded(options.plugin));
            return kExitFailed;
        }
        env.plugin.getSupportedObjects = Resolve<GetSupportedObjectsFn>(env.plugin.module, "GetSupportedObjects");
        env.plugin.queryVornInterface = Resolve<QueryVornInterfaceFn>(env.plugin.module, "QueryVornInterface");
        env.plugin.killInterface = Resolve<KillInterfaceFn>(env.plugin.module, "KillInterface");
        if (check->run != validate::CheckExportsByName) validate::CheckExportsByName(env);
        validate::Breadcrumb(check->name);
        if (check->suites != nullptr) {
            validate::RunCaseGroup(env, check->suites);
        } else {
            check->run(env);
        }
        validate::WriteResult(true, "");
    } catch (const std::exception& failure) {
        validate::WriteResult(false, failure.what());
        return kExitFailed;
    }
    // The plug-in stays loaded: a check may leave objects behind, and unloading then is no
    // part of what the check examines.
    return 0;
}

uint32_t FreshSeed() {
    std::random_device device;
    return static_cast<uint32_t>(device());
}

// Whether the run includes the check: every check up to the level, or the one named by --only.
bool Selected(const ValidateOptions& options, const validate::CheckInfo& check) {
    return options.only.empty() ? check.level <= options.level : options.only == check.name;
}

// Whether the run includes a check that draws on the seed (level 5's random sequences).
bool UsesSeed(const ValidateOptions& options) {
    for (const validate::CheckInfo& check : validate::AllChecks()) {
        if (Selected(options, check) && check.level == kHighestLevel) return true;
    }
    return false;
}

int RunChecks(ValidateOptions options, hostkit::cli::TerminalSink& out, hostkit::cli::ProgramMessages& messages) {
    if (options.plugin.empty()) options.plugin = hostkit::objects::DefaultPluginPath();
    if (!options.seedGiven) options.seed = FreshSeed();
    // The results files obey the rule of every output: checked before any check runs.
    const std::string controller = hostkit::objects::ControllerPath();
    if (options.plugin.empty() || controller.empty()) {
        messages.Error(std::string("cannot find the plug-in and the controller library: ") +
                       hostkit::objects::kUnknownExecutableFolder);
        return kExitFailed;
    }
    const std::vector<std::string> inputs = {options.plugin, controller};
    std::string refusal;
    if (!hostkit::ini::MayWriteOutputs({options.json, options.junit}, inputs, options.force, &refusal)) {
        messages.Error(refusal);
        return kExitFailed;
    }
    // A library of the other calling convention is named before any check calls into it.
    for (const auto& [path, role] :
         {std::pair{options.plugin, "plug-in"}, std::pair{controller, "controller library"}}) {
        std::string error;
        if (hostkit::objects::MatchesHostConvention(path, role, &error)) continue;
        messages.Error(error);
        return kExitFailed;
    }
    validate::PrepareCheckProcesses();
    validate::RunSettings settings{options.plugin, options.seed, options.timeoutSeconds, ""};
    validate::RunSummary summary{options.plugin, options.level, options.seed, {}};
    const std::string seed = std::to_string(options.seed);
    if (UsesSeed(options)) out.WriteLine("seed " + seed + " (--seed " + seed + " repeats this run)");
    int failed = 0;
    for (const validate::CheckInfo& check : validate::AllChecks()) {
        if (!Selected(options, check)) continue;
        validate::CheckResult result = validate::RunCheckInChild(check, settings);
        // A plug-in that does not load fails every check alike: one error says it.
        if (result.unusablePlugin) {
            messages.Error(result.message);
            return kExitFailed;
        }
        if (result.died && check.afterDeath != nullptr && !result.state.empty()) {
            result.message = check.afterDeath(check, settings, result);
        }
        if (result.passed) {
            out.WriteLine("PASS " + result.name);
        } else {
            out.WriteLine("FAIL " + result.name + ": " + result.message);
            ++failed;
        }
        // Checks whose results nobody sees are not worth their minutes.
        if (!out.Flush()) return kExitFailed;
        summary.results.push_back(result);
    }
    out.WriteLine(std::to_string(static_cast<int>(summary.results.size()) - failed) + " passed, " +
                  std::to_string(failed) + " failed");
    bool written = true;
    const std::pair<const std::string*, std::string> results[] = {
        {&options.json, options.json.empty() ? std::string() : validate::ResultsAsJson(summary)},
        {&options.junit, options.junit.empty() ? std::string() : validate::ResultsAsJunit(summary)}};
    for (const auto& [path, text] : results) {
        std::string error;
        if (path->empty() || hostkit::ini::WriteOutputFile(*path, text, inputs, options.force, &error)) continue;
        messages.Error(error);
        written = false;
    }
    return failed == 0 && written ? 0 : kExitFailed;
}

std::string CheckLine(const validate::CheckInfo& check) {
    return "level " + std::to_string(check.level) + "  " + check.name;
}

int ListChecks(hostkit::cli::TerminalSink& out) {
    for (const validate::CheckInfo& check : validate::AllChecks()) out.WriteLine(CheckLine(check));
    return out.Flush() ? 0 : kExitFailed;
}

// Each case with its group; a case that no group runs would run nowhere, and a group without
// cases would pass without checking anything: both fail the listing.
int ListCases(hostkit::cli::TerminalSink& out, hostkit::cli::ProgramMessages& messages) {
    const std::vector<std::pair<std::string, std::string>> cases = validate::CasesByGroup();
    int faults = 0;
    for (const auto& [name, group] : cases) {
        out.WriteLine((group.empty() ? std::string("<no group>") : group) + "  " + name);
        if (group.empty()) ++faults;
    }
    for (const validate::CaseGroup& group : validate::CaseGroups()) {
        bool any = false;
        for (const auto& entry : cases) any = any || entry.second == group.name;
        if (any) continue;
        messages.Error(std::string("the case group '") + group.name + "' names suites with no case: " + group.suites);
        ++faults;
    }
    if (faults > 0) messages.Error(std::to_string(faults) + " cases or groups would run nowhere");
    return out.Flush() && faults == 0 ? 0 : kExitFailed;
}

}  // namespace

CLI::App* AddValidateCommand(CLI::App& app, ValidateOptions* options) {
    options->timeoutSeconds = kDefaultTimeoutSeconds;
    CLI::App* validate = app.add_subcommand("validate", "Check a plug-in against the monitor's contract");
    validate->add_option("--plugin", options->plugin, "The plug-in library (default: the one beside vornhost)")
        ->type_name("PATH");
    validate
        ->add_option("--level", options->level,
                     "1 exports, 2 every slot, 3 limits and round trip, 4 memory, 5 random calls (default 2)")
        ->type_name("1-5")
        ->check(hostkit::cli::WholeNumber(kLowestLevel, kHighestLevel));
    validate->add_option("--only", options->only, "Run only the check of this name (listed below)")
        ->type_name("NAME")
        ->check(CLI::Validator(
            [](std::string& name) {
                return FindCheck(name) != nullptr
                           ? std::string()
                           : "no check is named '" + name + "'" + hostkit::cli::DidYouMean(name, CheckNames());
            },
            "", "check name"));
    validate
        ->add_option(
            "--seed", options->seed,
            "Seed of level 5's random call sequences, 0 to " + std::to_string(kMaxSeed) + " (default: a fresh one)")
        ->type_name("N")
        ->check(hostkit::cli::WholeNumber(0, kMaxSeed))
        ->each([options](const std::string&) { options->seedGiven = true; });
    validate->add_option("--json", options->json, "Also write the results as JSON")->type_name("FILE");
    validate->add_option("--junit", options->junit, "Also write the results as JUnit XML")->type_name("FILE");
    validate->add_flag("--force", options->force, "Replace an existing results file (never an input)");
    validate
        ->add_option("--timeout", options->timeoutSeconds,
                     "Time limit of each check, 1 to " + std::to_string(kMaxTimeoutSeconds) + " (default " +
                         std::to_string(kDefaultTimeoutSeconds) + ")")
        ->type_name("SECONDS")
        ->check(hostkit::cli::WholeNumber(1, kMaxTimeoutSeconds));
    validate->add_flag("--list", options->list, "List the checks with their levels and run none");
    validate->add_flag("--list-cases", options->listCases)->group("");
    validate->add_option("--run-check", options->runCheck)->group("");
    validate->add_option("--result", options->resultFile)->group("");
    validate->add_option("--scratch", options->scratch)->group("");
    validate->add_option("--replay", options->replay)->group("");
    std::string list;
    for (const validate::CheckInfo& check : validate::AllChecks()) {
        list += "  " + CheckLine(check) + "\n";
    }
    validate->footer(
        "It drives the plug-in only through its three exports and raw slot numbers; every check runs in a\n"
        "process of its own with a time limit. Levels include the ones below them.\n\nChecks:\n" +
        list);
    return validate;
}

int RunValidateCommand(const ValidateOptions& options, hostkit::cli::TerminalSink& out,
                       hostkit::cli::ProgramMessages& messages) {
    if (options.list) return ListChecks(out);
    if (options.listCases) return ListCases(out, messages);
    return options.runCheck.empty() ? RunChecks(options, out, messages) : RunOneCheck(options);
}

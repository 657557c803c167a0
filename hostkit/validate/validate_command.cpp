#include "hostkit/validate/validate_command.h"

#include <stdio.h>
#include <windows.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>
#include <string>

#include "hostkit/ini/output_file.h"
#include "hostkit/objects/module_paths.h"
#include "hostkit/validate/check_runner.h"
#include "hostkit/validate/checks.h"
#include "hostkit/validate/result_files.h"

namespace {

const int kExitFailed = 1;
const int kLowestLevel = 1;
const int kHighestLevel = 5;
// Enough for level 4's cycles under Wine; a hang costs this much once per check that hangs.
const unsigned kDefaultTimeoutSeconds = 60;

struct Options {
    std::string plugin;
    int level = 2;
    std::string only;
    uint32_t seed = 0;
    bool seedGiven = false;
    std::string json;
    std::string junit;
    bool force = false;
    unsigned timeoutSeconds = kDefaultTimeoutSeconds;
    // The child's side: the check to run, where its result goes, and its own folder.
    std::string runCheck;
    std::string resultFile;
    std::string scratch;
    std::string replay;
};

template <typename Fn>
Fn Resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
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

// The child: loads the plug-in, runs the one check and writes its result.
int RunOneCheck(const Options& options) {
    validate::SetResultFile(options.resultFile);
    SetUnhandledExceptionFilter(EndOnCrash);
    const validate::CheckInfo* check = FindCheck(options.runCheck);
    validate::CheckEnv env;
    // Given without its trailing separator: a backslash before the closing quote would escape it.
    env.scratchFolder = (std::filesystem::path(options.scratch) / "").string();
    env.seed = options.seed;
    env.resultFile = options.resultFile;
    env.replay = options.replay;
    try {
        validate::Expect(check != nullptr, "no check is named " + options.runCheck);
        env.plugin.module = LoadLibraryA(options.plugin.c_str());
        validate::Expect(env.plugin.module != nullptr,
                         "expected the plug-in " + options.plugin + " to load, but it did not");
        env.plugin.getSupportedObjects = Resolve<GetSupportedObjectsFn>(env.plugin.module, "GetSupportedObjects");
        env.plugin.queryVornInterface = Resolve<QueryVornInterfaceFn>(env.plugin.module, "QueryVornInterface");
        env.plugin.killInterface = Resolve<KillInterfaceFn>(env.plugin.module, "KillInterface");
        if (check->run != validate::CheckExportsByName) validate::CheckExportsByName(env);
        validate::Breadcrumb(check->name);
        check->run(env);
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

int RunChecks(Options options) {
    if (options.plugin.empty()) options.plugin = hostkit::objects::DefaultPluginPath();
    if (!options.seedGiven) options.seed = FreshSeed();
    if (!options.only.empty() && FindCheck(options.only) == nullptr) {
        fprintf(stderr, "vornhost: error: no check is named '%s'\n", options.only.c_str());
        return kExitFailed;
    }
    // The results files obey the rule of every output: checked before any check runs.
    const std::vector<std::string> inputs = {options.plugin, hostkit::objects::ControllerPath()};
    for (const std::string* output : {&options.json, &options.junit}) {
        std::string error;
        if (output->empty() || hostkit::ini::MayWriteOutput(*output, inputs, options.force, &error)) continue;
        fprintf(stderr, "vornhost: error: %s\n", error.c_str());
        return kExitFailed;
    }
    validate::RunSettings settings{options.plugin, options.seed, options.timeoutSeconds, ""};
    validate::RunSummary summary{options.plugin, options.level, options.seed, {}};
    int failed = 0;
    for (const validate::CheckInfo& check : validate::AllChecks()) {
        if (options.only.empty() ? check.level > options.level : options.only != check.name) continue;
        validate::CheckResult result = validate::RunCheckInChild(check, settings);
        if (result.died && check.afterDeath != nullptr && !result.state.empty()) {
            result.message = check.afterDeath(check, settings, result);
        }
        if (result.passed) {
            printf("PASS %s\n", result.name.c_str());
        } else {
            printf("FAIL %s: %s\n", result.name.c_str(), result.message.c_str());
            ++failed;
        }
        fflush(stdout);
        summary.results.push_back(result);
    }
    printf("%d passed, %d failed\n", static_cast<int>(summary.results.size()) - failed, failed);
    bool written = true;
    const std::pair<const std::string*, std::string> results[] = {
        {&options.json, options.json.empty() ? std::string() : validate::ResultsAsJson(summary)},
        {&options.junit, options.junit.empty() ? std::string() : validate::ResultsAsJunit(summary)}};
    for (const auto& [path, text] : results) {
        std::string error;
        if (path->empty() || hostkit::ini::WriteOutputFile(*path, text, inputs, options.force, &error)) continue;
        fprintf(stderr, "vornhost: error: %s\n", error.c_str());
        written = false;
    }
    return failed == 0 && written ? 0 : kExitFailed;
}

}  // namespace

int RunValidateCommand(int argc, char** argv) {
    CLI::App app(
        "Checks a type-5 plug-in against the monitor's contract through its three exports and raw slot numbers.\n"
        "Every check runs in a process of its own with a time limit.",
        "vornhost validate");
    Options options;
    app.add_option("--plugin", options.plugin, "The plug-in library (default: the one beside vornhost)")
        ->type_name("PATH");
    app.add_option("--level", options.level,
                   "1 exports, 2 every slot, 3 limits and round trip, 4 memory, 5 random calls")
        ->check(CLI::Range(kLowestLevel, kHighestLevel));
    app.add_option("--only", options.only, "Run only the check of this name")->type_name("NAME");
    app.add_option("--seed", options.seed, "Seed of level 5's random call sequences (default: a fresh one)")
        ->each([&options](const std::string&) { options.seedGiven = true; });
    app.add_option("--json", options.json, "Also write the results as JSON")->type_name("FILE");
    app.add_option("--junit", options.junit, "Also write the results as JUnit XML")->type_name("FILE");
    app.add_flag("--force", options.force, "Replace an existing results file (never an input)");
    app.add_option("--timeout", options.timeoutSeconds, "Time limit of each check in seconds")
        ->check(CLI::PositiveNumber);
    app.add_option("--run-check", options.runCheck)->group("");
    app.add_option("--result", options.resultFile)->group("");
    app.add_option("--scratch", options.scratch)->group("");
    app.add_option("--replay", options.replay)->group("");
    std::string list;
    for (const validate::CheckInfo& check : validate::AllChecks()) {
        list += "  level " + std::to_string(check.level) + "  " + check.name + "\n";
    }
    app.footer("Checks:\n" + list);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return options.runCheck.empty() ? RunChecks(options) : RunOneCheck(options);
}

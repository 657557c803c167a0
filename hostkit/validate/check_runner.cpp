#include "hostkit/validate/check_runner.h"

#include <stdio.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "hostkit/validate/command_line.h"
#include "vorn/kestrane_journal.h"

namespace validate {

namespace {

const DWORD kMillisecondsPerSecond = 1000;
const UINT kHungExitCode = 0xDEAD;
const char kRunning[] = "RUNNING ";
const char kPass[] = "PASS";
const char kFail[] = "FAIL ";
const char kUnusable[] = "UNUSABLE ";
// Names a check's folder may take before the runner gives up on making one.
const int kScratchAttempts = 1000;

std::string SelfPath() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string Hex(DWORD value) {
    char text[16];
    snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

// What the child was doing when it stopped answering, from its last note.
std::string During(const std::string& result) {
    return StartsWith(result, kRunning) ? " during " + result.substr(sizeof kRunning - 1) : "";
}

// A path as the file system takes it: the platform layer's module names separate folders with
// backslashes everywhere, as Windows does.
std::filesystem::path FileSystemPath(std::string path) {
#ifndef _WIN32
    std::replace(path.begin(), path.end(), '\\', '/');
#endif
    return std::filesystem::path(path);
}

bool IsLibrary(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".dll" || extension == ".so";
}

// A copy of vornhost in `folder`, for a check that must run where the plug-in finds another
// controller than vornhost's own: with the libraries that lie beside vornhost (natively its
// platform layer; the plug-in a wrapper plug-in forwards to) but without the control folder,
// and for kControllerWithoutExport with the plug-in under test copied in as
// control/Kestrane.dll, a library that lacks GetObjectController, for kCheckingController with
// the checking controller copied in as control/Kestrane.dll. Gives the copy's path.
// Copies on Windows, never hard links: a link to a program or library that some process of the
// system runs (this vornhost, above all) cannot be removed there until that process ends, and the
// folder must go as soon as the check's own process has.
std::string PrepareHostFolder(const std::filesystem::path& folder, HostFolder kind, const std::string& self,
                              const std::string& plugin) {
    namespace fs = std::filesystem;
    const fs::path source = FileSystemPath(self);
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(source.parent_path())) {
        if (entry.is_regular_file() && IsLibrary(entry.path())) {
            fs::copy_file(entry.path(), folder / entry.path().filename());
        }
    }
    const fs::path copy = folder / source.filename();
#ifdef _WIN32
    fs::copy_file(source, copy);
#else
    // A POSIX system removes a link to a running program like any other name, so vornhost itself
    // (a hundred megabytes with its debug information) is linked, not copied, where it can be: a
    // run of every check would otherwise copy it a dozen times. Another file system takes a copy.
    std::error_code notLinked;
    fs::create_hard_link(source, copy, notLinked);
    if (notLinked) fs::copy_file(source, copy);
#endif
    if (kind == HostFolder::kControllerWithoutExport) {
        fs::create_directories(folder / "control");
        // A copy also because the dynamic loader takes a link to a loaded library for that library.
        fs::copy_file(FileSystemPath(plugin), folder / "control" / "Kestrane.dll");
    }
    if (kind == HostFolder::kCheckingController) {
        fs::create_directories(folder / "control");
        fs::copy_file(source.parent_path() / KESTRANE_JOURNAL_LIBRARY, folder / "control" / "Kestrane.dll");
    }
    return copy.string();
}

// Seeds the run's random number from the device and the clock: the device alone may repeat
// its numbers where it is a pseudo-random generator (older mingw-w64 runtimes).
uint32_t RandomRunNumber() {
    std::random_device device;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{device(), static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
    std::mt19937 mixer(seed);
    return mixer();
}

}  // namespace

const std::string& RunTag() {
    static const std::string tag = [] {
        char number[16];
        snprintf(number, sizeof number, "%08x", static_cast<unsigned>(RandomRunNumber()));
        return std::to_string(GetCurrentProcessId()) + "-" + number;
    }();
    return tag;
}

std::filesystem::path NewScratchFolder(const std::filesystem::path& root, const std::string& check,
                                       std::string* error) {
    namespace fs = std::filesystem;
    const std::string stem = "vornhost-validate-" + RunTag() + "-" + check + "-";
    std::error_code failed;
    for (int attempt = 0; !failed && attempt < kScratchAttempts; ++attempt) {
        const fs::path folder = root / (stem + std::to_string(attempt));
        if (fs::create_directory(folder, failed)) return folder;
    }
    *error = "no new folder " + (root / (stem + "N")).string() + " could be made" +
             (failed ? ": " + failed.message() : std::string());
    return fs::path();
}

void ReportUnusablePlugin(const std::string& resultFile, const std::string& message) {
    std::ofstream(resultFile, std::ios::binary) << kUnusable << message;
}

namespace {

// Runs the check's process with its files in `scratch` and fills in how it ended.
void RunInFolder(const CheckInfo& check, const RunSettings& settings, const std::filesystem::path& scratch,
                 CheckResult* result) {
    const std::filesystem::path resultFile = scratch / "result.txt";
    std::string self = SelfPath();
    if (check.folder != HostFolder::kBesideController) {
        try {
            self = PrepareHostFolder(scratch / "host", check.folder, self, settings.plugin);
        } catch (const std::exception& failure) {
            result->message =
                std::string("expected to prepare a folder for the check's process, but ") + failure.what();
            return;
        }
    }
    std::vector<std::string> arguments = {self,       "validate",          "--run-check", check.name,
                                          "--plugin", settings.plugin,     "--seed",      std::to_string(settings.seed),
                                          "--result", resultFile.string(), "--scratch",   scratch.string()};
    if (!settings.replay.empty()) arguments.insert(arguments.end(), {"--replay", settings.replay});
    std::string line = CommandLine(arguments);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(self.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        result->message = "expected to start the check's process " + self + ", but it did not start";
        return;
    }
    const DWORD waited = WaitForSingleObject(process.hProcess, settings.timeoutSeconds * kMillisecondsPerSecond);
    if (waited == WAIT_TIMEOUT) TerminateProcess(process.hProcess, kHungExitCode);
    if (waited == WAIT_TIMEOUT) WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    if (process.hThread != nullptr) CloseHandle(process.hThread);

    const std::string written = ReadAll(resultFile);
    result->state = ReadAll(StateFileOf(resultFile.string()));
    const bool answered = (exitCode == 0 && written == kPass) || StartsWith(written, kFail);
    result->died = waited == WAIT_TIMEOUT || !answered;
    if (waited == WAIT_TIMEOUT) {
        result->message = "expected an answer within " + std::to_string(settings.timeoutSeconds) +
                          " s, but the check hung" + During(written);
    } else if (exitCode == 0 && written == kPass) {
        result->passed = true;
    } else if (StartsWith(written, kFail)) {
        result->message = written.substr(sizeof kFail - 1);
    } else if (StartsWith(written, kUnusable)) {
        result->died = false;
        result->unusablePlugin = true;
        result->message = written.substr(sizeof kUnusable - 1);
    } else {
        result->message =
            "expected the check to end normally, but it crashed with exit code " + Hex(exitCode) + During(written);
    }
}

}  // namespace

CheckResult RunCheckInChild(const CheckInfo& check, const RunSettings& settings) {
    CheckResult result;
    result.name = check.name;
    result.level = check.level;
    const auto start = std::chrono::steady_clock::now();
    std::string scratchError;
    std::error_code noTemp;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(noTemp);
    const std::filesystem::path scratch =
        noTemp ? std::filesystem::path() : NewScratchFolder(temp, check.name, &scratchError);
    if (noTemp) scratchError = "the temporary folder is unknown: " + noTemp.message();
    if (scratch.empty()) {
        result.message = "expected a folder for the check's files, but " + scratchError;
        return result;
    }
    RunInFolder(check, settings, scratch, &result);
    // The check's process has ended (or was ended), and nothing it ran from is in use any more.
    std::error_code notRemoved;
    std::filesystem::remove_all(scratch, notRemoved);
    if (notRemoved) {
        fprintf(stderr, "vornhost: warning: cannot remove %s: %s\n", scratch.string().c_str(),
                notRemoved.message().c_str());
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace validate

#include "tests/support/hostkit/program_runner.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "hostkit/objects/module_paths.h"
#include "tests/support/hostkit/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace {

std::string Quoted(const std::string& argument) {
    if (argument.find('"') != std::string::npos) throw std::invalid_argument("argument holds a quote: " + argument);
    // Backslashes right before the closing quote escape it: a folder's trailing one is doubled.
    size_t trailing = 0;
    while (trailing < argument.size() && argument[argument.size() - 1 - trailing] == '\\') ++trailing;
    return "\"" + argument + std::string(trailing, '\\') + "\"";
}

// The exit code from what system() answers: the code itself on Windows, a wait status elsewhere.
int ExitCodeOf(int status) {
#ifdef _WIN32
    return status;
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

// cmd.exe (which system() runs on Windows) drops the first and the last double quote of a command
// line that starts with one, so the whole line gets one more pair there.
std::string ForShell(const std::string& command) {
#ifdef _WIN32
    return "\"" + command + "\"";
#else
    return command;
#endif
}

// Runs the shell command; on Windows, when asked, with a wide command line made from its UTF-8.
int RunShellCommand(const std::string& command, bool wide) {
#ifdef _WIN32
    if (wide) {
        const int size = MultiByteToWideChar(CP_UTF8, 0, command.data(), static_cast<int>(command.size()), nullptr, 0);
        std::wstring wideCommand(static_cast<size_t>(size), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, command.data(), static_cast<int>(command.size()), &wideCommand[0], size);
        return _wsystem(wideCommand.c_str());
    }
#else
    (void)wide;
#endif
    return system(command.c_str());
}

}  // namespace

std::string VornhostPath() { return hostkit::objects::ExecutableFolder() + VORNHOST_FILE_NAME; }

std::string ExampleFolder() { return hostkit::objects::ExampleFolder(); }

ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                         const std::string& scratchFolder, const RunOptions& options) {
    const std::string outPath = (std::filesystem::path(scratchFolder) / "stdout.txt").string();
    const std::string errPath = (std::filesystem::path(scratchFolder) / "stderr.txt").string();
    std::string command = Quoted(path);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += " > " + Quoted(options.stdoutTo.empty() ? outPath : options.stdoutTo) + " 2> " +
               Quoted(options.stderrTo.empty() ? errPath : options.stderrTo);
    ProgramResult result;
    result.exitCode = ExitCodeOf(RunShellCommand(ForShell(command), options.wideCommandLine));
    if (options.stdoutTo.empty()) result.out = ReadTextFile(outPath);
    if (options.stderrTo.empty()) result.err = ReadTextFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

ProgramResult RunVornhost(const std::vector<std::string>& arguments, const std::string& scratchFolder,
                          const RunOptions& options) {
    return RunProgram(VornhostPath(), arguments, scratchFolder, options);
}

std::string FullDevicePath() {
#ifdef _WIN32
    // Wine exports its version from ntdll; Windows has no such export and no such device.
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    const bool underWine = ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    return underWine ? "Z:\\dev\\full" : "";
#else
    return "/dev/full";
#endif
}

#include "tests/hostkit/program_runner.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "hostkit/module_paths.h"
#include "tests/hostkit/temp_folder.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

std::string Quoted(const std::string& argument) {
    if (argument.find('"') != std::string::npos) throw std::invalid_argument("argument holds a quote: " + argument);
    return "\"" + argument + "\"";
}

// The exit code from what system() answers: the code itself on Windows, a wait status elsewhere.
int ExitCodeOf(int status) {
#ifdef _WIN32
    return status;
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

// The environment the child runs with. In the sanitizer build LeakSanitizer's own tracer thread
// crashes (signal 11 in StopTheWorld) at the exit of one vornhost run that the end-to-end tests
// start through system(), though the same run from a shell is clean; the children run without
// leak detection there, and leaks of vornhost are left to the tests of its parts.
std::string ChildEnvironment() {
#ifdef _WIN32
    return "";
#else
    return "ASAN_OPTIONS=detect_leaks=0 ";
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

}  // namespace

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string VornhostPath() { return hostkit::ExecutableFolder() + VORNHOST_FILE_NAME; }

std::string ExampleFolder() { return hostkit::ExampleFolder(); }

ProgramResult RunVornhost(const std::vector<std::string>& arguments, const std::string& scratchFolder) {
    const std::string outPath = (std::filesystem::path(scratchFolder) / "stdout.txt").string();
    const std::string errPath = (std::filesystem::path(scratchFolder) / "stderr.txt").string();
    std::string command = ChildEnvironment() + Quoted(VornhostPath());
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += " > " + Quoted(outPath) + " 2> " + Quoted(errPath);
    ProgramResult result;
    result.exitCode = ExitCodeOf(system(ForShell(command).c_str()));
    result.out = ReadTextFile(outPath);
    result.err = ReadTextFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

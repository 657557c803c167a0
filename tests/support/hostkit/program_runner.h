// Runs a program of the reference host (vornhost, vornview) as a separate process and collects
// what it printed. Under Wine the test program is a Windows process, so it starts the .exe as one
// too.
#pragma once

#include <string>
#include <vector>

#include "tests/support/hostkit/text_lines.h"

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The path of vornhost beside the test program.
std::string VornhostPath();
// The folder of the shipped example in the build tree (share/vorn/examples beside bin/).
std::string ExampleFolder();

// Where a run's standard output and error go, and how its arguments travel.
struct RunOptions {
    // A file or device that standard output or error is sent to instead of being collected (the
    // result's text for that stream stays empty).
    std::string stdoutTo;
    std::string stderrTo;
    // On Windows the command line is passed wide, so that UTF-8 arguments arrive whole; the ANSI
    // command line carries every byte as a character of the ANSI code page. Natively arguments
    // are bytes either way.
    bool wideCommandLine = false;
};

// Runs the program at `path` with the arguments (each passed as one argument; none may hold a
// double quote), its output going to files in `scratchFolder` unless `options` send it elsewhere.
ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                         const std::string& scratchFolder, const RunOptions& options = RunOptions());
// RunProgram for vornhost.
ProgramResult RunVornhost(const std::vector<std::string>& arguments, const std::string& scratchFolder,
                          const RunOptions& options = RunOptions());

// A device that takes no byte for lack of space, for a program's output: /dev/full natively, the
// same device through Wine's drive Z: on Windows under Wine, and empty on Windows itself, which
// has none.
std::string FullDevicePath();

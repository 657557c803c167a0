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

// Runs the program at `path` with the arguments (each passed as one argument; none may hold a
// double quote), its output going to files in `scratchFolder`.
ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                         const std::string& scratchFolder);
// RunProgram for vornhost.
ProgramResult RunVornhost(const std::vector<std::string>& arguments, const std::string& scratchFolder);

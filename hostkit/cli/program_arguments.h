// The programs' command line: the arguments as the commands read them, and how an argument
// reaches the configuration or the file calls. Natively the arguments are argv's bytes, in the
// locale's character set. On Windows they are read from the wide command line and held in UTF-8,
// so that no character is replaced on the way (the C runtime's argv is in the ANSI code page with
// best-fit mapping, which made "Łódź" "Lodz"). program_arguments_posix.cpp and program_arguments_windows.cpp
// implement the platform's part, one of them in each build.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace hostkit::cli {

// The program's arguments, its name first: natively argv as it is; on Windows the wide command
// line (GetCommandLineW, split by CommandLineToArgvW) in UTF-8, or argv when that cannot be read.
std::vector<std::string> ArgumentsOfThisProgram(int argc, char** argv);

// Arguments held for a parser that wants main's argc and argv.
class ProgramArguments {
public:
    explicit ProgramArguments(std::vector<std::string> arguments);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    // Count() arguments, the program's name first; Values()[Count()] is null. The pointers stay
    // valid while this object lives.
    int Count() const { return static_cast<int>(arguments_.size()); }
    char** Values() { return values_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> values_;
};

// An argument of ArgumentsOfThisProgram as configuration text (a title; a layer, scene or table
// name), which is Windows-1252: natively converted as ConfigTextFromTerminal converts text typed at
// a terminal of the locale's character set; on Windows with WideCharToMultiByte(1252,
// WC_NO_BEST_FIT_CHARS). False, with /*out*/ *why worded as Cp1252FromUtf8 words it, when
// Windows-1252 cannot hold it: the Windows build refuses what the native build refuses.
bool ConfigTextFromArgument(const std::string& argument, std::string* text, std::string* why);

// An argument of ArgumentsOfThisProgram as the programs' file calls take a file name: natively as
// it is; on Windows, whose file calls here are the ANSI ones, in the ANSI code page (CP_ACP, best
// fit included), as the C runtime's argv gave every argument.
std::string FileNameFromArgument(const std::string& argument);

// Lets every option of `app` and of its commands but those named in `configTextOptions` take its
// values through FileNameFromArgument: those name files or are words of the program's own, while
// the named ones carry configuration text for ConfigTextFromArgument.
void TakeValuesAsFileNames(CLI::App& app, const std::vector<std::string>& configTextOptions);

}  // namespace hostkit::cli

/*
 * Decides whether an output path may be written, testing for a clash with an input before `force`
 * is looked at.
 */
#include "hostkit/vornhost/output_files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool CheckOutputFile(const std::string& path, const std::vector<std::string>& inputs, bool force, std::string* error) {
    std::error_code failed;
    if (!fs::exists(path, failed)) return true;
    for (const std::string& input : inputs) {
        if (fs::equivalent(path, input, failed)) {
            *error = "'" + path + "' is the input '" + input + "'; vornhost never writes over its inputs";
            return false;
        }
    }
    // Reached only past the loop, so `force` cannot permit writing over an input.
    if (force) return true;
    *error = "'" + path + "' exists; add --force to replace it";
    return false;
}

/*
 * Joins operation, path and system reason into the message of a failed operation.
 */
#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

std::string FileOperationFailed(const std::string& what, const std::string& path, const std::string& reason) {
    return "cannot " + what + " '" + path + "': " + reason;
}

}  // namespace hostkit::ini

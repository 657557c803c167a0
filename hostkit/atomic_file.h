// Replacing a file so that it is either wholly old or wholly new: the new contents go to a
// temporary file in the same folder, which is then renamed over the target.
#pragma once

#include <string>

namespace hostkit {

// Writes `contents` to `path`. On failure the file at `path` is as it was, the temporary file is
// gone, and /*out*/ *error says what failed. A new file takes the permissions of the one it
// replaces.
bool ReplaceFileAtomically(const std::string& path, const std::string& contents, std::string* error);

}  // namespace hostkit

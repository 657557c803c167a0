#include "hostkit/ini/output_file.h"

#include "hostkit/ini/atomic_file.h"
#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

bool MayWriteOutput(const std::string& path, const std::vector<std::string>& inputs, bool force, std::string* error) {
    std::string kind;
    const FileKind found = KindOfFile(path, &kind);
    if (found == FileKind::kMissing) return true;
    for (const std::string& input : inputs) {
        if (IsSameFile(path, input)) {
            *error = "cannot write '" + path + "': it is the input '" + input + "', and no input is ever written over";
            return false;
        }
    }
    if (found == FileKind::kOther) {
        *error = "cannot write '" + path + "': it is " + kind + ", not a regular file";
        return false;
    }
    if (force) return true;
    *error = "cannot write '" + path + "': it exists; add --force to replace it";
    return false;
}

bool WriteOutputFile(const std::string& path, const std::string& contents, const std::vector<std::string>& inputs,
                     bool force, std::string* error) {
    return MayWriteOutput(path, inputs, force, error) && ReplaceFileAtomically(path, contents, error);
}

}  // namespace hostkit::ini

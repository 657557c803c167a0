#include "hostkit/ini/user_files.h"

#include "hostkit/ini/atomic_file.h"
#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

bool CreateFileAtomically(const std::string& path, const std::string& contents, std::string* error,
                          const std::string& copiedFrom) {
    const auto publish = [](const std::string& temporary, const std::string& target, std::string* failure) {
        bool existed = false;
        if (PublishDurably(temporary, target, &existed, failure)) return true;
        if (existed) {
            *failure =
                "another program created it after it was checked, and it is left as that program wrote it; "
                "add --force to replace it";
        }
        return false;
    };
    return WriteThroughTemporary(path, contents, copiedFrom, "write", publish, error);
}

}  // namespace hostkit::ini

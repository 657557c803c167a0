#include "hostkit/ini/user_files.h"

#include <filesystem>
#include <system_error>

#include "hostkit/ini/atomic_file.h"
#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

bool CreateFileAtomically(const std::string& path, const std::string& contents, std::string* error,
                          const std::string& copiedFrom) {
    const std::string target = FileBehindLinks(path);
    std::string failure;
    InterruptRemoval removal;
    const std::string temporary = WriteTemporaryBeside(target, contents, copiedFrom, &removal, &failure);
    if (temporary.empty()) {
        *error = "cannot write '" + path + "': " + failure;
        return false;
    }
    bool existed = false;
    if (PublishDurably(temporary, target, &existed, &failure)) return true;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    *error = existed ? "cannot write '" + path +
                           "': another program created it after it was checked, and it is left as that "
                           "program wrote it; add --force to replace it"
                     : "cannot write '" + path + "': " + failure;
    return false;
}

}  // namespace hostkit::ini

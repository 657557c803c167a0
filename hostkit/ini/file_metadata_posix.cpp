#include "hostkit/ini/file_metadata_posix.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace hostkit::ini {

namespace {

const mode_t kDefaultMode = 0666;
const mode_t kPrivateMode = 0600;
const mode_t kPermissionBits = 0777;
const mode_t kModeBits = 07777;

// One xattr call on a path or on an open file, retried while the attribute or the list grows
// between asking its size and reading it.
template <typename Call>
bool ReadGrowing(Call call, std::string* bytes, int* reason) {
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) break;
        bytes->assign(static_cast<size_t>(size), '\0');
        const ssize_t got = call(bytes->empty() ? nullptr : &(*bytes)[0], bytes->size());
        if (got >= 0) {
            bytes->resize(static_cast<size_t>(got));
            return true;
        }
        if (errno != ERANGE) break;
    }
    *reason = errno;
    return false;
}

// The names in a list that listxattr fills (each ends with a NUL). A file system without
// extended attributes has none.
bool Names(const std::string& list, int reason, bool listed, std::vector<std::string>* names) {
    names->clear();
    if (!listed) return reason == ENOTSUP;
    for (size_t start = 0; start < list.size();) {
        const size_t end = list.find('\0', start);
        names->push_back(list.substr(start, end - start));
        start = end == std::string::npos ? list.size() : end + 1;
    }
    return true;
}

std::string CannotKeep(const std::string& what, const std::string& replaced, int reason) {
    return "cannot keep the " + what + " of '" + replaced + "' on its new text: " + strerror(reason);
}

bool KeepOwnerAndGroup(int descriptor, const struct stat& wanted, const std::string& replaced, std::string* error) {
    struct stat now;
    if (fstat(descriptor, &now) != 0) return true;
    if (wanted.st_uid == now.st_uid && wanted.st_gid == now.st_gid) return true;
    if (fchown(descriptor, wanted.st_uid, wanted.st_gid) == 0) return true;
    *error = CannotKeep("owner and group", replaced, errno) + " (user " + std::to_string(wanted.st_uid) + ", group " +
             std::to_string(wanted.st_gid) + "; save it as its owner, or as root)";
    return false;
}

// Copies every extended attribute of `replaced` and removes those the new file has of its own.
bool KeepAttributes(int descriptor, const std::string& replaced, std::string* error) {
    std::string list;
    int reason = 0;
    std::vector<std::string> wanted;
    const bool listed =
        ReadGrowing([&](char* to, size_t size) { return listxattr(replaced.c_str(), to, size); }, &list, &reason);
    if (!Names(list, reason, listed, &wanted)) {
        *error = CannotKeep("extended attributes", replaced, reason);
        return false;
    }
    std::vector<std::string> own;
    const bool ownListed =
        ReadGrowing([&](char* to, size_t size) { return flistxattr(descriptor, to, size); }, &list, &reason);
    if (!Names(list, reason, ownListed, &own)) {
        *error = CannotKeep("extended attributes", replaced, reason);
        return false;
    }
    for (const std::string& name : own) {
        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) continue;
        if (fremovexattr(descriptor, name.c_str()) != 0 && errno != ENODATA) {
            *error = "cannot remove the extended attribute '" + name + "' that the new text of '" + replaced +
                     "' got from its folder: " + strerror(errno);
            return false;
        }
    }
    for (const std::string& name : wanted) {
        std::string value;
        const bool read = ReadGrowing(
            [&](char* to, size_t size) { return getxattr(replaced.c_str(), name.c_str(), to, size); }, &value, &reason);
        if (!read && reason == ENODATA) continue;
        if (!read || fsetxattr(descriptor, name.c_str(), value.data(), value.size(), 0) != 0) {
            *error = CannotKeep("extended attribute '" + name + "'", replaced, read ? errno : reason);
            return false;
        }
    }
    return true;
}

}  // namespace

mode_t CreationMode(const NewFileModel& model) {
    if (model.role == NewFileModel::Role::kReplaced) return kPrivateMode;
    struct stat input;
    if (model.role == NewFileModel::Role::kCopied && stat(model.path.c_str(), &input) == 0) {
        return input.st_mode & kPermissionBits;
    }
    return kDefaultMode;
}

// The owner comes first, since a change of owner clears file capabilities and the set-user and
// set-group bits; the mode comes last, after the ACL, whose mask it sets to the same group bits.
bool KeepReplacedMetadata(int descriptor, const std::string& replaced, std::string* error) {
    struct stat wanted;
    if (stat(replaced.c_str(), &wanted) != 0) return true;
    if (!KeepOwnerAndGroup(descriptor, wanted, replaced, error) || !KeepAttributes(descriptor, replaced, error)) {
        return false;
    }
    if (fchmod(descriptor, wanted.st_mode & kModeBits) != 0) {
        *error = CannotKeep("permissions", replaced, errno);
        return false;
    }
    return true;
}

}  // namespace hostkit::ini

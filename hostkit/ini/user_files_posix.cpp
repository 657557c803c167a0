// The file rules of user_files.h through POSIX calls.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "hostkit/ini/platform_files.h"
#include "hostkit/ini/user_files.h"

namespace hostkit::ini {

namespace {

namespace fs = std::filesystem;

const char kOwnExecutable[] = "/proc/self/exe";

// The program's own file, by the path its link gives. The link is read rather than followed:
// under valgrind a stat of /proc/self/exe reaches valgrind's tool, while reading the link gives
// the program that valgrind runs.
std::string OwnExecutable() {
    char path[PATH_MAX];
    const ssize_t length = readlink(kOwnExecutable, path, sizeof path);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path) return kOwnExecutable;
    return std::string(path, static_cast<size_t>(length));
}

int AddLoadedFile(struct dl_phdr_info* info, size_t, void* data) {
    auto* files = static_cast<std::vector<std::string>*>(data);
    // The executable itself comes with an empty name; it is added by its own link.
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') files->push_back(info->dlpi_name);
    return 0;
}

// Whether the file system refuses renameat2's flag (rather than the move itself).
bool RefusesNoReplace(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP; }

// Moves `from` to `to` unless `to` exists; errno tells a failure.
bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (!RefusesNoReplace(errno)) return false;
    // link fails when `to` exists, as the refused rename would have; the new file then has two
    // names for a moment, and the temporary one goes.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    unlink(from.c_str());
    return true;
}

void FlushFolderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

bool IdentifyFile(const std::string& path, FileId* id) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return false;
    id->volume = static_cast<uint64_t>(status.st_dev);
    id->index = static_cast<uint64_t>(status.st_ino);
    return true;
}

std::vector<std::string> LoadedCodeFiles() {
    std::vector<std::string> files = {OwnExecutable()};
    dl_iterate_phdr(AddLoadedFile, &files);
    return files;
}

std::string LinkRefusal(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return "";
    if (stat(path.c_str(), &status) == 0) return "";
    if (errno == ELOOP) return "it is a symbolic link that leads round in a loop";
    const std::string behind = FileBehindLinks(path);
    std::string folder = fs::path(behind).parent_path().string();
    if (folder.empty()) folder = ".";
    if (stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return "";
    return "it is a symbolic link to '" + behind + "', in the folder '" + folder + "', which does not exist";
}

std::string ComparableName(const std::string& path) {
    std::error_code ignored;
    return fs::absolute(FileBehindLinks(path), ignored).lexically_normal().string();
}

bool PublishDurably(const std::string& from, const std::string& to, bool* existed, std::string* error) {
    if (!MoveWithoutReplacing(from, to)) {
        *existed = errno == EEXIST;
        *error = FileOperationFailed("create", to, strerror(errno));
        return false;
    }
    // The new name lives in the folder: flush it too, so that a power cut cannot undo it.
    FlushFolderOf(to);
    return true;
}

}  // namespace hostkit::ini

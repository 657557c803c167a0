/*
 * Gives a test its own folder and reads, writes and compares the files in it. The constructor
 * makes the folder under the system's temporary directory and the destructor removes it.
 * FolderSnapshot builds on ReadTextFile, so an unreadable file appears in it as "<missing>".
 */
#include "tests/support/hostkit/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const int kNameAttempts = 100;

}  // namespace

TempFolder::TempFolder() {
    // One generator serves the whole process, so folders made in quick succession do not restart
    // from the same seed.
    static std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("vornhost-test-" + std::to_string(random()));
        std::error_code failed;
        // create_directory returns false for a folder that already exists, so a taken name leads
        // to another try instead of being shared.
        if (fs::create_directory(candidate, failed)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::File(const std::string& name) const { return (fs::path(path_) / name).string(); }

void WriteTextFile(const std::string& path, const std::string& contents) {
    std::ofstream file(path, std::ios::binary);
    file << contents;
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "<missing>";
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void CopyFileTo(const std::string& from, const std::string& to) { WriteTextFile(to, ReadTextFile(from)); }

std::map<std::string, std::string> FolderSnapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // A link that loops or dangles is no regular file; the error code keeps it from throwing.
        std::error_code notFollowed;
        if (!entry.is_regular_file(notFollowed)) continue;
        // generic_string puts forward slashes in the key on every platform.
        files[fs::relative(entry.path(), folder).generic_string()] = ReadTextFile(entry.path().string());
    }
    return files;
}

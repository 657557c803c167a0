#include "hostkit/ini/temp_files.h"

#include <string.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

namespace {

namespace fs = std::filesystem;

const char kTemporaryInfix[] = ".tmp";
const char kLockSuffix[] = ".lock";
const size_t kTemporaryDigits = 6;
const unsigned kTemporaryNumbers = 1000000u;

// The table the handlers read: a save holds its lock and one temporary file, and a program
// writes its outputs one after the other, so a few entries are plenty.
const int kTableEntries = 8;
const size_t kTablePathBytes = 4096;

// An entry is free, being filled (never read then), or holding a path to remove.
enum EntryState : int { kFree, kFilling, kHeld };

struct Entry {
    std::atomic<int> state{kFree};
    char path[kTablePathBytes];
};

Entry table[kTableEntries];

static_assert(std::atomic<int>::is_always_lock_free, "the handlers read the table without locks");

bool IsTemporaryName(const std::string& name, const std::string& file) {
    const std::string prefix = file + kTemporaryInfix;
    if (name.size() != prefix.size() + kTemporaryDigits || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TemporaryNameBeside(const std::string& target, unsigned number) {
    std::string digits = std::to_string(number % kTemporaryNumbers);
    digits.insert(0, kTemporaryDigits - digits.size(), '0');
    return target + kTemporaryInfix + digits;
}

std::string LockNameBeside(const std::string& target) { return target + kLockSuffix; }

std::vector<std::string> TemporariesBeside(const std::string& file) {
    const fs::path target(FileBehindLinks(file));
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string name = target.filename().string();
    std::vector<std::string> found;
    std::error_code failed;
    for (fs::directory_iterator entry(folder, failed), end; !failed && entry != end; entry.increment(failed)) {
        if (IsTemporaryName(entry->path().filename().string(), name)) found.push_back(entry->path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> LeftoverTemporaries(const std::string& file) {
    std::vector<std::string> found = TemporariesBeside(file);
    std::error_code ignored;
    if (found.empty() || fs::exists(LockNameBeside(FileBehindLinks(file)), ignored)) return {};
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const std::string& name) {
                                   std::error_code failed;
                                   return !fs::exists(name, failed);
                               }),
                found.end());
    return found;
}

std::string LeftoverWarning(const std::string& leftover, const std::string& file) {
    return "a temporary file '" + leftover + "' is left by an interrupted save of '" + file +
           "' (or one still running): remove it once you have checked that '" + file + "' is complete";
}

bool InterruptRemoval::Enter(const std::string& path, std::string* error) {
    Forget();
    if (path.size() >= kTablePathBytes) {
        *error = "the temporary name '" + path + "' is longer than " + std::to_string(kTablePathBytes - 1) + " bytes";
        return false;
    }
    InstallInterruptHandlers();
    for (int i = 0; i < kTableEntries; ++i) {
        int expected = kFree;
        if (!table[i].state.compare_exchange_strong(expected, kFilling)) continue;
        memcpy(table[i].path, path.c_str(), path.size() + 1);
        table[i].state.store(kHeld, std::memory_order_release);
        slot_ = i;
        return true;
    }
    *error = "more than " + std::to_string(kTableEntries) + " temporary files at once";
    return false;
}

void InterruptRemoval::Forget() {
    if (slot_ < 0) return;
    table[slot_].state.store(kFree, std::memory_order_release);
    slot_ = -1;
}

void RemoveFilesOfInterruptedSave() {
    for (Entry& entry : table) {
        if (entry.state.load(std::memory_order_acquire) == kHeld) RemoveFileFromHandler(entry.path);
    }
}

}  // namespace hostkit::ini

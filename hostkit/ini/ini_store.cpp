/*
 * Builds an ordered list of INI files, each parsed into a new IniFile that joins the list only
 * once parsing has succeeded. The keys already held are counted per section before each parse, so
 * the key limit covers the files together. Warnings come out in the same file order, leftovers
 * last.
 */
#include "hostkit/ini/ini_store.h"

#include "hostkit/ini/platform_files.h"
#include "hostkit/ini/temp_files.h"

namespace hostkit::ini {

bool IniStore::AddFile(const std::string& path, std::string* error) {
    for (const auto& held : files_) {
        if (IsSameFile(held->Path(), path)) {
            *error = "'" + path + "' is the same file as '" + held->Path() + "': give each configuration file once";
            return false;
        }
    }
    std::unique_ptr<IniFile> file(new IniFile());
    const SectionKeyCounts held = HeldKeys();
    if (!file->Load(path, error, &held)) return false;
    // Reached only after a successful load, so a refused file adds no leftover warnings.
    for (const std::string& leftover : LeftoverTemporaries(path)) leftovers_.push_back(LeftoverWarning(leftover, path));
    files_.push_back(std::move(file));
    return true;
}

bool IniStore::AddText(const std::string& text, const std::string& path, std::string* error) {
    // The temporary copy selects the rvalue overload below; passing `text` itself would call this
    // function again without end.
    return AddText(std::string(text), path, error);
}

bool IniStore::AddText(std::string&& text, const std::string& path, std::string* error) {
    std::unique_ptr<IniFile> file(new IniFile());
    const SectionKeyCounts held = HeldKeys();
    if (!file->Parse(std::move(text), path, error, &held)) return false;
    files_.push_back(std::move(file));
    return true;
}

SectionKeyCounts IniStore::HeldKeys() const {
    SectionKeyCounts counts;
    for (const auto& file : files_) file->CountKeys(&counts);
    return counts;
}

std::vector<std::string> IniStore::Warnings() const {
    std::vector<std::string> warnings;
    for (const auto& file : files_) {
        warnings.insert(warnings.end(), file->Warnings().begin(), file->Warnings().end());
    }
    warnings.insert(warnings.end(), leftovers_.begin(), leftovers_.end());
    return warnings;
}

}  // namespace hostkit::ini

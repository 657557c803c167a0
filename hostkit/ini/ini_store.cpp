#include "hostkit/ini/ini_store.h"

#include "hostkit/ini/config_values.h"
#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

namespace {

int32_t IntOr(bool found, const std::string& value, int32_t defaultValue) {
    int32_t number = 0;
    return found && ParseInt(value, &number) ? number : defaultValue;
}

VBOOL CopyIfFound(bool found, const std::string& value, char* buffer, int32_t size) {
    if (!found) return 0;
    CopyToBuffer(value, buffer, size);
    return 1;
}

}  // namespace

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
    files_.push_back(std::move(file));
    return true;
}

bool IniStore::AddText(const std::string& text, const std::string& path, std::string* error) {
    std::unique_ptr<IniFile> file(new IniFile());
    const SectionKeyCounts held = HeldKeys();
    if (!file->Parse(text, path, error, &held)) return false;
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
    return warnings;
}

bool IniStore::Lookup(const std::string& section, const std::string& key, std::string* value) const {
    for (const auto& file : files_) {
        if (file->Find(section, key, value)) return true;
    }
    return false;
}

bool IniStore::FindInFirst(const char* section, const char* key, std::string* value) const {
    if (section == nullptr || key == nullptr || files_.empty()) return false;
    return files_.front()->Find(section, key, value);
}

bool IniStore::FindInAny(const char* section, const char* key, std::string* value) const {
    if (section == nullptr || key == nullptr) return false;
    return Lookup(section, key, value);
}

IConfigFile* VORN_CALL IniStore::GetFile(int32_t index) {
    if (index < 0 || index >= FileCount()) return nullptr;
    return files_[static_cast<size_t>(index)].get();
}

VBOOL VORN_CALL IniStore::GetString(const char* section, const char* key, char* buffer, int32_t size) {
    try {
        std::string value;
        return CopyIfFound(FindInFirst(section, key, &value), value, buffer, size);
    } catch (...) {
        return 0;
    }
}

VBOOL VORN_CALL IniStore::LookupString(const char* section, const char* key, char* buffer, int32_t size) {
    try {
        std::string value;
        return CopyIfFound(FindInAny(section, key, &value), value, buffer, size);
    } catch (...) {
        return 0;
    }
}

int32_t VORN_CALL IniStore::GetInt(const char* section, const char* key, int32_t defaultValue) {
    try {
        std::string value;
        return IntOr(FindInFirst(section, key, &value), value, defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

int32_t VORN_CALL IniStore::LookupInt(const char* section, const char* key, int32_t defaultValue) {
    try {
        std::string value;
        return IntOr(FindInAny(section, key, &value), value, defaultValue);
    } catch (...) {
        return defaultValue;
    }
}

VBOOL VORN_CALL IniStore::ReadList(char** items, const char* section, const char* key, int32_t* count,
                                   int32_t* itemSize) {
    try {
        if (section == nullptr || key == nullptr) return 0;
        for (const auto& file : files_) {
            std::string value;
            if (file->Find(section, key, &value)) return file->ReadList(items, section, key, count, itemSize);
        }
        return 0;
    } catch (...) {
        return 0;
    }
}

int32_t VORN_CALL IniStore::GetFileCount() { return FileCount(); }

VBOOL VORN_CALL IniStore::GetRect(const char* section, const char* key, RECT* rect) {
    try {
        std::string value;
        RECT parsed;
        if (rect == nullptr || !FindInAny(section, key, &value) || !ParseRect(value, &parsed)) return 0;
        *rect = parsed;
        return 1;
    } catch (...) {
        return 0;
    }
}

}  // namespace hostkit::ini

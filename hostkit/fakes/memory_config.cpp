#include "hostkit/fakes/memory_config.h"

#include "hostkit/ini/config_values.h"

namespace hostkit::fakes {

namespace {

using ini::IniName;

// The key's value copied into the buffer, from `file`, the one that holds it; false without one.
VBOOL CopyValue(const MemoryConfigFile* file, const char* section, const char* key, char* buffer, int32_t size) {
    if (file == nullptr) return 0;
    ini::CopyToBuffer(file->Get(section, key), buffer, size);
    return 1;
}

// The key's value as an integer, from `file`, the one that holds it; the default without one or
// when the value is not an integer.
int32_t IntValue(const MemoryConfigFile* file, const char* section, const char* key, int32_t defaultValue) {
    int32_t number = 0;
    return file != nullptr && ini::ParseInt(file->Get(section, key), &number) ? number : defaultValue;
}

}  // namespace

MemoryConfigFile::Section* MemoryConfigFile::FindSection(const std::string& name) {
    const std::string wanted = IniName(name);
    for (Section& section : sections_) {
        if (IniName(section.name) == wanted) return &section;
    }
    return nullptr;
}

const MemoryConfigFile::Section* MemoryConfigFile::FindSection(const std::string& name) const {
    return const_cast<MemoryConfigFile*>(this)->FindSection(name);
}

const MemoryConfigFile::Entry* MemoryConfigFile::FindEntry(const std::string& section, const std::string& key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return nullptr;
    auto position = found->positions.find(IniName(key));
    return position == found->positions.end() ? nullptr : &found->entries[position->second];
}

MemoryConfigFile::Entry& MemoryConfigFile::Upsert(const std::string& section, const std::string& key) {
    Section* found = FindSection(section);
    if (found == nullptr) {
        sections_.push_back(Section{section, {}, {}});
        found = &sections_.back();
    }
    const std::string name = IniName(key);
    auto position = found->positions.find(name);
    if (position != found->positions.end()) return found->entries[position->second];
    found->positions.emplace(name, found->entries.size());
    found->entries.push_back(Entry{key, "", false, {}});
    return found->entries.back();
}

void MemoryConfigFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    Entry& entry = Upsert(section, key);
    entry.value = value;
    entry.isList = false;
    entry.items.clear();
}

void MemoryConfigFile::SetList(const std::string& section, const std::string& key,
                               const std::vector<std::string>& items) {
    Entry& entry = Upsert(section, key);
    entry.isList = true;
    entry.items = items;
    entry.value.clear();
    for (size_t i = 0; i < items.size(); ++i) entry.value += (i ? "," : "") + items[i];
}

void MemoryConfigFile::ClearSection(const std::string& section) {
    Section* found = FindSection(section);
    if (found == nullptr) return;
    found->entries.clear();
    found->positions.clear();
}

bool MemoryConfigFile::Has(const std::string& section, const std::string& key) const {
    return FindEntry(section, key) != nullptr;
}

std::string MemoryConfigFile::Get(const std::string& section, const std::string& key) const {
    const Entry* entry = FindEntry(section, key);
    return entry ? entry->value : std::string();
}

std::vector<std::string> MemoryConfigFile::Items(const std::string& section, const std::string& key) const {
    const Entry* entry = FindEntry(section, key);
    if (entry == nullptr) return {};
    return entry->isList ? entry->items : ini::SplitList(entry->value);
}

std::vector<std::string> MemoryConfigFile::Keys(const std::string& section) const {
    std::vector<std::string> keys;
    const Section* found = FindSection(section);
    if (found != nullptr) {
        for (const Entry& entry : found->entries) keys.push_back(entry.key);
    }
    return keys;
}

std::vector<std::string> MemoryConfigFile::Sections() const {
    std::vector<std::string> names;
    for (const Section& section : sections_) names.push_back(section.name);
    return names;
}

VBOOL VORN_CALL MemoryConfigFile::ReadList(char** items, const char* section, const char* key, int32_t* count,
                                           int32_t* itemSize) {
    if (section == nullptr || key == nullptr || !Has(section, key)) return 0;
    ini::ReadListInTwoPasses(Items(section, key), items, count, itemSize);
    return 1;
}

VBOOL VORN_CALL MemoryConfigFile::EnumKey(const char* section, int32_t index, char* buffer, int32_t size,
                                          void* reserved, int32_t reservedValue) {
    (void)reserved;
    (void)reservedValue;
    const Section* found = section != nullptr ? FindSection(section) : nullptr;
    if (found == nullptr || index < 0 || static_cast<size_t>(index) >= found->entries.size()) return 0;
    ini::CopyToBuffer(found->entries[static_cast<size_t>(index)].key, buffer, size);
    return 1;
}

MemoryConfig::MemoryConfig(FileMaker makeFile) : makeFile_(makeFile) { AddFile(); }

std::unique_ptr<MemoryConfigFile> MemoryConfig::MakePlainFile() { return std::make_unique<MemoryConfigFile>(); }

MemoryConfigFile& MemoryConfig::AddFile() {
    files_.push_back(makeFile_());
    return *files_.back();
}

MemoryConfigFile* MemoryConfig::FileWith(const char* section, const char* key, bool anyFile) {
    if (section == nullptr || key == nullptr) return nullptr;
    const size_t searched = anyFile ? files_.size() : 1;
    for (size_t i = 0; i < searched && i < files_.size(); ++i) {
        if (files_[i]->Has(section, key)) return files_[i].get();
    }
    return nullptr;
}

IConfigFile* VORN_CALL MemoryConfig::GetFile(int32_t index) {
    if (index < 0 || index >= FileCount()) return nullptr;
    return files_[static_cast<size_t>(index)].get();
}

VBOOL VORN_CALL MemoryConfig::GetString(const char* section, const char* key, char* buffer, int32_t size) {
    return CopyValue(FileWith(section, key, false), section, key, buffer, size);
}

VBOOL VORN_CALL MemoryConfig::LookupString(const char* section, const char* key, char* buffer, int32_t size) {
    return CopyValue(FileWith(section, key, true), section, key, buffer, size);
}

int32_t VORN_CALL MemoryConfig::GetInt(const char* section, const char* key, int32_t defaultValue) {
    return IntValue(FileWith(section, key, false), section, key, defaultValue);
}

int32_t VORN_CALL MemoryConfig::LookupInt(const char* section, const char* key, int32_t defaultValue) {
    return IntValue(FileWith(section, key, true), section, key, defaultValue);
}

VBOOL VORN_CALL MemoryConfig::ReadList(char** items, const char* section, const char* key, int32_t* count,
                                       int32_t* itemSize) {
    MemoryConfigFile* file = FileWith(section, key, true);
    return file ? file->ReadList(items, section, key, count, itemSize) : 0;
}

int32_t VORN_CALL MemoryConfig::GetFileCount() { return FileCount(); }

VBOOL VORN_CALL MemoryConfig::GetRect(const char* section, const char* key, RECT* rect) {
    MemoryConfigFile* file = FileWith(section, key, true);
    RECT parsed;
    if (rect == nullptr || file == nullptr || !ini::ParseRect(file->Get(section, key), &parsed)) return 0;
    *rect = parsed;
    return 1;
}

}  // namespace hostkit::fakes

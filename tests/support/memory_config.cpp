/*
 * Holds configuration in memory as a list of files, each with sections of keys, and answers the
 * configuration interfaces from it. MemoryConfig looks through its files in order and the first
 * one that has the key supplies the value. Within a file, writes go through Upsert and reads of
 * one key through FindEntry, and both rely on the section's map from a key to its place in
 * entries. Text goes out to callers' buffers through the hostkit::ini helpers.
 */
#include "tests/support/memory_config.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "hostkit/ini/config_values.h"

namespace {

// An empty value gives no items, but empty fields inside a value are kept: "a,,b" gives "a", ""
// and "b", and "a," gives "a" and "".
std::vector<std::string> SplitAtCommas(const std::string& value) {
    std::vector<std::string> items;
    if (value.empty()) return items;
    size_t start = 0;
    for (;;) {
        size_t comma = value.find(',', start);
        items.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

}  // namespace

MemoryConfigFile::Section* MemoryConfigFile::FindSection(const std::string& name) {
    for (Section& section : sections_) {
        if (section.name == name) return &section;
    }
    return nullptr;
}

const MemoryConfigFile::Section* MemoryConfigFile::FindSection(const std::string& name) const {
    // The cast only reuses the search above, which changes nothing, and the result becomes const
    // again on return.
    return const_cast<MemoryConfigFile*>(this)->FindSection(name);
}

const MemoryConfigFile::Entry* MemoryConfigFile::FindEntry(const std::string& section, const std::string& key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return nullptr;
    auto position = found->positions.find(key);
    return position == found->positions.end() ? nullptr : &found->entries[position->second];
}

// Finds the entry or creates it, together with its section if need be. An existing entry comes
// back with its old contents, so Set and SetList must overwrite each of its fields.
MemoryConfigFile::Entry& MemoryConfigFile::Upsert(const std::string& section, const std::string& key) {
    Section* found = FindSection(section);
    if (found == nullptr) {
        sections_.push_back(Section{section, {}, {}});
        found = &sections_.back();
    }
    auto position = found->positions.find(key);
    if (position != found->positions.end()) return found->entries[position->second];
    // The index is taken before the push_back: with two entries already there, the new key is
    // recorded as 2 and then lands at index 2. Entries thus keep the order in which their keys
    // were first set.
    found->positions.emplace(key, found->entries.size());
    found->entries.push_back(Entry{key, "", false, {}});
    return found->entries.back();
}

void MemoryConfigFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    Entry& entry = Upsert(section, key);
    entry.value = value;
    // Drops any earlier list, so that Items splits the new value instead of returning the old
    // items.
    entry.isList = false;
    entry.items.clear();
}

void MemoryConfigFile::SetList(const std::string& section, const std::string& key,
                               const std::vector<std::string>& items) {
    // Keeps both the items and their joined text. For {"a,b", "c"}, Items still returns two items,
    // while Get returns "a,b,c", which a split would turn into three.
    Entry& entry = Upsert(section, key);
    entry.isList = true;
    entry.items = items;
    // The loop appends, so text left from an earlier value has to go first. An empty list leaves
    // an empty value, and the key still exists.
    entry.value.clear();
    for (size_t i = 0; i < items.size(); ++i) entry.value += (i ? "," : "") + items[i];
}

void MemoryConfigFile::ClearSection(const std::string& section) {
    Section* found = FindSection(section);
    if (found == nullptr) return;
    // Entries and positions are emptied together, since a leftover position would index an entry
    // that is gone. The section itself stays, so Sections still names it in its old place.
    found->entries.clear();
    found->positions.clear();
}

bool MemoryConfigFile::Has(const std::string& section, const std::string& key) const {
    return FindEntry(section, key) != nullptr;
}

// A missing key and an empty value both give an empty string; Has tells them apart.
std::string MemoryConfigFile::Get(const std::string& section, const std::string& key) const {
    const Entry* entry = FindEntry(section, key);
    return entry ? entry->value : std::string();
}

std::vector<std::string> MemoryConfigFile::Items(const std::string& section, const std::string& key) const {
    const Entry* entry = FindEntry(section, key);
    if (entry == nullptr) return {};
    return entry->isList ? entry->items : SplitAtCommas(entry->value);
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
    // A missing key returns before the helper runs, so the output arguments stay as they were. A
    // key with an empty value still returns 1.
    if (!Has(section, key)) return 0;
    hostkit::ini::ReadListInTwoPasses(Items(section, key), items, count, itemSize);
    return 1;
}

VBOOL VORN_CALL MemoryConfigFile::EnumKey(const char* section, int32_t index, char* buffer, int32_t size,
                                          void* reserved, int32_t reservedValue) {
    (void)reserved;
    (void)reservedValue;
    const Section* found = FindSection(section);
    // Negative indexes are refused before the cast, which would turn -1 into a huge size_t.
    // Counting up from 0 until the result is 0 visits the keys in the order they were first set.
    if (found == nullptr || index < 0 || static_cast<size_t>(index) >= found->entries.size()) return 0;
    hostkit::ini::CopyToBuffer(found->entries[static_cast<size_t>(index)].key, buffer, size);
    return 1;
}

// Starts with one file, so values can be set without a call to AddFile.
MemoryConfig::MemoryConfig() { AddFile(); }

MemoryConfigFile& MemoryConfig::AddFile() {
    // Each file is allocated on its own, so references from here and pointers from GetFile stay
    // valid when more files are added.
    files_.push_back(std::make_unique<MemoryConfigFile>());
    return *files_.back();
}

MemoryConfigFile* MemoryConfig::FileWith(const char* section, const char* key) {
    for (auto& file : files_) {
        // The test is for the key, not for a useful value: an empty value in an earlier file hides
        // a filled one in a later file.
        if (file->Has(section, key)) return file.get();
    }
    return nullptr;
}

IConfigFile* VORN_CALL MemoryConfig::GetFile(int32_t index) {
    if (index < 0 || index >= FileCount()) return nullptr;
    return files_[static_cast<size_t>(index)].get();
}

VBOOL VORN_CALL MemoryConfig::GetString(const char* section, const char* key, char* buffer, int32_t size) {
    MemoryConfigFile* file = FileWith(section, key);
    if (file == nullptr) return 0;
    hostkit::ini::CopyToBuffer(file->Get(section, key), buffer, size);
    return 1;
}

VBOOL VORN_CALL MemoryConfig::LookupString(const char* section, const char* key, char* buffer, int32_t size) {
    return GetString(section, key, buffer, size);
}

int32_t VORN_CALL MemoryConfig::GetInt(const char* section, const char* key, int32_t defaultValue) {
    MemoryConfigFile* file = FileWith(section, key);
    if (file == nullptr) return defaultValue;
    std::string value = file->Get(section, key);
    char* end = nullptr;
    long number = strtol(value.c_str(), &end, 10);
    // strtol leaves end at the start when it finds no number, so "" and "abc" give the default,
    // while "12px" gives 12.
    return end == value.c_str() ? defaultValue : static_cast<int32_t>(number);
}

int32_t VORN_CALL MemoryConfig::LookupInt(const char* section, const char* key, int32_t defaultValue) {
    return GetInt(section, key, defaultValue);
}

VBOOL VORN_CALL MemoryConfig::ReadList(char** items, const char* section, const char* key, int32_t* count,
                                       int32_t* itemSize) {
    MemoryConfigFile* file = FileWith(section, key);
    return file ? file->ReadList(items, section, key, count, itemSize) : 0;
}

int32_t VORN_CALL MemoryConfig::GetFileCount() { return FileCount(); }

VBOOL VORN_CALL MemoryConfig::GetRect(const char* section, const char* key, RECT* rect) {
    MemoryConfigFile* file = FileWith(section, key);
    if (file == nullptr) return 0;
    int left, top, right, bottom;
    // All four numbers must be read before rect is written: "1,2,3" yields only three, so the
    // result is 0 and rect is untouched.
    if (sscanf(file->Get(section, key).c_str(), "%d,%d,%d,%d", &left, &top, &right, &bottom) != 4) return 0;
    SetRect(rect, left, top, right, bottom);
    return 1;
}

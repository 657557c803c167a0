/*
 * Keeps configuration sections and their entries in memory and holds writes to the ini limits on
 * file size and keys per section. Names are compared through IniName, but the spelling first
 * written is the one stored. Each section pairs its entries, in order of insertion, with a map
 * from compared name to index, and the two must change together. SetList writes through Set, which
 * keeps textBytes_ current; a MemoryConfig owns the files and adds up a section's keys across
 * them.
 */
#include "hostkit/fakes/memory_config.h"

#include "hostkit/ini/config_values.h"

namespace hostkit::fakes {

namespace {

using ini::IniName;

// The bytes of a "[name]" header and of a "key=value" line, line ends included.
const size_t kHeaderMarks = 3;
// One for `=` and one for the line end: key `Name` with value `abc` counts 4 + 3 + 2 = 9 bytes.
const size_t kEntryMarks = 2;

size_t HeaderBytes(const std::string& name) { return name.size() + kHeaderMarks; }
size_t EntryBytes(const std::string& key, const std::string& value) { return key.size() + value.size() + kEntryMarks; }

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

size_t MemoryConfigFile::KeyCount(const std::string& section) const {
    const Section* found = FindSection(section);
    return found == nullptr ? 0 : found->entries.size();
}

// A file that belongs to a store counts the section's keys in all of the store's files; a file on
// its own counts just its own.
size_t MemoryConfigFile::HeldKeys(const std::string& section) const {
    return store_ != nullptr ? store_->SectionKeys(section) : KeyCount(section);
}

// Both limits are checked before anything changes, so a refused write leaves no empty section or
// entry behind.
bool MemoryConfigFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    Section* found = FindSection(section);
    Entry* entry = nullptr;
    if (found != nullptr) {
        auto position = found->positions.find(IniName(key));
        if (position != found->positions.end()) entry = &found->entries[position->second];
    }
    const size_t oldBytes = entry != nullptr ? EntryBytes(entry->key, entry->value) : 0;
    // The old line is taken off before the new one is added: changing `abc` to `abcde` under
    // `Name` removes 9 bytes and adds 11. A new section also pays for its header.
    const size_t newBytes = textBytes_ - oldBytes + EntryBytes(entry != nullptr ? entry->key : key, value) +
                            (found == nullptr ? HeaderBytes(section) : 0);
    if (!ini::FileFitsLimit(newBytes)) return false;
    // Replacing a value adds no key, so it still works in a full section.
    if (entry == nullptr && !ini::SectionTakesAnotherKey(HeldKeys(section))) return false;
    if (found == nullptr) {
        sections_.push_back(Section{section, {}, {}});
        found = &sections_.back();
    }
    if (entry == nullptr) {
        // The size before the push is the index the new entry gets, so this line must come first.
        found->positions.emplace(IniName(key), found->entries.size());
        found->entries.push_back(Entry{key, ""});
        entry = &found->entries.back();
    }
    entry->value = value;
    textBytes_ = newBytes;
    return true;
}

// Items are joined without escaping, so a separator inside an item looks like a boundary. An empty
// list stores an empty value.
bool MemoryConfigFile::SetList(const std::string& section, const std::string& key,
                               const std::vector<std::string>& items) {
    std::string value;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) value += VORN_LIST_SEPARATOR;
        value += items[i];
    }
    return Set(section, key, value);
}

// The section itself stays, as do its header's bytes in textBytes_, so a later Set does not count
// the header twice.
void MemoryConfigFile::ClearSection(const std::string& section) {
    Section* found = FindSection(section);
    if (found == nullptr) return;
    for (const Entry& entry : found->entries) textBytes_ -= EntryBytes(entry.key, entry.value);
    found->entries.clear();
    found->positions.clear();
}

bool MemoryConfigFile::Has(const std::string& section, const std::string& key) const {
    return FindEntry(section, key) != nullptr;
}

// A missing key and an empty value look the same here; Has tells them apart.
std::string MemoryConfigFile::Get(const std::string& section, const std::string& key) const {
    const Entry* entry = FindEntry(section, key);
    return entry ? entry->value : std::string();
}

std::vector<std::string> MemoryConfigFile::Items(const std::string& section, const std::string& key) const {
    const Entry* entry = FindEntry(section, key);
    return entry ? ini::SplitList(entry->value) : std::vector<std::string>();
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

// The view points into the stored entry, so it must not be used after that value is changed or
// cleared. A missing key leaves `value` untouched.
bool MemoryConfigFile::FindValue(const std::string& section, const std::string& key, std::string_view* value) const {
    const Entry* entry = FindEntry(section, key);
    if (entry == nullptr) return false;
    *value = entry->value;
    return true;
}

bool MemoryConfigFile::KeyNameAt(const std::string& section, size_t index, std::string_view* name) const {
    const Section* found = FindSection(section);
    if (found == nullptr || index >= found->entries.size()) return false;
    *name = found->entries[index].key;
    return true;
}

MemoryConfig::MemoryConfig(FileMaker makeFile) : makeFile_(makeFile) { AddFile(); }

std::unique_ptr<MemoryConfigFile> MemoryConfig::MakePlainFile() { return std::make_unique<MemoryConfigFile>(); }

MemoryConfigFile& MemoryConfig::AddFile() {
    files_.push_back(makeFile_());
    // From here on the file's key limit covers the whole store. The file keeps a plain pointer, so
    // the store must stay at this address while the file is written.
    files_.back()->store_ = this;
    return *files_.back();
}

// A key present in two files counts twice.
size_t MemoryConfig::SectionKeys(const std::string& section) const {
    size_t keys = 0;
    for (const auto& file : files_) keys += file->KeyCount(section);
    return keys;
}

}  // namespace hostkit::fakes

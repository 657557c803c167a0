// An in-memory host configuration: several files, each of sections of ordered keys, for the
// tests where the data is the behaviour (load, save, round trip), the validator's strict store,
// the benchmarks and the fuzzers.
//
// It reads as the reference host's store does (hostkit/ini/ini_store.h): GetString and GetInt
// read the first file only; LookupString, LookupInt, ReadList and GetRect take the first file,
// in file order, that holds the key. Section and key names match without regard to ASCII case
// (IniName) and keep the spelling they were first written with; a key is held once per section.
// Values are read as config_values.h spells them: a list is the key's items when it was set with
// SetList, otherwise its value split by SplitList; integers by ParseInt, rectangles by ParseRect.
// A read of a missing key, or with a null section or key, leaves the buffer untouched and answers
// false (the integer reads: the default).
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vorn/host_interfaces.h"

namespace hostkit::fakes {

class MemoryConfigFile : public IConfigFile {
public:
    // A store holds its files through this class: a caller's subclass of it is destroyed whole.
    virtual ~MemoryConfigFile() = default;

    // Replaces the key's value, or appends the key to its section (and the section to the file).
    void Set(const std::string& section, const std::string& key, const std::string& value);
    void SetList(const std::string& section, const std::string& key, const std::vector<std::string>& items);
    // Removes every key of the section; the section itself stays, empty.
    void ClearSection(const std::string& section);
    bool Has(const std::string& section, const std::string& key) const;
    // The key's value, or "" when absent.
    std::string Get(const std::string& section, const std::string& key) const;
    std::vector<std::string> Items(const std::string& section, const std::string& key) const;
    std::vector<std::string> Keys(const std::string& section) const;
    std::vector<std::string> Sections() const;

    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override;
    VBOOL VORN_CALL EnumKey(const char* section, int32_t index, char* buffer, int32_t size, void* reserved,
                            int32_t reservedValue) override;

private:
    struct Entry {
        std::string key;
        std::string value;
        bool isList = false;
        std::vector<std::string> items;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        // Position of each key in `entries` by its IniName, so that a configuration of thousands
        // of scenes reads in linear time.
        std::unordered_map<std::string, size_t> positions;
    };
    Section* FindSection(const std::string& name);
    const Section* FindSection(const std::string& name) const;
    const Entry* FindEntry(const std::string& section, const std::string& key) const;
    Entry& Upsert(const std::string& section, const std::string& key);

    std::vector<Section> sections_;
};

class MemoryConfig : public IConfigStore {
public:
    // What makes each file of the store: a caller's subclass of the file, or the file itself.
    using FileMaker = std::unique_ptr<MemoryConfigFile> (*)();

    explicit MemoryConfig(FileMaker makeFile = &MakePlainFile);
    // Adds a file, made by the store's FileMaker, after the existing ones. A new store has one file.
    MemoryConfigFile& AddFile();
    MemoryConfigFile& File(int index = 0) { return *files_.at(static_cast<size_t>(index)); }
    int FileCount() const { return static_cast<int>(files_.size()); }

    // Null for an index outside 0 to FileCount() - 1.
    IConfigFile* VORN_CALL GetFile(int32_t index) override;
    VBOOL VORN_CALL GetString(const char* section, const char* key, char* buffer, int32_t size) override;
    int32_t VORN_CALL GetInt(const char* section, const char* key, int32_t defaultValue) override;
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override;
    int32_t VORN_CALL LookupInt(const char* section, const char* key, int32_t defaultValue) override;
    VBOOL VORN_CALL LookupString(const char* section, const char* key, char* buffer, int32_t size) override;
    int32_t VORN_CALL GetFileCount() override;
    VBOOL VORN_CALL GetRect(const char* section, const char* key, RECT* rect) override;

private:
    static std::unique_ptr<MemoryConfigFile> MakePlainFile();
    // The first file, or with `anyFile` the first in file order, that holds the key; null when
    // none does or a name is null.
    MemoryConfigFile* FileWith(const char* section, const char* key, bool anyFile);

    FileMaker makeFile_;
    std::vector<std::unique_ptr<MemoryConfigFile>> files_;
};

}  // namespace hostkit::fakes

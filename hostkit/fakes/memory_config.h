// An in-memory host configuration: several files, each of sections of ordered keys, for the
// tests where the data is the behaviour (load, save, round trip), the validator's strict store,
// the benchmarks and the fuzzers.
//
// It reads by the same rules as the INI store, written once in hostkit/ini/config_reads.h
// (which file each read searches, how values are spelled and cut to the caller's buffer), and
// holds no more than an INI store may: kMaxSectionKeys keys in a section, all files together,
// and kMaxConfigFileBytes in a file written as INI text. Section and key names match without
// regard to ASCII case (IniName) and keep the spelling they were first written with; a key is
// held once per section. What differs from an INI file is only what a text file cannot spell:
// a value is held exactly as it was set (blanks at its ends, line ends, any byte), and a name
// may be empty or hold any byte, so that a test can hand the plug-in what a host's store could.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hostkit/ini/config_reads.h"

namespace hostkit::fakes {

class MemoryConfig;

class MemoryConfigFile : public ini::ConfigFileReads<MemoryConfigFile> {
public:
    // A store holds its files through this class: a caller's subclass of it is destroyed whole.
    virtual ~MemoryConfigFile() = default;

    // Replaces the key's value, or appends the key to its section (and the section to the file).
    // False, with nothing changed, when that would hold more than a store may (see above).
    bool Set(const std::string& section, const std::string& key, const std::string& value);
    // Set with the items joined by "," as the value, which reads back as the items where none
    // holds a comma or a double quote.
    bool SetList(const std::string& section, const std::string& key, const std::vector<std::string>& items);
    // Removes every key of the section; the section itself stays, empty.
    void ClearSection(const std::string& section);
    bool Has(const std::string& section, const std::string& key) const;
    // The key's value, or "" when absent.
    std::string Get(const std::string& section, const std::string& key) const;
    // The key's value split as a list (SplitList); none when absent.
    std::vector<std::string> Items(const std::string& section, const std::string& key) const;
    std::vector<std::string> Keys(const std::string& section) const;
    std::vector<std::string> Sections() const;
    // How many keys the section holds (0 when the file lacks it).
    size_t KeyCount(const std::string& section) const;

    bool FindValue(const std::string& section, const std::string& key, std::string_view* value) const;
    bool KeyNameAt(const std::string& section, size_t index, std::string_view* name) const;

private:
    friend class MemoryConfig;

    struct Entry {
        std::string key;
        std::string value;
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
    // The keys of the section in this file and, when it belongs to one, every file of its store.
    size_t HeldKeys(const std::string& section) const;

    // The store whose files count together toward kMaxSectionKeys, or null for a file alone.
    const MemoryConfig* store_ = nullptr;
    std::vector<Section> sections_;
    // The file's size written as INI text: "[name]" and "key=value" lines with their line ends.
    size_t textBytes_ = 0;
};

class MemoryConfig : public ini::ConfigStoreReads<MemoryConfig, MemoryConfigFile> {
public:
    // What makes each file of the store: a caller's subclass of the file, or the file itself.
    using FileMaker = std::unique_ptr<MemoryConfigFile> (*)();

    explicit MemoryConfig(FileMaker makeFile = &MakePlainFile);
    MemoryConfig(const MemoryConfig&) = delete;
    MemoryConfig& operator=(const MemoryConfig&) = delete;
    // Adds a file, made by the store's FileMaker, after the existing ones. A new store has one file.
    MemoryConfigFile& AddFile();
    MemoryConfigFile& File(int index = 0) { return *files_.at(static_cast<size_t>(index)); }
    const MemoryConfigFile& File(int index = 0) const { return *files_.at(static_cast<size_t>(index)); }
    int FileCount() const { return static_cast<int>(files_.size()); }
    // How many keys the section holds, all files together.
    size_t SectionKeys(const std::string& section) const;

private:
    static std::unique_ptr<MemoryConfigFile> MakePlainFile();

    FileMaker makeFile_;
    std::vector<std::unique_ptr<MemoryConfigFile>> files_;
};

}  // namespace hostkit::fakes

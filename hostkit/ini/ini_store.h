// The reference host's configuration store: one or more INI files, in the order given, read by
// the rules of config_reads.h: GetString and GetInt read the first file only, the one that
// IniWriter changes, so they give what a save would overwrite (the monitor's change report
// compares against them); the lookups, ReadList and GetRect read the first file that holds the
// key, so a later file supplies what the earlier ones leave out.
//
// The same file may not be added twice, under any spelling or link (AddFile refuses it).
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "hostkit/ini/config_reads.h"
#include "hostkit/ini/ini_file.h"

namespace hostkit::ini {

class IniStore final : public ConfigStoreReads<IniStore, IniFile> {
public:
    IniStore() = default;
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // Reads the file and appends it after the files already held. False, with a message, when the
    // file cannot be read, is not INI, is a file the store holds already (the same file, not
    // just the same name), or is past a limit of config_reads.h (its size, or the keys of a section
    // with those of the files held); the store is unchanged then.
    bool AddFile(const std::string& path, std::string* error);
    // Appends `text` as the contents of a file at `path`, which is not read (nor checked against
    // the files held). False, with a message, when it is not INI or gives a section more keys
    // than kMaxSectionKeys with those of the files held.
    bool AddText(const std::string& text, const std::string& path, std::string* error);
    // AddText, taking the text as the new file's own instead of copying it.
    bool AddText(std::string&& text, const std::string& path, std::string* error);
    int FileCount() const { return static_cast<int>(files_.size()); }
    // File `index`, 0 to FileCount() - 1.
    IniFile& File(int index) { return *files_.at(static_cast<size_t>(index)); }
    const IniFile& File(int index) const { return *files_.at(static_cast<size_t>(index)); }

    // What reading the files found worth telling the user, one text each, without any
    // "warning:" prefix: repeated sections and keys (IniFile::Warnings), then the temporary
    // files that an interrupted save of a file left beside it.
    std::vector<std::string> Warnings() const;

private:
    // The keys of each section over the files held.
    SectionKeyCounts HeldKeys() const;

    std::vector<std::unique_ptr<IniFile>> files_;
    std::vector<std::string> leftovers_;
};

}  // namespace hostkit::ini

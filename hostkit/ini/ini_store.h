// The reference host's configuration store: one or more INI files, in the order given.
//
// How the reads differ in this host:
//   GetString, GetInt        read the first file only. It is the file that IniWriter changes, so
//                            these give what is stored there: what a save would overwrite. The
//                            monitor's change report compares against them.
//   LookupString, LookupInt  search the files in order and read the first that holds the key, so
//                            a later file supplies what the earlier ones leave out.
//   ReadList, GetRect        search the files like the lookups.
// Every read leaves the caller's buffer or rectangle untouched and answers false (the integer
// reads: the default) when no file searched holds the key, or when its value is not an integer
// or a rectangle as config_values.h spells them.
//
// The same file may not be added twice, under any spelling or link (AddFile refuses it).
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "hostkit/ini/ini_file.h"

namespace hostkit::ini {

class IniStore final : public IConfigStore {
public:
    IniStore() = default;
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;

    // Reads the file and appends it after the files already held. False, with a message, when the
    // file cannot be read, is not INI, is a file the store holds already (the same file, not
    // just the same name), or is past a limit of ini_file.h (its size, or the keys of a section
    // with those of the files held); the store is unchanged then.
    bool AddFile(const std::string& path, std::string* error);
    // Appends `text` as the contents of a file at `path`, which is not read (nor checked against
    // the files held). False, with a message, when it is not INI or gives a section more keys
    // than kMaxSectionKeys with those of the files held.
    bool AddText(const std::string& text, const std::string& path, std::string* error);
    int FileCount() const { return static_cast<int>(files_.size()); }
    // File `index`, 0 to FileCount() - 1.
    IniFile& File(int index) { return *files_.at(static_cast<size_t>(index)); }
    const IniFile& File(int index) const { return *files_.at(static_cast<size_t>(index)); }

    // The value the lookups see, and whether any file holds the key.
    bool Lookup(const std::string& section, const std::string& key, std::string* value) const;

    // What reading the files found worth telling the user, one text each, without any
    // "warning:" prefix: repeated sections and keys (IniFile::Warnings).
    std::vector<std::string> Warnings() const;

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
    // The keys of each section over the files held.
    SectionKeyCounts HeldKeys() const;
    bool FindInFirst(const char* section, const char* key, std::string* value) const;
    bool FindInAny(const char* section, const char* key, std::string* value) const;

    std::vector<std::unique_ptr<IniFile>> files_;
};

}  // namespace hostkit::ini

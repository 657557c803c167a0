// One INI configuration file of the reference host, read and written with SimpleIni.
//
// Sections and keys are matched without regard to case, as in Windows INI files. A key may occur
// more than once in a section: every occurrence is enumerated, and a read gives the first. Text
// is 8-bit, stored as it is; values keep their double quotes. Lines starting with ";" or "#"
// are comments; they stay with the section or key that follows them, and the comments after the
// last entry stay at the end of the file. Written back, entries read "key = value", sections and
// commented keys are set apart by one blank line, and the occurrences of a repeated key follow
// each other at the place of the first.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "vorn/host_interfaces.h"

namespace hostkit {

class IniFile final : public IConfigFile {
public:
    IniFile();
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Reads and parses the file at `path`. False, with a message naming the file, when it cannot
    // be read or is not INI text: every line must be blank, a comment, a [section] header or a
    // key = value entry inside a section.
    bool Load(const std::string& path, std::string* error);
    // Parses `text` as the contents of a file at `path` (which is not read).
    bool Parse(const std::string& text, const std::string& path, std::string* error);
    const std::string& Path() const { return path_; }

    // The first value of the key; false when the section lacks it.
    bool Find(const std::string& section, const std::string& key, std::string* value) const;
    // Every key of the section in file order, a repeated key as often as it occurs.
    std::vector<std::string> Keys(const std::string& section) const;
    std::vector<std::string> Sections() const;

    // Sets the key to a single value: a key that exists keeps its place and comment (its other
    // occurrences go); a new key goes to the end of its section, a new section to the end.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // Removes every key of the section; the section header and its comment stay. A key that is
    // set again later gets back the comment it had.
    void ClearSection(const std::string& section);
    // The whole file as text, with the platform's line ends.
    std::string Serialize() const;

    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override;
    VBOOL VORN_CALL EnumKey(const char* section, int32_t index, char* buffer, int32_t size, void* reserved,
                            int32_t reservedValue) override;

private:
    struct Document;

    std::string path_;
    std::unique_ptr<Document> document_;
};

}  // namespace hostkit

// One INI configuration file of the reference host, read line by line and kept as it was read.
//
// Every line is kept with its own bytes and line end (CRLF, LF, or none on the last line), and a
// UTF-8 signature is kept in front, so that the text put back together from the layout is the
// file's text byte for byte. Sections and keys are matched without regard to the case of ASCII
// letters. A key may occur more than once in a section and a section more than once in a file:
// every key occurrence is enumerated in file order, a read gives the first, and each repeat is a
// warning (Warnings). Text is 8-bit, stored as it is; keys and values are trimmed of blanks (Ctrl-Z
// among them) and keep their quotes. Lines starting with ";" or "#" are comments; a header may
// have a comment after its "]"; a line without "=" inside a section holds no key and is kept like
// a comment. Where the Windows profile API reads a file otherwise, profile_differences.h says.
//
// Reading is linear in the file's size: sections and keys are found through hash indexes. What a
// read holds is bounded: a file larger than kMaxConfigFileBytes is refused before it is read, and
// a section with more than kMaxSectionKeys keys (all files of a store together) is refused at the
// line of the first key past the limit.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "hostkit/ini/config_reads.h"
#include "hostkit/ini/config_values.h"
#include "vorn/host_interfaces.h"

namespace hostkit::ini {

// How many keys each section holds, by IniName: what a store's files hold before the next one.
using SectionKeyCounts = std::unordered_map<std::string, size_t>;

// One "key = value" line and the comment and blank lines right above it, which belong to it:
// they stay while the key is kept and go with it.
struct IniEntry {
    std::string key;      // trimmed, as spelled in the file
    std::string leading;  // the lines above it since the previous entry or header, line ends included
    std::string text;     // the line itself as read, without its line end
    std::string eol;      // "\r\n", "\n", or "" for a last line without one
    size_t line = 0;      // 1-based line number in the file
    // Where the trimmed value lies in `text`: the value is read from the line, not kept twice (a
    // scene's line holds hundreds of names).
    size_t valueStart = 0;
    size_t valueLength = 0;

    std::string_view Value() const { return std::string_view(text).substr(valueStart, valueLength); }
    // Makes `line`, which ends with `value`, the entry's text.
    void SetLineEndingWith(std::string line, const std::string& value) {
        text = std::move(line);
        valueStart = text.size() - value.size();
        valueLength = value.size();
    }
};

// One "[name]" header and its entries. The layout's first section is the part before the first
// header: empty name and header, no entries, only `tail`.
struct IniSection {
    std::string name;    // trimmed, as spelled in the file
    std::string header;  // the header line with its line end
    size_t line = 0;     // line number of the header, 0 for the part before the first one
    std::vector<IniEntry> entries;
    std::string tail;  // comment and blank lines after the last entry, line ends included
};

struct IniLayout {
    bool signature = false;  // the file starts with a UTF-8 BOM
    std::string newline;     // the line end of the file's first line that has one; "\n" otherwise
    std::vector<IniSection> sections;
};

// Whether reading trims the byte from the ends of names and values: space, tab, CR and Ctrl-Z
// (a blank, as the Windows profile API reads it: old editors end a file with one).
bool IsIniBlank(char c);
// `text` without those blanks at either end.
std::string_view TrimmedIni(std::string_view text);

// The file's text from its layout: exactly the bytes read when the layout is unchanged.
std::string IniText(const IniLayout& layout);
// `entry.text` with its value replaced, keeping the key's spelling and the spacing around "=".
std::string IniLineWithValue(const IniEntry& entry, const std::string& value);

class IniFile final : public ConfigFileReads<IniFile> {
public:
    IniFile();
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Reads and parses the file at `path`. False, with a message naming the file (and the line,
    // where there is one), when it cannot be read, is larger than kMaxConfigFileBytes (known
    // before it is read), is not INI text (every line must be blank, a comment, a [section]
    // header, or a line of a section: a key = value entry with a key, or a line without "=";
    // no NUL bytes), or gives a section more than kMaxSectionKeys keys together with the keys
    // that `before` counts (the files read before it).
    bool Load(const std::string& path, std::string* error, const SectionKeyCounts* before = nullptr);
    // Parses `text` as the contents of a file at `path` (which is not read), under the same
    // rules. On failure the file is unchanged.
    bool Parse(const std::string& text, const std::string& path, std::string* error,
               const SectionKeyCounts* before = nullptr);
    // Parse, taking the text as the file's own instead of copying it.
    bool Parse(std::string&& text, const std::string& path, std::string* error,
               const SectionKeyCounts* before = nullptr);
    // Adds the keys of each of the file's sections to /*in,out*/ *counts.
    void CountKeys(SectionKeyCounts* counts) const;
    const std::string& Path() const { return path_; }
    // The bytes the file held when it was read. A file whose layout gives back its bytes (every
    // file read, so far as we know) does not hold them twice: they are put together again from
    // the layout on the first call, which only a save makes.
    const std::string& Text() const;
    // Whether the file at Path() holds the bytes it was read with, read again now; false, with
    // the reason in /*out*/ *error when it cannot be read.
    bool UnchangedOnDisk(std::string* error) const;
    const IniLayout& Layout() const { return layout_; }

    // The first value of the key in the section's first occurrence that holds it; false when
    // the section lacks it. /*out*/ *line, when given, is the line it was found on.
    bool Find(const std::string& section, const std::string& key, std::string* value, size_t* line = nullptr) const;
    // The value that Find gives, without copying it; false when there is none. Valid until the
    // file is parsed again.
    bool FindValue(const std::string& section, const std::string& key, std::string_view* value) const;
    // The key that Keys gives at `index`, by KeyAt.
    bool KeyNameAt(const std::string& section, size_t index, std::string_view* name) const;
    // Every key of the section (of all its occurrences) in file order, a repeated key as often as
    // it occurs.
    std::vector<std::string> Keys(const std::string& section) const;
    // How many keys Keys would give, and the one at `index` (null past the end); both constant time.
    size_t KeyCount(const std::string& section) const;
    const IniEntry* KeyAt(const std::string& section, size_t index) const;
    // Section names in file order, each once.
    std::vector<std::string> Sections() const;
    // How often a section header occurs (0 when it does not).
    size_t SectionCount(const std::string& section) const;
    // How often the key occurs in the section, all occurrences of the section together.
    size_t KeyOccurrences(const std::string& section, const std::string& key) const;

    // One text per repeated section header and per repeated key, naming the file and the lines,
    // without any "warning:" prefix.
    const std::vector<std::string>& Warnings() const { return warnings_; }

private:
    struct Index;

    // Parse, taking the text as the file's own.
    bool Adopt(std::string&& text, const std::string& path, std::string* error, const SectionKeyCounts* before);
    // The entry that Find reads, or null.
    const IniEntry* FindEntry(const std::string& section, const std::string& key) const;

    std::string path_;
    // The file's bytes; empty until Text() asks for them when `textFromLayout_` is set.
    mutable std::string text_;
    mutable bool textFromLayout_ = false;
    IniLayout layout_;
    std::unique_ptr<Index> index_;
    std::vector<std::string> warnings_;
};

}  // namespace hostkit::ini

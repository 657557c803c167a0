// Generic editing of one INI file's text. The edits go into the layout the file was read with,
// so every line they do not change keeps its bytes (comments, spacing, line ends); the result is
// the file's new text. What a value means is left to IniEditRules: how a key and its value read
// back, which stored entry may not give up its text, and where a new key goes.
#pragma once

#include <stddef.h>

#include <string>
#include <utility>
#include <vector>

#include "hostkit/ini/ini_file.h"

namespace hostkit::ini {

// Keys and values in the order written.
using Values = std::vector<std::pair<std::string, std::string>>;

// What a reader of the file makes of it, for the edits to keep what it reads.
class IniEditRules {
public:
    virtual ~IniEditRules() = default;
    // Whether the file already reads `value` for the key, so that nothing needs writing.
    virtual bool ReadsAlready(const std::string& section, const std::string& key, const std::string& value) const = 0;
    // The key as the reader finds it (a reader may read a key cut short).
    virtual std::string ReadKey(const std::string& section, const std::string& key) const;
    // Whether a stored value, which the file reads as `stored`, reads back as the written
    // `value`; `first`: it is the first key written into its rewritten section.
    virtual bool SameMeaning(const std::string& section, const std::string& key, const std::string& stored,
                             const std::string& value, bool first) const;
    // Why the stored entry may not give up its text (changed or dropped), or empty when it may.
    virtual std::string WhyKept(const std::string& section, const IniEntry& entry) const;
    // Where a new key goes among the section's entries (by default after the last).
    virtual size_t InsertionPoint(const IniSection& section, const std::string& key) const;
};

class IniEditor {
public:
    // Edits a copy of the file's layout; a refused edit sets /*out*/ *error, naming the file.
    IniEditor(const IniFile& file, const IniEditRules& rules, std::string* error);

    // Sets each key that does not read its value already: in place where the section holds it,
    // otherwise at the rules' insertion point, in a new section at the end when there is none.
    bool SetAll(const std::string& section, const Values& values);
    // A section that was cleared and written again: a key written as it was stored keeps its
    // line and the comments above it, a changed one keeps its place with the new value, a new one
    // comes where it was written; a stored key not written again goes, with its comments.
    bool Rewrite(const std::string& section, const Values& values);
    // The edited text, every line but the last ended; false when it would not read back.
    bool Text(std::string* text);

    // Refuses the edit: sets the error, naming the file, and answers false.
    bool Fail(const std::string& why);

private:
    std::vector<size_t> Occurrences(const std::string& section) const;
    bool RefuseRepeated(const std::string& section, const IniEntry& entry, const char* change);
    IniEntry NewEntry(const std::string& key, const std::string& value) const;
    IniSection& NewSection(const std::string& name);
    bool Writable(const std::string& section, const std::pair<std::string, std::string>& value);
    bool Set(const std::string& section, const std::string& key, const std::string& value);
    bool PlaceEntries(const std::string& name, const std::vector<size_t>& sections,
                      std::vector<std::pair<size_t, IniEntry>> entries);
    bool MayLose(const std::string& section, const IniEntry& entry, const char* change);
    bool SameMeaning(const std::string& section, const IniEntry& entry, const std::string& value, bool first) const;
    void EndEveryLine();

    const IniFile& file_;
    const IniEditRules& rules_;
    IniLayout layout_;
    std::string& error_;
};

// Where a line is, as messages name it ("line 12").
std::string LineName(size_t line);

}  // namespace hostkit::ini

#include "hostkit/ini/untouched_lines.h"

#include <map>
#include <utility>
#include <vector>

#include "hostkit/ini/config_values.h"
#include "hostkit/ini/ini_editor.h"

namespace hostkit::ini {

namespace {

// A section by its name and which occurrence of that name it is.
using SectionId = std::pair<std::string, size_t>;

std::map<SectionId, const IniSection*> SectionsById(const IniLayout& layout) {
    std::map<SectionId, const IniSection*> sections;
    std::map<std::string, size_t> seen;
    for (const IniSection& section : layout.sections) {
        const std::string name = IniName(section.name);
        sections[SectionId(name, seen[name]++)] = &section;
    }
    return sections;
}

// The same bytes, or the old text's last line given a line end.
bool SameOrEnded(const std::string& before, const std::string& after) {
    if (before == after) return true;
    if (!before.empty() && before.back() == '\n') return false;
    return after == before + "\n" || after == before + "\r\n";
}

bool SameEntry(const IniEntry& before, const IniEntry& after) {
    return before.leading == after.leading && before.text == after.text &&
           (before.eol == after.eol || (before.eol.empty() && !after.eol.empty()));
}

std::string Where(const IniSection& section) {
    return section.line == 0 ? std::string("the lines before the first section") : "[" + section.name + "]";
}

std::string Quoted(const IniEntry& entry) { return " ('" + entry.text + "')"; }

class Comparison {
public:
    explicit Comparison(const ChangedKey& changed) : changed_(changed) {}

    std::string Sections(const IniLayout& before, const IniLayout& after) {
        if (before.signature != after.signature) return "the UTF-8 signature at the start would change";
        const auto afterSections = SectionsById(after);
        const auto beforeSections = SectionsById(before);
        std::map<std::string, size_t> seen;
        for (const IniSection& section : before.sections) {
            const std::string name = IniName(section.name);
            const auto found = afterSections.find(SectionId(name, seen[name]++));
            if (found == afterSections.end())
                return "section " + Where(section) + " (" + LineName(section.line) + ") would be dropped";
            const std::string why = Section(section, *found->second);
            if (!why.empty()) return why;
        }
        for (const auto& [id, section] : afterSections) {
            if (beforeSections.count(id) != 0) continue;
            for (const IniEntry& entry : section->entries) {
                if (!changed_(section->name, entry.key)) return Added(*section, entry);
            }
        }
        return std::string();
    }

private:
    std::string Added(const IniSection& section, const IniEntry& entry) const {
        return "the saved text would add '" + entry.text + "' to " + Where(section) + " (" + LineName(entry.line) +
               " of the saved text), which the edit does not change";
    }

    std::vector<const IniEntry*> Untouched(const IniSection& section) const {
        std::vector<const IniEntry*> entries;
        for (const IniEntry& entry : section.entries) {
            if (!changed_(section.name, entry.key)) entries.push_back(&entry);
        }
        return entries;
    }

    std::string Section(const IniSection& before, const IniSection& after) const {
        if (!SameOrEnded(before.header, after.header))
            return "the header of " + Where(before) + " (" + LineName(before.line) + ") would change";
        const std::vector<const IniEntry*> kept = Untouched(before);
        const std::vector<const IniEntry*> saved = Untouched(after);
        for (size_t i = 0; i < kept.size(); ++i) {
            const IniEntry& old = *kept[i];
            if (i >= saved.size() || IniName(saved[i]->key) != IniName(old.key))
                return LineName(old.line) + Quoted(old) + " of " + Where(before) + " would be dropped or moved";
            if (!SameEntry(old, *saved[i])) {
                const char* part = old.text != saved[i]->text         ? ""
                                   : old.leading != saved[i]->leading ? "the lines above "
                                                                      : "the line end of ";
                return part + LineName(old.line) + Quoted(old) + " of " + Where(before) + " would change";
            }
        }
        if (saved.size() > kept.size()) return Added(after, *saved[kept.size()]);
        if (!SameOrEnded(before.tail, after.tail)) return TailChange(before, after.tail);
        return std::string();
    }

    // The first line of the old section's tail (its lines after the last key) that the new tail
    // does not hold as it was, by its line number in the old text.
    static std::string TailChange(const IniSection& before, const std::string& afterTail) {
        size_t line = before.entries.empty() ? before.line + 1 : before.entries.back().line + 1;
        size_t at = 0;
        while (at < before.tail.size()) {
            const size_t end = before.tail.find('\n', at);
            const size_t next = end == std::string::npos ? before.tail.size() : end + 1;
            if (afterTail.compare(at, next - at, before.tail, at, next - at) != 0) break;
            at = next;
            ++line;
        }
        if (at == before.tail.size())
            return "the lines after " + LineName(line - 1) + " of " + Where(before) + " would change";
        const std::string text = before.tail.substr(at, before.tail.find_first_of("\r\n", at) - at);
        return LineName(line) + " ('" + text + "') of " + Where(before) + " would change";
    }

    const ChangedKey& changed_;
};

}  // namespace

std::string FirstUntouchedChange(const IniFile& before, const IniFile& after, const ChangedKey& changed) {
    return Comparison(changed).Sections(before.Layout(), after.Layout());
}

}  // namespace hostkit::ini

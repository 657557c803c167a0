#include "hostkit/ini/untouched_lines.h"

#include <map>
#include <utility>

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

    // The index of the first entry from `at` on whose key the edit does not change; the entry
    // count when none is left. The two sections are walked side by side, nothing is gathered.
    size_t NextUntouched(const IniSection& section, size_t at) const {
        while (at < section.entries.size() && changed_(section.name, section.entries[at].key)) ++at;
        return at;
    }

    std::string Section(const IniSection& before, const IniSection& after) const {
        if (!SameOrEnded(before.header, after.header))
            return "the header of " + Where(before) + " (" + LineName(before.line) + ") would change";
        size_t saved = NextUntouched(after, 0);
        for (size_t kept = NextUntouched(before, 0); kept < before.entries.size();
             kept = NextUntouched(before, kept + 1)) {
            const IniEntry& old = before.entries[kept];
            if (saved >= after.entries.size() || IniName(after.entries[saved].key) != IniName(old.key))
                return LineName(old.line) + Quoted(old) + " of " + Where(before) + " would be dropped or moved";
            const IniEntry& now = after.entries[saved];
            if (!SameEntry(old, now)) {
                const char* part = old.text != now.text         ? ""
                                   : old.leading != now.leading ? "the lines above "
                                                                : "the line end of ";
                return part + LineName(old.line) + Quoted(old) + " of " + Where(before) + " would change";
            }
            saved = NextUntouched(after, saved + 1);
        }
        if (saved < after.entries.size()) return Added(after, after.entries[saved]);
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

#include "hostkit/ini/ini_editor.h"

#include <unordered_map>

namespace hostkit::ini {

namespace {

bool IsBlankOrBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool HoldsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool ReadsBackAsWritten(const std::string& text) {
    return text.empty() || (!HoldsLineBreak(text) && !IsBlankOrBreak(text.front()) && !IsBlankOrBreak(text.back()));
}

std::string KeyNamed(const std::string& section, const std::string& key) {
    return "key '" + key + "' of [" + section + "]";
}

// Why a write cannot be saved as it is, or empty when it can: the next read must find the same
// section, key and value.
std::string UnsavableWrite(const std::string& section, const std::string& key, const std::string& value) {
    if (section.empty() || !ReadsBackAsWritten(section) || section.find(']') != std::string::npos) {
        return "the section name [" + section + "] would not read back as written";
    }
    if (key.empty()) return "cannot save a key without a name in [" + section + "]";
    if (!ReadsBackAsWritten(key) || key.find('=') != std::string::npos || key[0] == '[' || key[0] == ';' ||
        key[0] == '#') {
        return "the " + KeyNamed(section, key) + " would not read back as written";
    }
    if (!ReadsBackAsWritten(value)) {
        return "the value of the " + KeyNamed(section, key) +
               " would not read back as written: it starts or ends with a blank, or holds a line break";
    }
    return std::string();
}

std::string SectionText(const IniSection& section) {
    IniLayout single;
    single.sections.push_back(section);
    return IniText(single);
}

}  // namespace

std::string LineName(size_t line) { return "line " + std::to_string(line); }

std::string IniEditRules::ReadKey(const std::string&, const std::string& key) const { return key; }

bool IniEditRules::SameMeaning(const std::string&, const std::string&, const std::string& stored,
                               const std::string& value, bool) const {
    return stored == value;
}

std::string IniEditRules::WhyKept(const std::string&, const IniEntry&) const { return std::string(); }

size_t IniEditRules::InsertionPoint(const IniSection& section, const std::string&) const {
    return section.entries.size();
}

IniEditor::IniEditor(const IniFile& file, const IniEditRules& rules, std::string* error)
    : file_(file), rules_(rules), layout_(file.Layout()), error_(*error) {}

bool IniEditor::Fail(const std::string& why) {
    error_ = "cannot save '" + file_.Path() + "': " + why;
    return false;
}

bool IniEditor::Text(std::string* text) {
    EndEveryLine();
    *text = IniText(layout_);
    IniFile check;
    std::string problem;
    if (!check.Parse(*text, file_.Path(), &problem)) return Fail("the saved text would not read back: " + problem);
    return true;
}

bool IniEditor::SetAll(const std::string& section, const Values& values) {
    for (const auto& value : values) {
        if (rules_.ReadsAlready(section, value.first, value.second)) continue;
        if (!Set(section, value.first, value.second)) return false;
    }
    return true;
}

std::vector<size_t> IniEditor::Occurrences(const std::string& section) const {
    std::vector<size_t> found;
    for (size_t s = 1; s < layout_.sections.size(); ++s) {
        if (IniName(layout_.sections[s].name) == IniName(section)) found.push_back(s);
    }
    return found;
}

bool IniEditor::RefuseRepeated(const std::string& section, const IniEntry& entry, const char* change) {
    return Fail("the " + KeyNamed(section, entry.key) + " (" + LineName(entry.line) +
                ") occurs more than once; a save that " + change +
                " one of them is refused (keep one of them in the file)");
}

IniEntry IniEditor::NewEntry(const std::string& key, const std::string& value) const {
    IniEntry entry;
    entry.key = key;
    entry.SetLineEndingWith(key + (value.empty() ? " =" : " = " + value), value);
    entry.eol = layout_.newline;
    return entry;
}

IniSection& IniEditor::NewSection(const std::string& name) {
    IniSection section;
    section.name = name;
    // A blank line sets a new section apart from what comes before it.
    const bool empty = layout_.sections.size() == 1 && layout_.sections[0].tail.empty();
    section.header = (empty ? "" : layout_.newline) + "[" + name + "]" + layout_.newline;
    layout_.sections.push_back(section);
    return layout_.sections.back();
}

// Whether a key may be written with its value: refused when it would not read back so.
bool IniEditor::Writable(const std::string& section, const std::pair<std::string, std::string>& value) {
    const std::string problem = UnsavableWrite(section, value.first, value.second);
    return problem.empty() || Fail(problem);
}

bool IniEditor::Set(const std::string& section, const std::string& key, const std::string& value) {
    if (!Writable(section, {key, value})) return false;
    const std::vector<size_t> sections = Occurrences(section);
    for (size_t s : sections) {
        for (IniEntry& entry : layout_.sections[s].entries) {
            if (IniName(entry.key) != IniName(key)) continue;
            if (!MayLose(section, entry, "changes")) return false;
            entry.SetLineEndingWith(IniLineWithValue(entry, value), value);
            return true;
        }
    }
    IniSection& target = sections.empty() ? NewSection(section) : layout_.sections[sections.back()];
    target.entries.insert(target.entries.begin() + static_cast<std::ptrdiff_t>(rules_.InsertionPoint(target, key)),
                          NewEntry(key, value));
    return true;
}

// A section the writes cleared and wrote again: a key written as it was stored keeps its line
// and the comments above it, a changed one keeps its place with the new value, a new one
// comes where it was written; a stored key not written again goes, with its comments.
bool IniEditor::Rewrite(const std::string& name, const Values& values) {
    const std::vector<size_t> sections = Occurrences(name);
    if (sections.empty()) {
        if (values.empty()) return true;
        IniSection& section = NewSection(name);
        for (const auto& value : values) {
            if (!Writable(name, value)) return false;
            section.entries.push_back(NewEntry(value.first, value.second));
        }
        return true;
    }
    // The stored entries are looked at where they are, and copied only into the new section: a
    // scene section holds most of a large configuration's bytes.
    std::vector<const IniEntry*> stored;
    std::vector<size_t> home;
    for (size_t s : sections) {
        for (const IniEntry& entry : layout_.sections[s].entries) {
            stored.push_back(&entry);
            home.push_back(s);
        }
    }
    std::unordered_map<std::string, std::vector<size_t>> unused;
    for (size_t i = stored.size(); i-- > 0;) unused[rules_.ReadKey(name, stored[i]->key)].push_back(i);
    std::vector<bool> taken(stored.size(), false);
    // Each entry goes back into the occurrence of the section it came from; a new one
    // follows the entry before it.
    std::vector<std::pair<size_t, IniEntry>> entries;
    for (size_t position = 0; position < values.size(); ++position) {
        const auto& value = values[position];
        auto candidates = unused.find(value.first);
        if (candidates == unused.end() || candidates->second.empty()) {
            const size_t section = entries.empty() ? sections.front() : entries.back().first;
            if (!Writable(name, value)) return false;
            entries.emplace_back(section, NewEntry(value.first, value.second));
            continue;
        }
        const size_t index = candidates->second.back();
        candidates->second.pop_back();
        taken[index] = true;
        IniEntry entry = *stored[index];
        if (!SameMeaning(name, entry, value.second, position == 0)) {
            if (!MayLose(name, entry, "changes") || !Writable(name, value)) return false;
            entry.SetLineEndingWith(IniLineWithValue(entry, value.second), value.second);
        }
        entries.emplace_back(home[index], entry);
    }
    for (size_t i = 0; i < stored.size(); ++i) {
        if (!taken[i] && !MayLose(name, *stored[i], "drops")) return false;
    }
    return PlaceEntries(name, sections, std::move(entries));
}

bool IniEditor::PlaceEntries(const std::string& name, const std::vector<size_t>& sections,
                             std::vector<std::pair<size_t, IniEntry>> entries) {
    // Only a repeated section is compared as text: there a change is refused.
    const bool repeated = sections.size() > 1;
    std::string before;
    if (repeated) {
        for (size_t s : sections) before += SectionText(layout_.sections[s]);
    }
    for (size_t s : sections) layout_.sections[s].entries.clear();
    for (auto& entry : entries) layout_.sections[entry.first].entries.push_back(std::move(entry.second));
    std::string after;
    if (repeated) {
        for (size_t s : sections) after += SectionText(layout_.sections[s]);
    }
    if (repeated && after != before) {
        return Fail("the section [" + name + "] occurs " + std::to_string(sections.size()) + " times (" +
                    LineName(layout_.sections[sections.front()].line) + " and " +
                    LineName(layout_.sections[sections[1]].line) +
                    "); a save that changes it is refused (make it one section in the file)");
    }
    return true;
}

// Whether a stored entry can give up its text: not when its key is repeated (the other
// occurrence would then read differently or be lost), nor when the rules keep it.
bool IniEditor::MayLose(const std::string& section, const IniEntry& entry, const char* change) {
    if (file_.KeyOccurrences(section, entry.key) > 1) return RefuseRepeated(section, entry, change);
    const std::string kept = rules_.WhyKept(section, entry);
    return kept.empty() || Fail(kept);
}

// Whether the stored entry reads back as the written value; a repeated key reads its first value.
bool IniEditor::SameMeaning(const std::string& section, const IniEntry& entry, const std::string& value,
                            bool first) const {
    std::string stored;
    if (!file_.Find(section, rules_.ReadKey(section, entry.key), &stored)) stored.clear();
    return rules_.SameMeaning(section, entry.key, stored, value, first);
}

// Every line but the file's last ends with a line end, also where lines were added after it.
void IniEditor::EndEveryLine() {
    std::string* open = nullptr;
    auto visit = [&](std::string* piece) {
        if (piece->empty()) return;
        if (open != nullptr) *open += layout_.newline;
        open = piece->back() == '\n' ? nullptr : piece;
    };
    for (IniSection& section : layout_.sections) {
        visit(&section.header);
        for (IniEntry& entry : section.entries) {
            visit(&entry.leading);
            if (open != nullptr) *open += layout_.newline;
            open = entry.eol.empty() ? &entry.eol : nullptr;
        }
        visit(&section.tail);
    }
}

}  // namespace hostkit::ini

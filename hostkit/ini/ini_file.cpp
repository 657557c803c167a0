#include "hostkit/ini/ini_file.h"

#include <unordered_map>
#include <utility>

#include "hostkit/ini/config_values.h"
#include "hostkit/ini/platform_files.h"

namespace hostkit::ini {

namespace {

const char kUtf8Signature[] = "\xEF\xBB\xBF";
const size_t kSignatureLength = sizeof kUtf8Signature - 1;
const char kCtrlZ = '\x1A';

// Narrows [first, last) of the text to its part without blanks at either end.
void TrimRange(const std::string& text, size_t* first, size_t* last) {
    while (*first < *last && IsIniBlank(text[*first])) ++*first;
    while (*last > *first && IsIniBlank(text[*last - 1])) --*last;
}

std::string Trimmed(const std::string& text, size_t first, size_t last) {
    TrimRange(text, &first, &last);
    return text.substr(first, last - first);
}

// Given a line's first non-blank character, so a comment cannot follow a value: in "a = 1 ; note"
// the value is "1 ; note".
bool IsComment(char first) { return first == ';' || first == '#'; }

std::string Located(const std::string& path, size_t line) { return "'" + path + "' line " + std::to_string(line); }

bool ReadWholeFile(const std::string& path, std::string* text, std::string* error) {
    bool tooLarge = false;
    std::string reason;
    if (ReadFileBytes(path, kMaxConfigFileBytes, text, &tooLarge, &reason)) return true;
    *error = tooLarge ? "'" + path + "' is larger than " + std::to_string(kMaxConfigFileBytes) +
                            " bytes, the limit of a configuration file"
                      : "cannot read configuration file '" + path + "': " + reason;
    return false;
}

// Splits the text into sections and entries, or says which line is not INI or holds the first
// key of a section past kMaxSectionKeys (with /*out*/ *pastLimit set), counted from `before`:
// the file is refused there, before the rest of it takes any memory.
class LayoutParser {
public:
    LayoutParser(IniLayout* layout, const SectionKeyCounts* before) : layout_(*layout), before_(before) {}

    bool Parse(const std::string& text, size_t* badLine, const char** problem, bool* pastLimit) {
        pastLimit_ = pastLimit;
        *pastLimit = false;
        layout_ = IniLayout();
        layout_.sections.emplace_back();
        size_t start = 0;
        if (text.compare(0, kSignatureLength, kUtf8Signature) == 0) {
            layout_.signature = true;
            start = kSignatureLength;
        }
        bool newlineFound = false;
        for (size_t number = 1; start < text.size(); ++number) {
            size_t end = text.find('\n', start);
            std::string eol;
            size_t contentEnd = end;
            if (end == std::string::npos) {
                end = contentEnd = text.size();
            } else {
                eol = end > start && text[end - 1] == '\r' ? "\r\n" : "\n";
                contentEnd = end + 1 - eol.size();
                ++end;
            }
            if (!eol.empty() && !newlineFound) {
                layout_.newline = eol;
                newlineFound = true;
            }
            if (!AddLine(text.substr(start, contentEnd - start), std::move(eol), number, problem)) {
                *badLine = number;
                return false;
            }
            start = end;
        }
        if (!newlineFound) layout_.newline = "\n";
        return true;
    }

private:
    // Each line is copied once, into the layout: a file of megabytes is otherwise copied several
    // times over on its way in.
    bool AddLine(std::string content, std::string eol, size_t number, const char** problem) {
        size_t first = 0;
        size_t last = content.size();
        TrimRange(content, &first, &last);
        IniSection& section = layout_.sections.back();
        if (first == last || IsComment(content[first])) {
            section.tail += content;
            section.tail += eol;
            return true;
        }
        if (content[first] == '[')
            return AddHeader(content.substr(first, last - first), content + eol, number, problem);
        const size_t equals = content.find('=');
        // A line without "=" inside a section holds no key: it is kept as it is, like a comment.
        if (equals == std::string::npos && layout_.sections.size() > 1) {
            section.tail += content;
            section.tail += eol;
            return true;
        }
        if (equals == std::string::npos || Trimmed(content, 0, equals).empty()) {
            *problem = "expected [section] or key = value";
            return false;
        }
        if (layout_.sections.size() == 1) {
            *problem = "key = value before the first [section]";
            return false;
        }
        if (!SectionTakesAnotherKey((*sectionKeys_)++)) {
            *pastLimit_ = true;
            return false;
        }
        IniEntry entry;
        entry.key = Trimmed(content, 0, equals);
        size_t valueStart = equals + 1;
        size_t valueEnd = content.size();
        TrimRange(content, &valueStart, &valueEnd);
        entry.valueStart = valueStart;
        entry.valueLength = valueEnd - valueStart;
        entry.leading.swap(section.tail);
        entry.text = std::move(content);
        entry.eol = std::move(eol);
        entry.line = number;
        section.entries.push_back(std::move(entry));
        return true;
    }

    // The name lies between "[" and the line's last "]"; what follows it (a comment) is kept.
    bool AddHeader(const std::string& line, const std::string& header, size_t number, const char** problem) {
        const size_t close = line.rfind(']');
        const std::string name = close == std::string::npos ? std::string() : Trimmed(line, 1, close);
        if (name.empty()) {
            *problem = "a section header must be [name]";
            return false;
        }
        IniSection section;
        section.name = name;
        section.header = header;
        section.line = number;
        layout_.sections.push_back(std::move(section));
        sectionKeys_ = &KeysOf(IniName(name));
        return true;
    }

    // The count of the section's keys so far, starting from what `before` counts.
    size_t& KeysOf(const std::string& section) {
        auto inserted = keys_.emplace(section, 0);
        if (inserted.second && before_ != nullptr) {
            auto found = before_->find(section);
            if (found != before_->end()) inserted.first->second = found->second;
        }
        return inserted.first->second;
    }

    IniLayout& layout_;
    const SectionKeyCounts* before_;
    SectionKeyCounts keys_;
    size_t* sectionKeys_ = nullptr;
    bool* pastLimit_ = nullptr;
};

}  // namespace

bool IsIniBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == kCtrlZ; }

std::string_view TrimmedIni(std::string_view text) {
    while (!text.empty() && IsIniBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsIniBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Joins the parts in the order they were split and adds no line ends of its own, so a header,
// entry or tail put in by an edit has to carry its own.
std::string IniText(const IniLayout& layout) {
    std::string text = layout.signature ? kUtf8Signature : "";
    for (const IniSection& section : layout.sections) {
        text += section.header;
        for (const IniEntry& entry : section.entries) {
            text += entry.leading;
            text += entry.text;
            text += entry.eol;
        }
        text += section.tail;
    }
    return text;
}

std::string IniLineWithValue(const IniEntry& entry, const std::string& value) {
    const size_t equals = entry.text.find('=');
    size_t valueStart = equals + 1;
    while (valueStart < entry.text.size() && IsIniBlank(entry.text[valueStart])) ++valueStart;
    std::string spacing = entry.text.substr(equals + 1, valueStart - equals - 1);
    const bool blankBeforeEquals = equals > 0 && IsIniBlank(entry.text[equals - 1]);
    if (entry.valueLength == 0) spacing = blankBeforeEquals ? " " : "";
    if (value.empty()) spacing.clear();
    return entry.text.substr(0, equals + 1) + spacing + value;
}

// Where each section's keys are: for each section name (lower case), its entries over all of
// its occurrences in file order, and the first entry of each key.
struct IniFile::Index {
    // Indexes rather than pointers, so they still hold after Adopt swaps the sections into
    // layout_.
    struct Position {
        size_t section;
        size_t entry;
    };
    struct Keys {
        std::vector<Position> order;
        std::unordered_map<std::string, Position> first;
        std::unordered_map<std::string, size_t> occurrences;
        // Counts header lines, so a section without entries is still told apart from one that is
        // absent.
        size_t headers = 0;
    };
    std::unordered_map<std::string, Keys> sections;
    std::vector<std::string> sectionOrder;

    const Keys* Find(const std::string& section) const {
        auto found = sections.find(IniName(section));
        return found == sections.end() ? nullptr : &found->second;
    }
};

// The empty index lets reads run before any parse: they find nothing instead of meeting a null
// pointer.
IniFile::IniFile() : index_(new Index()) {}
// Defaulted here because destroying the unique_ptr needs the complete Index, which the header only
// declares.
IniFile::~IniFile() = default;

bool IniFile::Load(const std::string& path, std::string* error, const SectionKeyCounts* before) {
    std::string text;
    if (!ReadWholeFile(path, &text, error)) return false;
    return Adopt(std::move(text), path, error, before);
}

namespace {

// Whether IniText(layout) would give exactly `text`, found without building it: a layout holds
// a configuration's bytes once already.
bool LayoutGives(const IniLayout& layout, std::string_view text) {
    size_t at = 0;
    auto next = [&text, &at](std::string_view piece) {
        if (text.compare(at, piece.size(), piece) != 0) return false;
        at += piece.size();
        return true;
    };
    if (layout.signature && !next(kUtf8Signature)) return false;
    for (const IniSection& section : layout.sections) {
        if (!next(section.header)) return false;
        for (const IniEntry& entry : section.entries) {
            if (!next(entry.leading) || !next(entry.text) || !next(entry.eol)) return false;
        }
        if (!next(section.tail)) return false;
    }
    return at == text.size();
}

}  // namespace

const std::string& IniFile::Text() const {
    if (textFromLayout_) {
        text_ = IniText(layout_);
        textFromLayout_ = false;
    }
    return text_;
}

bool IniFile::UnchangedOnDisk(std::string* error) const {
    std::string now;
    if (!ReadWholeFile(path_, &now, error)) return false;
    return textFromLayout_ ? LayoutGives(layout_, now) : now == text_;
}

bool IniFile::Parse(const std::string& text, const std::string& path, std::string* error,
                    const SectionKeyCounts* before) {
    return Adopt(std::string(text), path, error, before);
}

bool IniFile::Parse(std::string&& text, const std::string& path, std::string* error, const SectionKeyCounts* before) {
    return Adopt(std::move(text), path, error, before);
}

void IniFile::CountKeys(SectionKeyCounts* counts) const {
    for (const auto& section : index_->sections) (*counts)[section.first] += section.second.order.size();
}

bool IniFile::Adopt(std::string&& text, const std::string& path, std::string* error, const SectionKeyCounts* before) {
    if (text.find('\0') != std::string::npos) {
        *error = "'" + path + "' is not an INI file: it holds binary data";
        return false;
    }
    // A file whose lines end with CR alone (no LF anywhere) would otherwise read as one line, its
    // first, which a comment at the top makes all comment. A CR inside a line of an LF or CRLF
    // file stays part of that line, as read.
    if (text.find('\n') == std::string::npos && text.find('\r') != std::string::npos) {
        *error = "'" + path +
                 "' is not an INI file: line 1: its lines end with a carriage return alone (lines end "
                 "with LF or CRLF; convert the file first)";
        return false;
    }
    IniLayout layout;
    size_t badLine = 0;
    const char* problem = nullptr;
    bool pastLimit = false;
    if (!LayoutParser(&layout, before).Parse(text, &badLine, &problem, &pastLimit)) {
        *error = pastLimit ? Located(path, badLine) + ": section [" + layout.sections.back().name +
                                 "] holds more than " + std::to_string(kMaxSectionKeys) +
                                 " keys, the limit of keys in a section (all configuration files together)"
                           : "'" + path + "' is not an INI file: line " + std::to_string(badLine) + ": " + problem;
        return false;
    }
    std::unique_ptr<Index> index(new Index());
    std::vector<std::string> warnings;
    std::unordered_map<std::string, size_t> firstHeaderLine;
    for (size_t s = 1; s < layout.sections.size(); ++s) {
        const IniSection& section = layout.sections[s];
        const std::string sectionName = IniName(section.name);
        Index::Keys& keys = index->sections[sectionName];
        if (keys.headers++ == 0) {
            index->sectionOrder.push_back(section.name);
            firstHeaderLine[sectionName] = section.line;
        } else {
            warnings.push_back(Located(path, section.line) + ": section [" + section.name +
                               "] occurs again (first at line " + std::to_string(firstHeaderLine[sectionName]) +
                               "); its keys are read as one section");
        }
        for (size_t e = 0; e < section.entries.size(); ++e) {
            const IniEntry& entry = section.entries[e];
            const std::string keyName = IniName(entry.key);
            keys.order.push_back(Index::Position{s, e});
            auto inserted = keys.first.emplace(keyName, Index::Position{s, e});
            ++keys.occurrences[keyName];
            if (!inserted.second) {
                const IniEntry& first =
                    layout.sections[inserted.first->second.section].entries[inserted.first->second.entry];
                warnings.push_back(Located(path, entry.line) + ": key '" + entry.key + "' occurs again in [" +
                                   section.name + "] (first at line " + std::to_string(first.line) +
                                   "); a read gives the first value");
            }
        }
    }
    path_ = path;
    textFromLayout_ = LayoutGives(layout, text);
    if (textFromLayout_) {
        std::string().swap(text_);
        std::string().swap(text);
    } else {
        text_ = std::move(text);
    }
    layout_.sections.swap(layout.sections);
    layout_.signature = layout.signature;
    layout_.newline = layout.newline;
    index_.swap(index);
    warnings_.swap(warnings);
    return true;
}

const IniEntry* IniFile::FindEntry(const std::string& section, const std::string& key) const {
    const Index::Keys* keys = index_->Find(section);
    if (keys == nullptr) return nullptr;
    auto found = keys->first.find(IniName(key));
    if (found == keys->first.end()) return nullptr;
    return &layout_.sections[found->second.section].entries[found->second.entry];
}

bool IniFile::FindValue(const std::string& section, const std::string& key, std::string_view* value) const {
    const IniEntry* entry = FindEntry(section, key);
    if (entry == nullptr) return false;
    *value = entry->Value();
    return true;
}

bool IniFile::Find(const std::string& section, const std::string& key, std::string* value, size_t* line) const {
    const IniEntry* entry = FindEntry(section, key);
    if (entry == nullptr) return false;
    *value = std::string(entry->Value());
    if (line != nullptr) *line = entry->line;
    return true;
}

std::vector<std::string> IniFile::Keys(const std::string& section) const {
    std::vector<std::string> names;
    for (size_t i = 0; i < KeyCount(section); ++i) names.push_back(KeyAt(section, i)->key);
    return names;
}

size_t IniFile::KeyCount(const std::string& section) const {
    const Index::Keys* keys = index_->Find(section);
    return keys == nullptr ? 0 : keys->order.size();
}

// The index runs over all occurrences of the section: with two keys under the first [s] and one
// under a second, index 2 is the key under the second.
const IniEntry* IniFile::KeyAt(const std::string& section, size_t index) const {
    const Index::Keys* keys = index_->Find(section);
    if (keys == nullptr || index >= keys->order.size()) return nullptr;
    const Index::Position& at = keys->order[index];
    return &layout_.sections[at.section].entries[at.entry];
}

bool IniFile::KeyNameAt(const std::string& section, size_t index, std::string_view* name) const {
    const IniEntry* entry = KeyAt(section, index);
    if (entry == nullptr) return false;
    *name = entry->key;
    return true;
}

std::vector<std::string> IniFile::Sections() const { return index_->sectionOrder; }

size_t IniFile::SectionCount(const std::string& section) const {
    const Index::Keys* keys = index_->Find(section);
    return keys == nullptr ? 0 : keys->headers;
}

size_t IniFile::KeyOccurrences(const std::string& section, const std::string& key) const {
    const Index::Keys* keys = index_->Find(section);
    if (keys == nullptr) return 0;
    auto found = keys->occurrences.find(IniName(key));
    return found == keys->occurrences.end() ? 0 : found->second;
}

}  // namespace hostkit::ini

#include "hostkit/ini/profile_differences.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "hostkit/ini/config_values.h"

namespace hostkit::ini {

namespace {

const char kCarriageReturnInside[] =
    "a carriage return inside the line: a Windows host ends the line there, vornhost reads it as part of the line";

bool HasHighBytes(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > 0x7F) return true;
    }
    return false;
}

// A carriage return with text after it: the profile API ends a line at a CR alone, the store
// keeps it inside the line.
bool CarriageReturnInside(std::string_view line) {
    const size_t cr = line.find('\r');
    return cr != std::string_view::npos && !TrimmedIni(line.substr(cr)).empty();
}

// The value is between a pair of the same quotes, which the profile API takes off when it reads it.
bool Quoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

// Every line of the layout that holds no key (comments, blank lines, lines without "="), with its
// section's index and its line number, the line end taken off.
void ForEachOtherLine(const IniLayout& layout,
                      const std::function<void(size_t section, std::string_view line, size_t number)>& visit) {
    size_t number = 1;
    auto lines = [&](size_t section, std::string_view piece) {
        while (!piece.empty()) {
            const size_t end = piece.find('\n');
            std::string_view line = piece.substr(0, end);
            if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
            visit(section, line, number++);
            piece = end == std::string_view::npos ? std::string_view() : piece.substr(end + 1);
        }
    };
    for (size_t s = 0; s < layout.sections.size(); ++s) {
        const IniSection& section = layout.sections[s];
        if (s > 0) number = section.line + 1;
        for (const IniEntry& entry : section.entries) {
            lines(s, entry.leading);
            number = entry.line + 1;
        }
        lines(s, section.tail);
    }
}

class Differences {
public:
    explicit Differences(const IniFile& file) : file_(file) {}

    std::vector<std::string> Find() {
        const IniLayout& layout = file_.Layout();
        std::unordered_map<std::string, size_t> firstOccurrences;
        for (size_t s = 0; s < layout.sections.size(); ++s) {
            first_.push_back(s == 0 ? 0 : firstOccurrences.emplace(IniName(layout.sections[s].name), s).first->second);
        }
        ForEachOtherLine(
            layout, [this](size_t section, std::string_view line, size_t number) { OtherLine(section, line, number); });
        for (size_t s = 1; s < layout.sections.size(); ++s) {
            Header(s);
            for (const IniEntry& entry : layout.sections[s].entries) Entry(s, entry);
        }
        std::stable_sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.line < b.line; });
        std::vector<std::string> texts;
        if (signatureLine_ != 0) {
            found_.insert(found_.begin(),
                          Found{signatureLine_,
                                "the file starts with a UTF-8 signature and holds bytes above 127 (first on this "
                                "line): a Windows host reads its text in the ANSI code page, vornhost as stored"});
        }
        for (const Found& found : found_) {
            texts.push_back("'" + file_.Path() + "' line " + std::to_string(found.line) + ": " + found.text);
        }
        return texts;
    }

private:
    struct Found {
        size_t line;
        std::string text;
    };

    void Add(size_t line, std::string text) { found_.push_back(Found{line, std::move(text)}); }

    void SignatureText(std::string_view text, size_t line) {
        if (!file_.Layout().signature || signatureLine_ != 0 || !HasHighBytes(text)) return;
        signatureLine_ = line;
    }

    // Whether the profile API reads the section's lines: it reads the first occurrence of a
    // section alone, and no line before the first section.
    bool Read(size_t section) const { return section > 0 && first_[section] == section; }

    void OtherLine(size_t section, std::string_view line, size_t number) {
        if (CarriageReturnInside(line)) {
            Add(number, kCarriageReturnInside);
            return;
        }
        const std::string_view text = TrimmedIni(line);
        if (!Read(section) || text.empty() || text.front() == ';') return;
        if (text.front() == '#') {
            Add(number, "'#' starts a comment for vornhost; a Windows host reads the line as a key");
        } else {
            Add(number,
                "the line holds no '=': vornhost reads no key there; a Windows host reads it as a key "
                "without a value");
        }
    }

    void Header(size_t s) {
        const IniSection& section = file_.Layout().sections[s];
        const std::string_view header = std::string_view(section.header).substr(0, section.header.find('\n'));
        if (CarriageReturnInside(header)) Add(section.line, kCarriageReturnInside);
        // Every header's name is listed, the repeated ones too.
        SignatureText(section.name, section.line);
        if (Read(s) || section.entries.empty()) return;
        Add(section.line, "section [" + section.name + "] occurs again (first at line " +
                              std::to_string(file_.Layout().sections[first_[s]].line) +
                              "): vornhost reads its keys too, a Windows host only those of the first");
    }

    void Entry(size_t s, const IniEntry& entry) {
        if (CarriageReturnInside(entry.text)) Add(entry.line, kCarriageReturnInside);
        if (!Read(s)) return;
        SignatureText(entry.key, entry.line);
        SignatureText(entry.Value(), entry.line);
        std::string value;
        size_t line = 0;
        const std::string& section = file_.Layout().sections[s].name;
        if (!Quoted(entry.Value()) || !file_.Find(section, entry.key, &value, &line) || line != entry.line) return;
        Add(entry.line, "the value is between quotes: vornhost reads them as part of it, a Windows host without them");
    }

    const IniFile& file_;
    std::vector<Found> found_;
    // By section index: the index of the first section of its name (0 for the part before the first).
    std::vector<size_t> first_;
    size_t signatureLine_ = 0;
};

}  // namespace

std::vector<std::string> ProfileDifferences(const IniFile& file) { return Differences(file).Find(); }

}  // namespace hostkit::ini

/*
 * Loads INI text into SimpleIni, answers lookups and edits from it and turns it back into text.
 * Parse checks the text strictly, then fills a fresh Document that takes the place of the old one
 * only on success, so refused text leaves the earlier contents in use. What SimpleIni would lose
 * is kept beside it in the Document: the trailing comments, which Serialize appends, and the
 * comments of cleared keys, which Set hands back. ReadList and EnumKey offer Find and Keys to the
 * host interface and turn exceptions into 0.
 */
#include "hostkit/ini_file.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>

#include "hostkit/config_values.h"

// SimpleIni with 8-bit text as it is (no conversion), compiled here from its header.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace hostkit {

namespace {

const char kUtf8Signature[] = "\xEF\xBB\xBF";
const size_t kReadChunk = 65536;
// A configuration file larger than this is refused rather than read into memory.
const size_t kMaxFileBytes = 16 * 1024 * 1024;

// A line of 0 means that the problem belongs to no single line, and Parse then leaves the number
// out. The problem is a string literal, so nobody has to free it.
struct LineError {
    size_t line = 0;
    const char* problem = nullptr;
};

// '\r' counts as blank because lines are split at '\n' alone, which leaves it at the end of each
// line of a CRLF file.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string TrimmedLine(const std::string& line) {
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) ++first;
    size_t last = line.size();
    while (last > first && IsBlank(line[last - 1])) --last;
    return line.substr(first, last - first);
}

bool IsComment(const std::string& trimmed) { return trimmed[0] == ';' || trimmed[0] == '#'; }

// Checks that the text is INI: SimpleIni itself accepts nearly anything and drops what it does
// not understand, so text that is no configuration would silently load as an empty one.
bool CheckIniText(const std::string& text, LineError* error) {
    if (text.find('\0') != std::string::npos) {
        error->problem = "it holds binary data";
        return false;
    }
    bool inSection = false;
    // sizeof counts the closing zero, hence the - 1. Skipping the three signature bytes lets a '['
    // right after them be seen as the start of the first line.
    size_t start = text.compare(0, sizeof kUtf8Signature - 1, kUtf8Signature) == 0 ? sizeof kUtf8Signature - 1 : 0;
    for (size_t number = 1; start <= text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = TrimmedLine(text.substr(start, end - start));
        start = end + 1;
        error->line = number;
        if (line.empty() || IsComment(line)) continue;
        if (line[0] == '[') {
            // "[]" has the right ends but no name, which the length test catches.
            if (line.back() != ']' || line.size() < 3) {
                error->problem = "a section header must be [name]";
                return false;
            }
            inSection = true;
            continue;
        }
        size_t equals = line.find('=');
        // The name must not be blank, but the value may be: "= 5" is refused and "key =" passes.
        if (equals == std::string::npos || TrimmedLine(line.substr(0, equals)).empty()) {
            error->problem = "expected [section] or key = value";
            return false;
        }
        if (!inSection) {
            error->problem = "key = value before the first [section]";
            return false;
        }
    }
    return true;
}

// The comments that SimpleIni drops: it keeps a comment only in front of the section or key that
// follows it, and the file's leading comment block, so the comments after the last section or key
// (or, in a file without any, after the leading block) would be lost when the file is written.
std::string TrailingComments(const std::string& text) {
    // The offset just past the last line that SimpleIni keeps; what follows it is the trailing
    // part.
    size_t tail = 0;
    bool seenContent = false;
    bool leadingBlockStarted = false;
    bool inLeadingBlock = true;
    for (size_t start = 0; start < text.size();) {
        size_t lineEnd = text.find('\n', start);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        const std::string line = TrimmedLine(text.substr(start, lineEnd - start));
        start = lineEnd + 1;
        if (line.empty()) {
            if (leadingBlockStarted) inLeadingBlock = false;
        } else if (IsComment(line)) {
            leadingBlockStarted = true;
            // Comments move the tail only in the unbroken block at the top. In "; a\n\n; b\n" the
            // first comment sets it to 4, the blank line closes the block, and "\n; b\n" is
            // returned as trailing.
            if (!seenContent && inLeadingBlock) tail = start;
        } else {
            seenContent = true;
            // Comments before this line belong to it, so the tail jumps past them as well.
            tail = start;
        }
    }
    // When the last line has no newline the tail can be one past the size, and substr would throw.
    if (tail >= text.size()) return std::string();
    const std::string comments = text.substr(tail);
    // Only blank and comment lines can follow the tail, so finding either sign is enough; blank
    // lines alone are not worth keeping.
    return comments.find_first_of(";#") == std::string::npos ? std::string() : comments;
}

bool ReadWholeFile(const std::string& path, std::string* text, std::string* error) {
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr) {
        *error = "cannot read configuration file '" + path + "': " + strerror(errno);
        return false;
    }
    std::vector<char> chunk(kReadChunk);
    text->clear();
    size_t got = 0;
    // A file of exactly kMaxFileBytes is accepted. A larger one is given up after at most one
    // chunk beyond that.
    while (text->size() <= kMaxFileBytes && (got = fread(chunk.data(), 1, chunk.size(), file)) > 0) {
        text->append(chunk.data(), got);
    }
    const bool failed = ferror(file) != 0;
    // Saved before fclose, which may change errno.
    const int readErrno = errno;
    fclose(file);
    if (text->size() > kMaxFileBytes) {
        *error = "'" + path + "' is too large for a configuration file";
        return false;
    }
    if (failed) {
        *error = "cannot read configuration file '" + path + "': " + strerror(readErrno);
        return false;
    }
    return true;
}

// SimpleIni separates sections and commented keys with blank lines of its own; runs of more than
// one blank line become one, so that a file keeps its shape over repeated saves.
std::string WithSingleBlankLines(const std::string& text) {
    const std::string newline = SI_NEWLINE_A;
    const std::string tooMany = newline + newline + newline;
    std::string tidy = text;
    // The search goes on at the same place because a run may still be too long there: four line
    // ends become three, then two, which is one blank line.
    for (size_t at = tidy.find(tooMany); at != std::string::npos; at = tidy.find(tooMany, at)) {
        tidy.erase(at, newline.size());
    }
    return tidy;
}

// Changes ASCII letters only, whatever the locale, and leaves other 8-bit characters alone. It
// makes the keys of clearedComments independent of case.
std::string Lowered(const std::string& text) {
    std::string lowered = text;
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

}  // namespace

// Holds all that belongs to one parsed text, so that Parse can exchange it by swapping a single
// pointer.
struct IniFile::Document {
    // multiKey keeps each occurrence of a repeated key as an entry of its own, which Keys relies
    // on.
    Document() : ini(/*isUtf8=*/false, /*multiKey=*/true, /*multiLine=*/false) {}

    CSimpleIniA ini;
    std::string trailingComments;
    // Comments of keys removed by ClearSection, by lower-cased section and key.
    std::map<std::pair<std::string, std::string>, std::string> clearedComments;
};

IniFile::IniFile() : document_(new Document()) {}
// Defined here because unique_ptr needs the complete Document to destroy it, and the header only
// declares that type.
IniFile::~IniFile() = default;

bool IniFile::Load(const std::string& path, std::string* error) {
    std::string text;
    if (!ReadWholeFile(path, &text, error)) return false;
    return Parse(text, path, error);
}

bool IniFile::Parse(const std::string& text, const std::string& path, std::string* error) {
    LineError lineError;
    if (!CheckIniText(text, &lineError)) {
        *error = "'" + path + "' is not an INI file: ";
        if (lineError.line > 0) *error += "line " + std::to_string(lineError.line) + ": ";
        *error += lineError.problem;
        return false;
    }
    std::unique_ptr<Document> document(new Document());
    if (document->ini.LoadData(text) < 0) {
        *error = "cannot parse configuration file '" + path + "'";
        return false;
    }
    document->trailingComments = TrailingComments(text);
    // The old Document goes with its clearedComments, so comments of the former text cannot turn
    // up in the new one.
    document_.swap(document);
    path_ = path;
    return true;
}

bool IniFile::Find(const std::string& section, const std::string& key, std::string* value) const {
    // The null default tells a missing key from one whose value is empty.
    const char* found = document_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (found == nullptr) return false;
    *value = found;
    return true;
}

std::vector<std::string> IniFile::Keys(const std::string& section) const {
    std::vector<std::string> keys;
    const CSimpleIniA::TKeyVal* entries = document_->ini.GetSection(section.c_str());
    if (entries == nullptr) return keys;
    std::vector<CSimpleIniA::Entry> ordered;
    for (const auto& entry : *entries) ordered.push_back(entry.first);
    // SimpleIni holds the entries sorted by name; their load order brings back the order of the
    // file.
    std::sort(ordered.begin(), ordered.end(), CSimpleIniA::Entry::LoadOrder());
    for (const CSimpleIniA::Entry& entry : ordered) keys.push_back(entry.pItem);
    return keys;
}

std::vector<std::string> IniFile::Sections() const {
    CSimpleIniA::TNamesDepend sections;
    document_->ini.GetAllSections(sections);
    // GetAllSections does not promise file order, so the names are sorted by load order as in
    // Keys.
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> names;
    for (const CSimpleIniA::Entry& entry : sections) names.push_back(entry.pItem);
    return names;
}

void IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
    // A key that exists keeps its own spelling.
    std::string name = key;
    bool exists = false;
    const CSimpleIniA::TKeyVal* entries = document_->ini.GetSection(section.c_str());
    if (entries != nullptr) {
        auto existing = entries->find(CSimpleIniA::Entry(key.c_str()));
        exists = existing != entries->end();
        if (exists) name = existing->first.pItem;
    }
    auto cleared = document_->clearedComments.find({Lowered(section), Lowered(key)});
    const char* comment = nullptr;
    // Only a key that is absent now gets its remembered comment, since an existing one still has
    // its own. The comment stays in the map, so clearing and setting can be repeated.
    if (!exists && cleared != document_->clearedComments.end()) comment = cleared->second.c_str();
    // forceReplace removes the other occurrences: with x = 1 and x = 2 in the section, setting x
    // to 3 leaves a single x = 3.
    document_->ini.SetValue(section.c_str(), name.c_str(), value.c_str(), comment, /*forceReplace=*/true);
}

void IniFile::ClearSection(const std::string& section) {
    const CSimpleIniA::TKeyVal* entries = document_->ini.GetSection(section.c_str());
    if (entries == nullptr) return;
    // The names are copied first because Delete changes the map that the loop walks and may free
    // the strings its entries point to.
    std::vector<std::string> keys;
    for (const auto& entry : *entries) {
        keys.push_back(entry.first.pItem);
        if (entry.first.pComment != nullptr) {
            // emplace does not overwrite, so the first comment remembered for a key wins, be it
            // from an earlier occurrence or an earlier ClearSection.
            document_->clearedComments.emplace(std::make_pair(Lowered(section), Lowered(entry.first.pItem)),
                                               entry.first.pComment);
        }
    }
    // removeEmpty is false so that the emptied section keeps its header. A repeated key is listed
    // more than once; its later deletions find nothing.
    for (const std::string& key : keys) document_->ini.Delete(section.c_str(), key.c_str(), /*removeEmpty=*/false);
}

std::string IniFile::Serialize() const {
    std::string text;
    document_->ini.Save(text);
    // Done before the trailing comments are added, so blank lines among those stay untouched.
    text = WithSingleBlankLines(text);
    if (!document_->trailingComments.empty()) {
        // Without a line end here the first trailing comment would run on from the last entry.
        if (!text.empty() && text.back() != '\n') text += SI_NEWLINE_A;
        text += document_->trailingComments;
    }
    return text;
}

VBOOL VORN_CALL IniFile::ReadList(char** items, const char* section, const char* key, int32_t* count,
                                  int32_t* itemSize) {
    try {
        std::string value;
        if (section == nullptr || key == nullptr || !Find(section, key, &value)) return 0;
        ReadListInTwoPasses(SplitList(value), items, count, itemSize);
        return 1;
    } catch (...) {
        return 0;
    }
}

VBOOL VORN_CALL IniFile::EnumKey(const char* section, int32_t index, char* buffer, int32_t size, void* reserved,
                                 int32_t reservedValue) {
    (void)reserved;
    (void)reservedValue;
    try {
        if (section == nullptr || index < 0) return 0;
        std::vector<std::string> keys = Keys(section);
        // An index past the end answers 0, which lets a caller count up until the keys run out:
        // with 3 keys, 0 to 2 succeed and 3 does not. The list is built anew on each call, so a
        // change in between shifts the positions.
        if (static_cast<size_t>(index) >= keys.size()) return 0;
        CopyToBuffer(keys[static_cast<size_t>(index)], buffer, size);
        return 1;
    } catch (...) {
        return 0;
    }
}

}  // namespace hostkit

/*
 * Builds random INI texts from weighted choices. `File` draws settings for the whole file (newline
 * style, signature, bytes above 127), then a list of lines, and joins them at the end. `Header`
 * and `Line` make those lines out of `Key`, `Value`, `Word` and `Comment`, which pick from the
 * tables below. All draws come from one generator, so adding, removing or reordering a draw
 * changes everything that follows it for a given seed.
 */
#include "tests/hostkit/ini/profile/ini_grammar.h"

#include <algorithm>

namespace vorn_tests {

namespace {

// The length of a table is part of each draw from it, so an added entry changes the files a seed
// makes, and with them the fuzzer seeds stored from this grammar.
const char* const kSections[] = {"monitor",    "scenes",          "constants", "path:Door",
                                 "point:Gate", "monitor.monitor", "Late Shift"};
const char* const kKeys[] = {
    "title", "table",  "layers",   "layer1",      "layer2",      "Day",        "Night",   "bounds",
    "x",     "points", "duration", "CompanyName", "_linktopath", "Late shift", "scene.2", "key_with_underscore"};
// None of these holds "=", which lets a bare word serve as a line without a key.
const char* const kWords[] = {"North",       "Platforms South", "12",     "-3",
                              "0,0,640,480", "Track,Signals",   "a b  c", "%casname%"};
// Text with bytes above 127: Windows-1252 letters, UTF-8 letters, a no-break space, symbols.
const char* const kHighWords[] = {"caf\xE9",
                                  "\xDC"
                                  "ber",
                                  "Stra\xDF"
                                  "e",
                                  "caf\xC3\xA9",
                                  "\xC3\xBC"
                                  "ber",
                                  "a\xA0"
                                  "b",
                                  "\x80"
                                  "5",
                                  "\xE2\x82\xAC",
                                  "\xFD\xFF"};
const char* const kBeforeEquals[] = {"", " ", "\t", "  "};
const char* const kAfterEquals[] = {"", " ", "\t", " \t"};
const char* const kIndents[] = {" ", "\t", "  "};
const char* const kSpaceOnly[] = {" ", "\t", "   ", " \t "};

// Lines near the profile API's old limits of 255 and 65,535 bytes.
const size_t kShortLimit = 255;
const size_t kLongLimit = 65535;
// Leaves room below 4 KiB for what is added after the size check, a newline of up to two bytes and
// a Ctrl-Z.
const size_t kSmallFileBytes = 4000;

}  // namespace

// Draws only in the mixed style, once per line; the other two styles use up no random number.
std::string IniGrammar::Newline() {
    const int kind = newlines_ == 2 ? static_cast<int>(Below(2)) : newlines_;
    return kind == 1 ? "\r\n" : "\n";
}

// Flips each ASCII letter with an even chance, so "Day" may become "dAy" or stay as it is. Other
// bytes are left alone, but a draw is spent on them too.
std::string IniGrammar::InOtherCase(std::string name) {
    for (char& c : name) {
        if (Chance(50)) continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

std::string IniGrammar::Comment() {
    std::string comment = Chance(85) ? ";" : "#";
    if (Chance(70)) comment += " ";
    // One comment in five looks like a key line, so a reader that misses the comment mark would
    // find a key there.
    comment += Chance(20) ? std::string("key = value, commented out") : Word();
    return comment;
}

std::string IniGrammar::Header(const std::string& name) {
    std::string header = Chance(10) ? Pick(kIndents) : "";
    header += Chance(5) ? "[ " + name + " ]" : "[" + name + "]";
    if (Chance(15)) header += std::string(Pick(kSpaceOnly)) + (Chance(80) ? "; " : "# ") + Word();
    if (Chance(5)) header += Pick(kSpaceOnly);
    return header;
}

// `keys` holds the keys made so far in the current section. About one time in eight an earlier one
// returns in other letter cases and isn't added again. A fresh pick isn't checked against the
// list, so it may also repeat a key.
std::string IniGrammar::Key(std::vector<std::string>* keys) {
    if (!keys->empty() && Chance(12)) return InOtherCase((*keys)[Below(keys->size())]);
    std::string key = Pick(kKeys);
    if (highBytes_ && Chance(3)) key += Pick(kHighWords);
    keys->push_back(key);
    return key;
}

std::string IniGrammar::Word() {
    if (highBytes_ && Chance(15)) return Pick(kHighWords);
    return Pick(kWords);
}

// Starts with one word and adds up to three pieces, each followed by another word. The pieces hold
// characters that mean something elsewhere in the format, such as "=", ";" and quotes, in the
// middle of a value.
std::string IniGrammar::Value(bool small) {
    if (Chance(8)) return "";
    std::string value = Word();
    const size_t pieces = Below(4);
    for (size_t i = 0; i < pieces; ++i) {
        switch (Below(7)) {
            case 0:
                value += ",";
                break;
            case 1:
                value += ",\"North,East\",";
                break;
            case 2:
                value += "=" + Word();
                break;
            case 3:
                value += " ; not a comment ";
                break;
            case 4:
                value += "'s";
                break;
            default:
                value += Word();
        }
        value += Word();
    }
    if (Chance(3)) {
        // The same quote goes on both ends, though the text between may hold quotes of its own.
        const char quote = Chance(70) ? '"' : '\'';
        value = quote + value + quote;
    }
    if (!small && Chance(3)) {
        // The target falls on either side of a limit: 255 - 8 plus 0 to 15 gives 247 to 262 bytes.
        // A value already longer keeps its length. Small files skip this, which keeps their lines
        // short.
        const size_t target = (Chance(90) ? kShortLimit : kLongLimit) - 8 + Below(16);
        while (value.size() < target) value += 'v';
    }
    return value;
}

std::string IniGrammar::Line(std::vector<std::string>* keys, bool small) {
    // One draw from 0 to 99 picks the kind by rising bounds: 8 in 100 are comments, 2 comments
    // that may be indented, 6 empty, 4 only spaces, 2 bare words, and the other 78 hold a key.
    const size_t kind = Below(100);
    if (kind < 8) return Comment();
    if (kind < 10) return (Chance(50) ? Pick(kIndents) : "") + Comment();
    if (kind < 16) return "";
    if (kind < 20) return Pick(kSpaceOnly);
    if (kind < 22) return Word();
    std::string line = Chance(8) ? Pick(kIndents) : "";
    line += Key(keys) + Pick(kBeforeEquals) + "=";
    const std::string value = Value(small);
    // An empty value gets no space after "=", though the trailing space below may still follow it.
    if (!value.empty()) line += Pick(kAfterEquals) + value;
    if (Chance(8)) line += Pick(kSpaceOnly);
    return line;
}

std::string IniGrammar::File(bool small) {
    // The second draw happens only when the first is 40 or more, so the shares are 40% LF, 42%
    // CRLF (70% of the remaining 60%) and 18% mixed.
    newlines_ = static_cast<int>(Below(100) < 40 ? 0 : Below(100) < 70 ? 1 : 2);
    signature_ = Chance(10);
    // A file without the signature may always hold high bytes; one with it may in four cases of
    // ten.
    highBytes_ = !signature_ || Chance(40);
    std::vector<std::string> lines;
    const size_t preamble = Below(4);
    for (size_t i = 0; i < preamble; ++i) lines.push_back(Chance(60) ? Comment() : Chance(50) ? "" : Pick(kSpaceOnly));
    std::vector<std::string> names;
    const size_t sections = 1 + Below(4);
    for (size_t s = 0; s < sections; ++s) {
        // A section repeated in other letters now and then; otherwise one not yet in the file (there
        // are more names than sections).
        std::string name;
        if (!names.empty() && Chance(10)) {
            name = names[Below(names.size())];
        } else {
            do {
                name = Pick(kSections);
            } while (std::find(names.begin(), names.end(), name) != names.end());
        }
        names.push_back(name);
        // The letters change only after the name is stored, so `names` keeps the table's spelling
        // and the search above can compare exactly.
        name = InOtherCase(name);
        lines.push_back(Header(name));
        // A new list for each section, so deliberate key repeats stay within one section.
        std::vector<std::string> keys;
        const size_t count = Below(7);
        for (size_t i = 0; i < count; ++i) lines.push_back(Line(&keys, small));
    }
    std::string text = signature_ ? "\xEF\xBB\xBF" : "";
    for (size_t i = 0; i < lines.size(); ++i) {
        // Stops at a whole line, so a small file is never cut inside one. The line before it
        // already ended with a newline.
        if (small && text.size() + lines[i].size() > kSmallFileBytes) break;
        text += lines[i];
        // Only the last line may lack its newline, in one file of five.
        if (i + 1 < lines.size() || Chance(80)) text += Newline();
    }
    if (Chance(8)) text += "\x1A";
    return text;
}

}  // namespace vorn_tests

#include "hostkit/model/name_rules.h"

#include <string.h>
#include <windows.h>

#include <functional>
#include <string_view>
#include <utility>

#include "hostkit/ini/config_values.h"
#include "hostkit/model/monitor_reading.h"
#include "vorn/vocabulary.h"

namespace hostkit::model {

namespace {

const char kKeySeparator = '=';
const unsigned char kFirstPrintable = 0x20;
const unsigned char kDelete = 0x7f;

// The locale's sort key of a layer name with case ignored (LCMapStringA with LCMAP_SORTKEY |
// NORM_IGNORECASE in lstrcmpiA's locale, as the plug-in keys its names): equal exactly when
// lstrcmpiA finds the names equal. False when the locale gives no key.
bool SortKeyOf(const std::string& name, std::string* key) {
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const LCID locale = GetThreadLocale();
    const int size = LCMapStringA(locale, flags, name.c_str(), -1, nullptr, 0);
    if (size <= 0) return false;
    key->assign(static_cast<size_t>(size), '\0');
    const int written = LCMapStringA(locale, flags, name.c_str(), -1, &(*key)[0], size);
    if (written <= 0) return false;
    key->resize(static_cast<size_t>(written));
    return true;
}

// The texts' table starts with this many slots and doubles.
const size_t kFirstTextSlots = 512;

// The standard library's hash of text, which reads it a word at a time.
uint32_t BytesHash(const char* text, size_t length) {
    return static_cast<uint32_t>(std::hash<std::string_view>()(std::string_view(text, length)));
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool HasLineBreakOrControl(const std::string& text) {
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < kFirstPrintable || byte == kDelete) return true;
    }
    return false;
}

// The reasons every kind of text shares: the INI reader trims values and ends them at a line end.
std::string CommonProblem(const std::string& what, const std::string& text, size_t limit) {
    if (HasLineBreakOrControl(text)) return what + " holds a line break or another control character";
    if (!text.empty() && (IsBlank(text.front()) || IsBlank(text.back()))) {
        return what + " '" + text + "' begins or ends with a blank, which the file does not keep";
    }
    if (text.size() > limit) {
        return what + " is " + std::to_string(text.size()) + " characters long; at most " + std::to_string(limit) +
               " are kept";
    }
    return std::string();
}

}  // namespace

bool SameLayerName(const std::string& first, const std::string& second) {
    return lstrcmpiA(first.c_str(), second.c_str()) == 0;
}

bool ListsLayerName(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& listed : names) {
        if (SameLayerName(listed, name)) return true;
    }
    return false;
}

bool ListsLayerName(const NameList& names, const std::string& name) {
    for (std::string_view listed : names) {
        if (SameLayerName(std::string(listed), name)) return true;
    }
    return false;
}

int LayerNameClasses::Of(const char* text, size_t length) {
    const uint32_t hash = BytesHash(text, length);
    if (!byText_.empty()) {
        const Known& known = byText_[Probe(text, length, hash)];
        if (known.number >= 0) return known.number;
    }
    std::string name(text, length);
    const int number = NumberNew(name);
    Remember(std::move(name), hash, number);
    return number;
}

size_t LayerNameClasses::Probe(const char* text, size_t length, uint32_t hash) const {
    const size_t mask = byText_.size() - 1;
    size_t slot = hash & mask;
    for (;; slot = (slot + 1) & mask) {
        const Known& known = byText_[slot];
        if (known.number < 0) return slot;
        if (known.hash == hash && known.text.size() == length && memcmp(known.text.data(), text, length) == 0) {
            return slot;
        }
    }
}

void LayerNameClasses::Remember(std::string text, uint32_t hash, int number) {
    if (2 * (known_ + 1) > byText_.size()) {
        std::vector<Known> old;
        old.swap(byText_);
        byText_.resize(old.empty() ? kFirstTextSlots : 2 * old.size());
        for (Known& known : old) {
            if (known.number >= 0) byText_[Probe(known.text.data(), known.text.size(), known.hash)] = std::move(known);
        }
    }
    Known& slot = byText_[Probe(text.data(), text.size(), hash)];
    slot.text = std::move(text);
    slot.hash = hash;
    slot.number = number;
    ++known_;
}

int LayerNameClasses::NumberNew(const std::string& name) {
    std::string key;
    const bool keyed = SortKeyOf(name, &key);
    int number = -1;
    if (keyed) {
        auto found = byKey_.find(key);
        if (found != byKey_.end()) number = found->second;
        // A keyed text may still equal one that has no key.
        for (size_t i = 0; number < 0 && i < unkeyed_.size(); ++i) {
            if (SameLayerName(unkeyed_[i].first, name)) number = unkeyed_[i].second;
        }
    } else {
        number = ClassOfUnkeyed(name);
    }
    if (number < 0) {
        number = static_cast<int>(firstTexts_.size());
        firstTexts_.emplace_back(name, number);
    }
    if (keyed) {
        byKey_.emplace(key, number);
    } else {
        unkeyed_.emplace_back(name, number);
    }
    return number;
}

int LayerNameClasses::ClassOfUnkeyed(const std::string& name) const {
    for (const auto& text : firstTexts_) {
        if (SameLayerName(text.first, name)) return text.second;
    }
    return -1;
}

bool SameSceneName(const std::string& first, const std::string& second) {
    if (first.size() != second.size()) return false;
    for (size_t i = 0; i < first.size(); ++i) {
        if (AsciiLower(first[i]) != AsciiLower(second[i])) return false;
    }
    return true;
}

std::string WithoutDoubleQuotes(const std::string& name) {
    std::string bare;
    for (char c : name) {
        if (c != VORN_LIST_QUOTE) bare += c;
    }
    return bare;
}

std::string ProblemWithTitleOrTable(const std::string& what, const std::string& text) {
    if (text.empty()) return "a " + what + " cannot be empty";
    return CommonProblem(what, text, kMonitorTextLimit);
}

// A layer name is one item of a comma-separated list, in a layer key and in every scene that
// shows it: a comma outside double quotes would split it, an unpaired quote would join it with
// the next name of a scene.
std::string ProblemWithLayerName(const std::string& name) {
    if (name.empty()) return "a layer name cannot be empty";
    std::string problem = CommonProblem("layer name", name, kMaxLayerNameLength);
    if (!problem.empty()) return problem;
    bool quoted = false;
    for (char c : name) {
        if (c == VORN_LIST_QUOTE) quoted = !quoted;
        if (c == VORN_LIST_SEPARATOR && !quoted) {
            return "layer name '" + name +
                   "' holds a comma outside double quotes, so it would read back as several layers";
        }
    }
    if (quoted) return "layer name '" + name + "' has an unpaired double quote";
    return std::string();
}

// A scene name is a key of [scenes].
std::string ProblemWithSceneName(const std::string& name) {
    if (name.empty()) return "a scene name cannot be empty";
    std::string problem = CommonProblem("scene name", name, kMonitorTextLimit);
    if (!problem.empty()) return problem;
    if (name.find(kKeySeparator) != std::string::npos) return "scene name '" + name + "' holds '='";
    if (name[0] == '[' || name[0] == ';' || name[0] == '#') {
        return "scene name '" + name + "' begins with '" + name.substr(0, 1) + "', which starts no key in a file";
    }
    return std::string();
}

}  // namespace hostkit::model

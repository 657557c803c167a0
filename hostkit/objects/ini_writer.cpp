#include "hostkit/objects/ini_writer.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "hostkit/ini/atomic_file.h"
#include "hostkit/ini/config_values.h"
#include "hostkit/ini/platform_files.h"
#include "hostkit/model/monitor_reading.h"
#include "vorn/vocabulary.h"

namespace hostkit::objects {

namespace {

namespace fs = std::filesystem;

using Values = std::vector<std::pair<std::string, std::string>>;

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

// Builds the first file's new layout from its layout as read and the held writes.
class Composer {
public:
    Composer(ini::IniStore& store, const std::vector<IniWriter::SectionWrites>& writes, std::string* error)
        : store_(store), file_(store.File(0)), writes_(writes), layout_(file_.Layout()), error_(*error) {}

    bool Compose(std::string* text) {
        Values monitor;
        const IniWriter::SectionWrites* monitorWrites = Find(VORN_SECTION_MONITOR);
        if (monitorWrites != nullptr && !monitorWrites->cleared) monitor = monitorWrites->values;
        layers_ = model::HeldLayerNames(model::ReadLayerKeys(StoreLookup()));
        if (!PlanLayers(&monitor) || !KeepTitle(&monitor)) return false;
        for (const IniWriter::SectionWrites& section : writes_) {
            const bool ok = section.cleared
                                ? Rewrite(section)
                                : SetAll(section.name,
                                         ini::IniName(section.name) == VORN_SECTION_MONITOR ? monitor : section.values);
            if (!ok) return false;
        }
        EndEveryLine();
        *text = ini::IniText(layout_);
        ini::IniFile check;
        std::string problem;
        if (!check.Parse(*text, file_.Path(), &problem)) return Fail("the saved text would not read back: " + problem);
        return true;
    }

private:
    model::ConfigLookup StoreLookup() const {
        return [this](const std::string& section, const std::string& key, std::string* value) {
            return store_.Lookup(section, key, value);
        };
    }

    const IniWriter::SectionWrites* Find(const std::string& section) const {
        for (const IniWriter::SectionWrites& writes : writes_) {
            if (ini::IniName(writes.name) == ini::IniName(section)) return &writes;
        }
        return nullptr;
    }

    bool Fail(const std::string& why) {
        error_ = "cannot save '" + file_.Path() + "': " + why;
        return false;
    }

    std::string Where(size_t line) const { return "line " + std::to_string(line); }

    // The layer keys. When the written layers are the stored ones, the stored keys stay as they
    // are; otherwise the stored keys that still match from the first on stay, and every further
    // layer gets a key of its own.
    bool PlanLayers(Values* monitor) {
        Values written;
        Values others;
        for (const auto& value : *monitor) {
            const bool layerKey =
                ini::IniName(value.first) == VORN_KEY_LAYERS || model::IsLayerKey(ini::IniName(value.first));
            (layerKey ? written : others).push_back(value);
        }
        if (written.empty()) return true;
        const auto storedKeys = model::ReadLayerKeys(StoreLookup());
        const std::vector<std::string> wanted = WrittenLayers(written);
        *monitor = others;
        if (wanted == layers_) return true;
        const size_t stored = model::AllLayerNames(storedKeys).size();
        if (stored > model::kMonitorMaxLayers) {
            return Fail("the configuration names " + std::to_string(stored) + " layers, more than the " +
                        std::to_string(model::kMonitorMaxLayers) + " the monitor holds; this save would drop " +
                        std::to_string(stored - layers_.size()) + " of them");
        }
        if (wanted.size() > model::kMonitorMaxLayers) {
            return Fail("the save would name " + std::to_string(wanted.size()) + " layers, more than the " +
                        std::to_string(model::kMonitorMaxLayers) + " the monitor holds");
        }
        Values keys = LayerKeysFor(storedKeys, wanted);
        const std::vector<std::string> readBack = model::AllLayerNames(model::ReadLayerKeys(Overlay(keys)));
        if (readBack != wanted) {
            size_t differs = 0;
            while (differs < readBack.size() && differs < wanted.size() && readBack[differs] == wanted[differs])
                ++differs;
            const std::string name = differs < wanted.size() ? wanted[differs] : readBack[differs];
            return Fail("layer " + std::to_string(differs) + " ('" + name +
                        "') would not read back as written: a comma outside double quotes separates layers, and a "
                        "layer key without a name holds no layer");
        }
        for (const auto& key : keys) monitor->push_back(key);
        layers_ = wanted;
        return true;
    }

    // The layers the writes name. The monitor writes one layer per key, so a written layer value
    // is one name; a key it does not write reads as the store has it.
    std::vector<std::string> WrittenLayers(const Values& written) const {
        std::string countText;
        int32_t count = VORN_DEFAULT_LAYER_KEYS;
        if (Overlay(written)(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, &countText) && !ini::ParseInt(countText, &count)) {
            count = VORN_DEFAULT_LAYER_KEYS;
        }
        std::vector<std::string> names;
        for (int32_t i = 0; i < count && names.size() <= model::kMonitorMaxLayers; ++i) {
            const std::string key = model::LayerKey(static_cast<size_t>(i) + 1);
            const std::pair<std::string, std::string>* value = nullptr;
            for (const auto& held : written) {
                if (ini::IniName(held.first) == key) value = &held;
            }
            if (value != nullptr) {
                names.push_back(value->second);
                continue;
            }
            std::string stored = std::to_string(i);
            if (store_.Lookup(VORN_SECTION_MONITOR, key, &stored)) stored = model::MonitorText(stored);
            const std::vector<std::string> split = ini::SplitList(stored);
            names.insert(names.end(), split.begin(), split.end());
        }
        return names;
    }

    Values LayerKeysFor(const std::vector<std::vector<std::string>>& storedKeys,
                        const std::vector<std::string>& wanted) {
        size_t kept = 0;
        size_t next = 0;
        for (; kept < storedKeys.size() && next < wanted.size(); ++kept) {
            const std::vector<std::string>& names = storedKeys[kept];
            if (next + names.size() > wanted.size() ||
                !std::equal(names.begin(), names.end(), wanted.begin() + static_cast<std::ptrdiff_t>(next))) {
                break;
            }
            next += names.size();
        }
        const std::vector<std::string> values =
            OneLayerPerKey(std::vector<std::string>(wanted.begin() + static_cast<std::ptrdiff_t>(next), wanted.end()));
        Values keys;
        const size_t count = kept + values.size();
        std::string storedCount;
        int32_t storedNumber = 0;
        const bool counted = store_.Lookup(VORN_SECTION_MONITOR, VORN_KEY_LAYERS, &storedCount);
        const bool sameCount =
            counted ? ini::ParseInt(storedCount, &storedNumber) && storedNumber == static_cast<int32_t>(count)
                    : count == VORN_DEFAULT_LAYER_KEYS;
        if (!sameCount) keys.emplace_back(VORN_KEY_LAYERS, std::to_string(count));
        for (size_t i = 0; i < values.size(); ++i) {
            const std::string key = model::LayerKey(kept + 1 + i);
            std::string current;
            if (store_.Lookup(VORN_SECTION_MONITOR, key, &current) && current == values[i]) continue;
            keys.emplace_back(key, values[i]);
        }
        return keys;
    }

    // The values of the layer keys for `names`, one layer per key. An empty name reads back only
    // beside another one, so it shares the key of the next name (",Next"), or at the end the key
    // of the last one ("Last,,"), or keys of commas alone ("," is one empty name).
    static std::vector<std::string> OneLayerPerKey(const std::vector<std::string>& names) {
        std::vector<std::string> values;
        std::string empties;
        for (const std::string& name : names) {
            if (name.empty()) {
                empties += ',';
                continue;
            }
            values.push_back(empties + name);
            empties.clear();
        }
        if (empties.empty()) return values;
        if (values.empty()) {
            values.push_back(empties);
        } else {
            values.back() += empties + ",";
        }
        return values;
    }

    // The store's lookups as they would answer with `values` written into [monitor] of the first file.
    model::ConfigLookup Overlay(const Values& values) const {
        return [this, values](const std::string& section, const std::string& key, std::string* value) {
            if (ini::IniName(section) == VORN_SECTION_MONITOR) {
                for (const auto& written : values) {
                    if (ini::IniName(written.first) != ini::IniName(key)) continue;
                    *value = written.second;
                    return true;
                }
            }
            return store_.Lookup(section, key, value);
        };
    }

    // The title keeps its stored text while that text, with the company name put in, is the title.
    bool KeepTitle(Values* monitor) {
        std::string stored;
        file_.Find(VORN_SECTION_MONITOR, VORN_KEY_TITLE, &stored);
        std::string company;
        store_.Lookup(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, &company);
        const std::string shown = model::SubstitutedTitle(stored, company);
        Values kept;
        for (const auto& value : *monitor) {
            if (ini::IniName(value.first) == VORN_KEY_TITLE && value.second == shown) continue;
            kept.push_back(value);
        }
        *monitor = kept;
        return true;
    }

    // Whether the file already reads `value` for the key: its own value, or a later file's when it
    // has none. [monitor] values count as the monitor reads them, cut to its text limit.
    bool ReadsAlready(const std::string& section, const std::string& key, const std::string& value) const {
        std::string current;
        // The title is read from the first file only.
        const bool firstOnly = ini::IniName(section) == VORN_SECTION_MONITOR && ini::IniName(key) == VORN_KEY_TITLE;
        const bool found = file_.Find(section, key, &current) || (!firstOnly && store_.Lookup(section, key, &current));
        // The monitor reads its title and table as empty when no file holds them.
        if (!found) return value.empty() && ini::IniName(section) == VORN_SECTION_MONITOR;
        return current == value ||
               (ini::IniName(section) == VORN_SECTION_MONITOR && model::MonitorText(current) == value);
    }

    bool SetAll(const std::string& section, const Values& values) {
        for (const auto& value : values) {
            if (ReadsAlready(section, value.first, value.second)) continue;
            if (!Set(section, value.first, value.second)) return false;
        }
        return true;
    }

    std::vector<size_t> Occurrences(const std::string& section) const {
        std::vector<size_t> found;
        for (size_t s = 1; s < layout_.sections.size(); ++s) {
            if (ini::IniName(layout_.sections[s].name) == ini::IniName(section)) found.push_back(s);
        }
        return found;
    }

    bool RefuseRepeated(const std::string& section, const ini::IniEntry& entry, const char* change) {
        return Fail("the " + KeyNamed(section, entry.key) + " (" + Where(entry.line) +
                    ") occurs more than once; a save that " + change +
                    " one of them is refused (keep one of them in the file)");
    }

    ini::IniEntry NewEntry(const std::string& key, const std::string& value) const {
        ini::IniEntry entry;
        entry.key = key;
        entry.SetLineEndingWith(key + (value.empty() ? " =" : " = " + value), value);
        entry.eol = layout_.newline;
        return entry;
    }

    ini::IniSection& NewSection(const std::string& name) {
        ini::IniSection section;
        section.name = name;
        // A blank line sets a new section apart from what comes before it.
        const bool empty = layout_.sections.size() == 1 && layout_.sections[0].tail.empty();
        section.header = (empty ? "" : layout_.newline) + "[" + name + "]" + layout_.newline;
        layout_.sections.push_back(section);
        return layout_.sections.back();
    }

    // Whether a key may be written with its value: refused when it would not read back so.
    bool Writable(const std::string& section, const std::pair<std::string, std::string>& value) {
        const std::string problem = UnsavableWrite(section, value.first, value.second);
        return problem.empty() || Fail(problem);
    }

    bool Set(const std::string& section, const std::string& key, const std::string& value) {
        if (!Writable(section, {key, value})) return false;
        const std::vector<size_t> sections = Occurrences(section);
        for (size_t s : sections) {
            for (ini::IniEntry& entry : layout_.sections[s].entries) {
                if (ini::IniName(entry.key) != ini::IniName(key)) continue;
                if (file_.KeyOccurrences(section, key) > 1) return RefuseRepeated(section, entry, "changes");
                entry.SetLineEndingWith(ini::IniLineWithValue(entry, value), value);
                return true;
            }
        }
        ini::IniSection& target = sections.empty() ? NewSection(section) : layout_.sections[sections.back()];
        target.entries.insert(target.entries.begin() + static_cast<std::ptrdiff_t>(InsertionPoint(target, key)),
                              NewEntry(key, value));
        return true;
    }

    // A new key goes after the last one of its section; a new layer key after the last layer key.
    static size_t InsertionPoint(const ini::IniSection& section, const std::string& key) {
        if (ini::IniName(section.name) != VORN_SECTION_MONITOR || !model::IsLayerKey(ini::IniName(key)))
            return section.entries.size();
        for (size_t i = section.entries.size(); i-- > 0;) {
            const std::string name = ini::IniName(section.entries[i].key);
            if (model::IsLayerKey(name) || name == VORN_KEY_LAYERS) return i + 1;
        }
        return section.entries.size();
    }

    // A section the writes cleared and wrote again: a key written as it was stored keeps its line
    // and the comments above it, a changed one keeps its place with the new value, a new one
    // comes where it was written; a stored key not written again goes, with its comments.
    bool Rewrite(const IniWriter::SectionWrites& writes) {
        Values values = writes.values;
        const bool scenes = ini::IniName(writes.name) == VORN_SECTION_SCENES;
        if (scenes && !LeaveLaterScenes(&values)) return false;
        const std::vector<size_t> sections = Occurrences(writes.name);
        if (sections.empty()) {
            if (values.empty()) return true;
            ini::IniSection& section = NewSection(writes.name);
            for (const auto& value : values) {
                if (!Writable(writes.name, value)) return false;
                section.entries.push_back(NewEntry(value.first, value.second));
            }
            return true;
        }
        std::vector<ini::IniEntry> stored;
        std::vector<size_t> home;
        for (size_t s : sections) {
            for (const ini::IniEntry& entry : layout_.sections[s].entries) {
                stored.push_back(entry);
                home.push_back(s);
            }
        }
        std::unordered_map<std::string, std::vector<size_t>> unused;
        for (size_t i = stored.size(); i-- > 0;) unused[ReadKey(writes.name, stored[i].key)].push_back(i);
        std::vector<bool> taken(stored.size(), false);
        // Each entry goes back into the occurrence of the section it came from; a new one
        // follows the entry before it.
        std::vector<std::pair<size_t, ini::IniEntry>> entries;
        for (size_t position = 0; position < values.size(); ++position) {
            const auto& value = values[position];
            auto candidates = unused.find(value.first);
            if (candidates == unused.end() || candidates->second.empty()) {
                const size_t section = entries.empty() ? sections.front() : entries.back().first;
                if (!Writable(writes.name, value)) return false;
                entries.emplace_back(section, NewEntry(value.first, value.second));
                continue;
            }
            const size_t index = candidates->second.back();
            candidates->second.pop_back();
            taken[index] = true;
            ini::IniEntry entry = stored[index];
            if (!SameMeaning(writes.name, entry, value.second, position == 0)) {
                if (!MayLose(writes.name, entry, "changes") || !Writable(writes.name, value)) return false;
                entry.SetLineEndingWith(ini::IniLineWithValue(entry, value.second), value.second);
            }
            entries.emplace_back(home[index], entry);
        }
        for (size_t i = 0; i < stored.size(); ++i) {
            if (!taken[i] && !MayLose(writes.name, stored[i], "drops")) return false;
        }
        return PlaceEntries(writes.name, sections, entries);
    }

    bool PlaceEntries(const std::string& name, const std::vector<size_t>& sections,
                      const std::vector<std::pair<size_t, ini::IniEntry>>& entries) {
        std::string before;
        for (size_t s : sections) before += SectionText(layout_.sections[s]);
        for (size_t s : sections) layout_.sections[s].entries.clear();
        for (const auto& entry : entries) layout_.sections[entry.first].entries.push_back(entry.second);
        std::string after;
        for (size_t s : sections) after += SectionText(layout_.sections[s]);
        if (sections.size() > 1 && after != before) {
            return Fail("the section [" + name + "] occurs " + std::to_string(sections.size()) + " times (" +
                        Where(layout_.sections[sections.front()].line) + " and " +
                        Where(layout_.sections[sections[1]].line) +
                        "); a save that changes it is refused (make it one section in the file)");
        }
        return true;
    }

    static std::string SectionText(const ini::IniSection& section) {
        ini::IniLayout single;
        single.sections.push_back(section);
        return ini::IniText(single);
    }

    // Whether a stored entry can give up its text: not when its key is repeated (the other
    // occurrence would then read differently or be lost), nor when it lists more scene names
    // than the monitor held.
    bool MayLose(const std::string& section, const ini::IniEntry& entry, const char* change) {
        if (file_.KeyOccurrences(section, entry.key) > 1) return RefuseRepeated(section, entry, change);
        if (ini::IniName(section) != VORN_SECTION_SCENES) return true;
        const size_t names = ini::CountListItems(entry.Value());
        if (names <= model::kMonitorMaxSceneNames) return true;
        return Fail("scene '" + entry.key + "' (" + Where(entry.line) + ") lists " + std::to_string(names) +
                    " layers, more than the " + std::to_string(model::kMonitorMaxSceneNames) +
                    " the monitor holds; this save would drop " + std::to_string(names - model::kMonitorMaxSceneNames) +
                    " of them");
    }

    // Whether the stored entry reads back as the written value. A scene's list is compared as
    // the monitor loads it; a repeated key reads its first value.
    bool SameMeaning(const std::string& section, const ini::IniEntry& entry, const std::string& value,
                     bool first) const {
        std::string stored;
        if (!file_.Find(section, ReadKey(section, entry.key), &stored)) stored.clear();
        if (ini::IniName(section) != VORN_SECTION_SCENES) return stored == value;
        const bool all = first && model::IsAllScene(entry.key);
        return ListIsStored(stored, value, all);
    }

    // Whether a scene's written value is what the monitor writes for the stored list: its names
    // as the monitor loads them, joined. (The join cannot tell every list apart, "," and "" for
    // one, so the stored text, which can, is kept.)
    bool ListIsStored(const std::string& stored, const std::string& written, bool all) const {
        return stored == written || Joined(model::SceneNames(stored, all, layers_)) == written;
    }

    static std::string Joined(const std::vector<std::string>& names) {
        std::string joined;
        for (size_t i = 0; i < names.size(); ++i) joined += (i > 0 ? "," : "") + names[i];
        return joined;
    }

    // The key as the monitor reads it: scene names through its 256-byte buffer.
    static std::string ReadKey(const std::string& section, const std::string& key) {
        return ini::IniName(section) == VORN_SECTION_SCENES ? model::MonitorText(key) : key;
    }

    // The scenes at the end of the written list that the later files hold unchanged stay there
    // instead of being copied into the first file; anything else of theirs cannot be saved here.
    bool LeaveLaterScenes(Values* values) {
        std::vector<model::StoredScene> later;
        for (const model::StoredScene& scene : model::StoredScenes(store_)) {
            if (scene.file > 0) later.push_back(scene);
        }
        // After the save the later scenes are read first only when the first file keeps none, and
        // only a scene read first can be the All scene that the monitor extends.
        const bool readFirst = later.size() == values->size();
        size_t at = values->size() + 1;
        for (size_t start = values->size() + 1; start-- > 0 && at > values->size();) {
            if (start + later.size() <= values->size() && LaterScenesAt(later, *values, start, readFirst)) at = start;
        }
        if (at > values->size()) {
            if (!later.empty() && later.size() <= values->size() && LaterScenesAt(later, *values, 0, true)) {
                const model::StoredScene& scene = later.front();
                return Fail("scene '" + scene.name + "' of '" + store_.File(scene.file).Path() + "' (" +
                            Where(scene.line) +
                            ") is the All scene only while it is the first scene, and the first file's scenes "
                            "would come before it; only the first file is saved");
            }
            const model::StoredScene& scene = later[FirstMissing(later, *values)];
            return Fail("scene '" + scene.name + "' of '" + store_.File(scene.file).Path() + "' (" + Where(scene.line) +
                        ") would be changed, moved or dropped, and only the first file is saved");
        }
        values->erase(values->begin() + static_cast<std::ptrdiff_t>(at),
                      values->begin() + static_cast<std::ptrdiff_t>(at + later.size()));
        const bool noneStored = model::StoredScenes(store_).empty();
        if (noneStored && values->size() == 1 && model::IsAllScene(values->front().first) &&
            values->front().second == Joined(layers_)) {
            // The monitor's default scene, which it makes again from the layers.
            values->clear();
        }
        return true;
    }

    // Whether the later files' scenes are the written ones from `start` on, one after the other,
    // read back with the first of them first among all scenes when `readFirst`.
    bool LaterScenesAt(const std::vector<model::StoredScene>& later, const Values& values, size_t start,
                       bool readFirst) const {
        for (size_t j = 0; j < later.size(); ++j) {
            if (!LaterSceneIs(later[j], values[start + j], readFirst && j == 0)) return false;
        }
        return true;
    }

    // The first later scene that the written ones lack, or the first one when all are there.
    size_t FirstMissing(const std::vector<model::StoredScene>& later, const Values& values) const {
        for (size_t j = 0; j < later.size(); ++j) {
            bool written = false;
            for (size_t i = 0; i < values.size() && !written; ++i) written = LaterSceneIs(later[j], values[i], i == 0);
            if (!written) return j;
        }
        return 0;
    }

    bool LaterSceneIs(const model::StoredScene& scene, const std::pair<std::string, std::string>& value,
                      bool first) const {
        if (scene.name != value.first) return false;
        std::string stored;
        store_.File(scene.file).Find(VORN_SECTION_SCENES, scene.name, &stored);
        const bool all = first && model::IsAllScene(scene.name);
        return ListIsStored(stored, value.second, all);
    }

    // Every line but the file's last ends with a line end, also where lines were added after it.
    void EndEveryLine() {
        std::string* open = nullptr;
        auto visit = [&](std::string* piece) {
            if (piece->empty()) return;
            if (open != nullptr) *open += layout_.newline;
            open = piece->back() == '\n' ? nullptr : piece;
        };
        for (ini::IniSection& section : layout_.sections) {
            visit(&section.header);
            for (ini::IniEntry& entry : section.entries) {
                visit(&entry.leading);
                if (open != nullptr) *open += layout_.newline;
                open = entry.eol.empty() ? &entry.eol : nullptr;
            }
            visit(&section.tail);
        }
    }

    ini::IniStore& store_;
    ini::IniFile& file_;
    const std::vector<IniWriter::SectionWrites>& writes_;
    ini::IniLayout layout_;
    std::string& error_;
    // The layers the next load reads: the ones written, or the stored ones.
    std::vector<std::string> layers_;
};

}  // namespace

IniWriter::IniWriter(ini::IniStore& store, std::string destination)
    : store_(store), destination_(destination.empty() && store.FileCount() > 0 ? store.File(0).Path() : destination) {}

const std::string& IniWriter::OriginalText() const {
    static const std::string kNone;
    return store_.FileCount() > 0 ? store_.File(0).Text() : kNone;
}

bool IniWriter::PendingText(std::string* text, std::string* error) const {
    if (store_.FileCount() == 0) {
        *error = "no configuration file to save";
        return false;
    }
    return Composer(store_, writes_, error).Compose(text);
}

void IniWriter::Write(const std::string& section, const std::string& key, const std::string& value) {
    SectionWrites* writes = nullptr;
    for (SectionWrites& held : writes_) {
        if (ini::IniName(held.name) == ini::IniName(section)) writes = &held;
    }
    if (writes == nullptr) {
        writes_.push_back(SectionWrites{section, false, {}});
        writes = &writes_.back();
    }
    if (!writes->cleared) {
        for (auto& held : writes->values) {
            if (ini::IniName(held.first) != ini::IniName(key)) continue;
            held.second = value;
            return;
        }
    }
    writes->values.emplace_back(key, value);
}

VBOOL VORN_CALL IniWriter::WriteString(const char* section, const char* key, const char* value) {
    if (section == nullptr || key == nullptr) return 0;
    try {
        Write(section, key, value != nullptr ? value : "");
        return 1;
    } catch (...) {
        return 0;
    }
}

VBOOL VORN_CALL IniWriter::WriteInt(const char* section, const char* key, int32_t value) {
    if (section == nullptr || key == nullptr) return 0;
    try {
        Write(section, key, std::to_string(value));
        return 1;
    } catch (...) {
        return 0;
    }
}

VBOOL VORN_CALL IniWriter::ClearSection(const char* section) {
    if (section == nullptr) return 0;
    try {
        for (SectionWrites& held : writes_) {
            if (ini::IniName(held.name) != ini::IniName(section)) continue;
            held.cleared = true;
            held.values.clear();
            return 1;
        }
        writes_.push_back(SectionWrites{section, true, {}});
        return 1;
    } catch (...) {
        return 0;
    }
}

bool IniWriter::Save(std::string* error) {
    std::string text;
    if (!PendingText(&text, error)) return false;
    ini::IniFile& source = store_.File(0);
    const std::string target = ini::FileBehindLinks(destination_);
    std::error_code ignored;
    if (fs::exists(target, ignored) && ini::IsReadOnlyFile(target)) {
        *error = "cannot save '" + destination_ + "': the file is read-only";
        return false;
    }
    ini::FileLock lock;
    if (!lock.Take(destination_, error)) return false;
    const bool intoSource = ini::IsSameFile(target, source.Path());
    if (intoSource) {
        ini::IniFile current;
        std::string problem;
        if (!current.Load(source.Path(), &problem) || current.Text() != source.Text()) {
            *error = "cannot save '" + destination_ +
                     "': the file changed since it was read (another program or save wrote it); nothing was saved";
            return false;
        }
    }
    if (!ini::ReplaceFileAtomically(target, text, error)) return false;
    if (intoSource) {
        std::string problem;
        source.Parse(text, source.Path(), &problem);
    }
    writes_.clear();
    return true;
}

VBOOL VORN_CALL IniWriter::Flush() {
    flushed_ = true;
    try {
        error_.clear();
        return Save(&error_) ? 1 : 0;
    } catch (...) {
        error_ = "out of memory while saving '" + destination_ + "'";
        return 0;
    }
}

}  // namespace hostkit::objects

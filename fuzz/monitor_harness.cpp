/*
 * Turns fuzz bytes into configuration edits, gives the monitor a table image of known shape, and
 * aborts the process when a loaded monitor fails a check. Bytes pass through FuzzInput into a
 * ConfigEdit, which ApplyConfigEdit puts into the in-memory store. DefineForLoad comes after the
 * last edit, since it looks up the table name in that store. After Load, CheckMatchesLoad first
 * tests the monitor alone and against the image's shape, then writes the store out as INI text
 * and, if that reads back unchanged, compares the monitor with hostkit's model.
 */
#include "fuzz/monitor_harness.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/save_proof.h"
#include "hostkit/model/scene_model.h"
#include "monitor/monitor_section.h"
#include "platform/vorn_platform_test.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "vorn/vocabulary.h"

using hostkit::fakes::MemoryConfig;

namespace {

const uint8_t kLongTextMarker = 0xFF;
// The bytes 0xFF 0x02 give a length of 255 + 4 * 2 = 263; the longest text is 255 + 4 * 255 = 1275
// bytes.
const size_t kLongTextStep = 4;
const uint8_t kWideIndexMarker = 0xFF;
const uint8_t kFirstNegativeIndex = 0xF0;

// The keys the monitor reads, offered by name; a layer key takes its number from the input.
const char* const kKnownSections[] = {VORN_SECTION_MONITOR, VORN_SECTION_CONSTANTS, VORN_SECTION_SCENES};
const char* const kKnownKeys[] = {VORN_KEY_TITLE,        VORN_KEY_TABLE,         VORN_KEY_LAYERS, VORN_KEY_COMPANY_NAME,
                                  VORN_KEY_LINK_TO_PATH, VORN_KEY_LINK_TO_POINT, VORN_SCENE_ALL};
const size_t kKnownSectionCount = sizeof kKnownSections / sizeof kKnownSections[0];
const size_t kKnownKeyCount = sizeof kKnownKeys / sizeof kKnownKeys[0];
// After the known sections: the object's own section, then a free text.
const size_t kSectionChoices = kKnownSectionCount + 2;
// After the known keys: a numbered layer key, then a free text.
const size_t kKeyChoices = kKnownKeyCount + 2;
// Must equal the number of ConfigEdit::Kind values: ReadConfigEdit casts a byte modulo this count
// straight to the enum.
const size_t kEditKinds = 3;

// With three known sections there are five choices: 0 to 2 pick a known one, 3 the object's own, 4
// a text from the input. A byte of 8 gives 8 % 5 = 3, the object's section.
std::string ReadSection(FuzzInput& input, const std::string& objectSection) {
    const size_t choice = input.Byte() % kSectionChoices;
    if (choice < kKnownSectionCount) return kKnownSections[choice];
    if (choice == kKnownSectionCount) return objectSection;
    return input.Text();
}

std::string ReadKey(FuzzInput& input) {
    const size_t choice = input.Byte() % kKeyChoices;
    if (choice < kKnownKeyCount) return kKnownKeys[choice];
    // The number is one byte, so it runs from 0 to 255, and is 0 once the input has ended.
    if (choice == kKnownKeyCount) return VORN_LAYER_KEY_PREFIX + std::to_string(input.Byte());
    return input.Text();
}

// The search stops at the field's size, so a field without a NUL gives false instead of a read
// into whatever follows it.
bool HasNulWithin(const char* text, size_t field) { return memchr(text, '\0', field) != nullptr; }

}  // namespace

void Check(bool condition, const char* what) {
    if (condition) return;
    fprintf(stderr, "monitor harness: %s\n", what);
    abort();
}

// The offset stays put at the end of the input, so it never passes size_ and Text can subtract the
// two without wrapping.
uint8_t FuzzInput::Byte() { return Empty() ? 0 : data_[offset_++]; }

// The two reads are separate statements because the operands of | have no fixed order of
// evaluation. The bytes 0xFE 0xFF make 0xFFFE, which is -2.
int16_t FuzzInput::Int16() {
    const uint16_t low = Byte();
    const uint16_t high = Byte();
    return static_cast<int16_t>(low | (high << 8));
}

int32_t FuzzInput::Int32() {
    uint32_t value = 0;
    // Each byte is widened to unsigned before the shift, so a high bit in the fourth byte does not
    // overflow a signed int.
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<uint32_t>(Byte()) << shift;
    return static_cast<int32_t>(value);
}

int32_t FuzzInput::Index() {
    const uint8_t first = Byte();
    if (first == kWideIndexMarker) return Int32();
    // 0xF0 gives 239 - 240 = -1 and 0xFE gives 239 - 254 = -15.
    if (first >= kFirstNegativeIndex) return kFirstNegativeIndex - 1 - first;
    return first;
}

std::string FuzzInput::Text() {
    size_t length = Byte();
    if (length == kLongTextMarker) length += kLongTextStep * Byte();
    const size_t available = Empty() ? 0 : size_ - offset_;
    if (length > available) length = available;
    std::string text(reinterpret_cast<const char*>(data_ + offset_), length);
    offset_ += length;
    return text;
}

// Cuts at the first NUL, adds one NUL, and only then asks for the spare capacity to be dropped,
// since room after the NUL could hide a read past it. A text of "ab", NUL, "cd" ends as three
// bytes: a, b, NUL.
TextArgument::TextArgument(const std::string& text) : text_(text.begin(), text.end()) {
    const auto nul = std::find(text_.begin(), text_.end(), '\0');
    text_.erase(nul, text_.end());
    text_.push_back('\0');
    text_.shrink_to_fit();
}

ConfigEdit ReadConfigEdit(FuzzInput& input, const std::string& objectSection) {
    ConfigEdit edit;
    edit.kind = static_cast<ConfigEdit::Kind>(input.Byte() % kEditKinds);
    // A new file takes no further bytes, so the next edit starts right after the kind byte.
    if (edit.kind == ConfigEdit::kAddFile) return edit;
    edit.section = ReadSection(input, objectSection);
    edit.key = ReadKey(input);
    if (edit.kind == ConfigEdit::kSetValue) {
        edit.value = input.Text();
        return edit;
    }
    const uint8_t count = input.Byte();
    // Stopping with the input keeps a large count from filling the list with empty items: a count
    // of 200 followed by two short texts gives two items.
    for (uint8_t i = 0; i < count && !input.Empty(); ++i) edit.items.push_back(input.Text());
    return edit;
}

// Edits always go to the newest file, so values written before a kAddFile stay in the earlier one.
// The index is FileCount() - 1, so the store must already hold a file. A kAddFile at the limit is
// dropped.
void ApplyConfigEdit(MemoryConfig& config, const ConfigEdit& edit) {
    switch (edit.kind) {
        case ConfigEdit::kAddFile:
            if (config.FileCount() < kMaxConfigFiles) config.AddFile();
            return;
        case ConfigEdit::kSetValue:
            config.File(config.FileCount() - 1).Set(edit.section, edit.key, edit.value);
            return;
        case ConfigEdit::kSetList:
            config.File(config.FileCount() - 1).SetList(edit.section, edit.key, edit.items);
            return;
    }
}

TableImages::TableImages() {
    // Resolving the hooks proves that the controller beside the harness is the reference one.
    ready_ = probe_.LiveImages() >= 0;
}

// Only stores the shape; an image gets it at the next Define, so call this first.
void TableImages::SetShape(int32_t width, int32_t height, const RECT& region) {
    width_ = width;
    height_ = height;
    region_ = region;
}

// Takes eight bytes. Sizes may be zero or negative, and left may lie beyond right, which
// RegionEmpty counts as an empty region.
void TableImages::ReadShape(FuzzInput& input) {
    const int32_t width = input.Int16();
    const int32_t height = input.Int16();
    RECT region;
    region.left = static_cast<int8_t>(input.Byte());
    region.top = static_cast<int8_t>(input.Byte());
    region.right = static_cast<int8_t>(input.Byte());
    region.bottom = static_cast<int8_t>(input.Byte());
    SetShape(width, height, region);
}

void TableImages::Define(const char* name) { probe_.DefineImage(name, width_, height_, region_); }

void TableImages::DefineForLoad(MemoryConfig& config) {
    char table[kTextCapacity] = {};
    config.LookupString(VORN_SECTION_MONITOR, VORN_KEY_TABLE, table, static_cast<int32_t>(sizeof table));
    // Define takes a plain C string, so the last byte is forced to NUL whatever the lookup wrote.
    table[sizeof table - 1] = '\0';
    Define(table);
}

void TableImages::Clear() { probe_.ClearImages(); }

void ReadToEnd(const char* text) {
    // Storing the length in a volatile is an effect the compiler must keep, and so it must keep
    // the strlen too.
    volatile size_t length = strlen(text);
    (void)length;
}

void CheckTextFields(IMonitorObject& monitor) {
    Check(HasNulWithin(monitor.GetName(), kNameField), "name not terminated inside its field");
    Check(HasNulWithin(monitor.GetTypeName(), kNameField), "type name not terminated inside its field");
    Check(HasNulWithin(monitor.GetFullName(), kNameField), "full name not terminated inside its field");
    Check(HasNulWithin(monitor.GetTagText(), kTagTextField), "tag text not terminated inside its field");
    Check(HasNulWithin(monitor.GetTitle(), kTextField), "title not terminated inside its field");
    Check(HasNulWithin(monitor.GetTable(), kTextField), "table name not terminated inside its field");
    // Layer names and scene names are heap copies of their own length: reading each to its end
    // is what the sanitizer watches. Indexes outside the table give the empty text.
    for (int32_t layer = -1; layer <= kMaxLayers; ++layer) {
        const char* name = monitor.GetLayerName(layer);
        Check(name != nullptr, "GetLayerName returned null");
        if (layer < 0 || layer >= kMaxLayers) Check(name[0] == '\0', "a layer outside the table has a name");
        ReadToEnd(name);
    }
    const int32_t scenes = monitor.GetSceneCount();
    Check(scenes >= 0, "negative scene count");
    // Runs one index past each end: with two scenes it asks for -1, 0, 1 and 2, and the outer two
    // must give an empty text.
    for (int32_t scene = -1; scene <= scenes; ++scene) {
        const char* name = monitor.GetSceneName(scene);
        Check(name != nullptr, "GetSceneName returned null");
        if (scene < 0 || scene == scenes) Check(name[0] == '\0', "a scene outside the list has a name");
        ReadToEnd(name);
    }
    const int32_t layers = monitor.GetLayerCount();
    Check(layers >= 0 && layers <= kMaxLayers, "layer count outside 0..256");
}

// Keeps a reference to `images`, which must outlive the baseline. Construct it before the input's
// monitor is made.
ResourceBaseline::ResourceBaseline(const TableImages& images)
    : images_(images), regions_(VornLiveRegionCount()), liveImages_(images.LiveImages()) {}

// Call it once the monitors are deleted. The counts must be equal, so one release too many fails
// just as a leak does.
void ResourceBaseline::CheckReleased() const {
    Check(VornLiveRegionCount() == regions_, "a region outlived the input's objects");
    Check(images_.LiveImages() == liveImages_, "an image object outlived the input's monitors");
}

void VORN_CALL ReadingCanvas::InvalidateRect(const RECT* rect) {
    Check(rect != nullptr, "redraw request without a rectangle");
    FakeCanvas::InvalidateRect(rect);
}

// No names give an empty text. Commas inside a name are not escaped, so {"A,B"} and {"A", "B"}
// join alike.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) joined += (i ? "," : "") + names[i];
    return joined;
}

std::vector<std::pair<std::string, std::string>> SavedForm(const std::vector<SceneModel>& scenes) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const SceneModel& scene : scenes) saved.emplace_back(scene.name, Joined(scene.layers));
    return saved;
}

namespace {

// Nothing is escaped: a line end inside a value starts a new line of the text. ReadsAlike has to
// find such cases afterwards.
std::string FileText(hostkit::fakes::MemoryConfigFile& file) {
    std::string text;
    for (const std::string& section : file.Sections()) {
        text += "[" + section + "]\n";
        for (const std::string& key : file.Keys(section)) text += key + "=" + file.Get(section, key) + "\n";
    }
    return text;
}

// Whether hostkit's reading of `text` holds `file`'s sections, keys and values exactly.
bool ReadsAlike(hostkit::fakes::MemoryConfigFile& file, const hostkit::ini::IniFile& read) {
    const std::vector<std::string> sections = file.Sections();
    if (read.Sections() != sections) return false;
    for (const std::string& section : sections) {
        const std::vector<std::string> keys = file.Keys(section);
        // Equal counts are needed as well as equal entries: the loop walks only the file's own
        // keys and would miss extra ones at the end of the read. Keys are compared by position, so
        // their order matters too.
        if (read.KeyCount(section) != keys.size()) return false;
        for (size_t i = 0; i < keys.size(); ++i) {
            const hostkit::ini::IniEntry* entry = read.KeyAt(section, i);
            if (entry == nullptr || entry->key != keys[i] || entry->Value() != file.Get(section, keys[i])) return false;
        }
    }
    return true;
}

}  // namespace

bool IniFileHolds(const ConfigEdit& edit) {
    if (edit.kind == ConfigEdit::kAddFile) return true;
    // A list is judged by its joined text, so an item that contains a comma does not by itself
    // make the answer false.
    const std::string value = edit.kind == ConfigEdit::kSetList ? Joined(edit.items) : edit.value;
    hostkit::ini::IniStore store;
    std::string error;
    if (!store.AddText("[" + edit.section + "]\n" + edit.key + "=" + value + "\n", "edit.ini", &error)) return false;
    const hostkit::ini::IniFile& file = store.File(0);
    // Exactly one section and one key must come back. This catches a value whose line end starts
    // another entry, and it ensures that there is an entry 0 to read below.
    if (file.Sections() != std::vector<std::string>{edit.section} || file.KeyCount(edit.section) != 1) return false;
    const hostkit::ini::IniEntry* entry = file.KeyAt(edit.section, 0);
    return entry->key == edit.key && entry->Value() == value;
}

// Expects an empty `store`, because file i of `config` is compared with file i of the store. On
// false the store may hold only some of the files and should not be used.
bool ModelStore(MemoryConfig& config, hostkit::ini::IniStore* store) {
    for (int i = 0; i < config.FileCount(); ++i) {
        std::string error;
        if (!store->AddText(FileText(config.File(i)), "file" + std::to_string(i) + ".ini", &error)) return false;
        if (!ReadsAlike(config.File(i), store->File(i))) return false;
    }
    return true;
}

bool CheckMatchesLoad(IMonitorObject& monitor, MemoryConfig& config, const TableImages& images,
                      std::vector<SceneModel>* scenes) {
    CheckTextFields(monitor);
    Check(monitor.GetSceneCount() >= 1, "Load left no scene");
    for (int32_t i = 0; i < monitor.GetSceneCount(); ++i)
        Check(monitor.GetSceneName(i)[0] != '\0', "a loaded scene has no name");
    Check(monitor.GetImageObject() != nullptr, "the monitor has no image object");
    Check(monitor.GetWidth() == images.Width() && monitor.GetHeight() == images.Height(),
          "the monitor's size is not the table image's");
    // Both sides are truth values: the region pointer must be null exactly when the image's region
    // is empty. A region from 5 to 5 across is empty, so null is expected.
    Check((monitor.GetRegion() == nullptr) == images.RegionEmpty(), "the region does not follow the table image");

    hostkit::ini::IniStore store;
    // Returning here leaves *scenes as the caller passed it; the checks above have still been
    // made.
    if (!ModelStore(config, &store)) return false;
    const hostkit::model::MonitorState state = hostkit::model::ReadMonitorState(monitor);
    const std::string difference = hostkit::model::ReadingDifference(store, state);
    // Printed before the Check, which aborts with only its fixed message and would lose the
    // details.
    if (!difference.empty()) fprintf(stderr, "monitor harness: %s\n", difference.c_str());
    Check(difference.empty(), "the title or the layers differ from hostkit's model of the configuration");
    Check(state.table == hostkit::model::TableName(store), "table name differs from the configured one");
    std::vector<hostkit::model::SceneEntry> entries;
    std::string error;
    const bool agrees =
        hostkit::model::ReadSceneModel(store, monitor, hostkit::model::NameLists::kKeep, &entries, &error);
    if (!agrees) fprintf(stderr, "monitor harness: %s\n", error.c_str());
    Check(agrees, "the scenes differ from hostkit's model of the configuration");
    // The caller may pass the same vector after a second Load, so the old scenes must go before
    // the new ones are added.
    scenes->clear();
    for (const hostkit::model::SceneEntry& entry : entries)
        scenes->push_back(SceneModel{entry.name, entry.names.Names()});
    // Compares the scenes in their saved form, as ordered pairs, so a changed order or a lost
    // duplicate name fails as well.
    Check(SavedScenes(monitor) == SavedForm(*scenes), "scenes differ from the configured ones, as Save writes them");
    return true;
}

#include "hostkit/validate/strict_host.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <utility>

#include "hostkit/validate/check_env.h"

namespace validate {

namespace {

// The widest host table the plug-in reaches (IPathObject, slots 0 to 73).
const size_t kMaxTrapSlots = 74;
const size_t kOwnerSlots = 35;
const size_t kCanvasSlots = 14;
const size_t kHandlerSlots = 17;
const size_t kStoreSlots = 28;
const size_t kFileSlots = 23;
const size_t kWriterSlots = 26;
const size_t kPathSlots = 74;
const size_t kDisplayObjectSlots = 68;
const int kDisplayGetX = 30;
const int kDisplayGetY = 31;

std::map<const void*, const char*>& InterfaceNames() {
    static std::map<const void*, const char*> names;
    return names;
}

// Slot S of a host object that the plug-in may not call. It never returns, so the arguments the
// caller pushed do not matter.
template <size_t S>
void VORN_CALL Trap(void* self) {
    auto found = InterfaceNames().find(self);
    const char* name = found != InterfaceNames().end() ? found->second : "a host object";
    FailAndExit("expected no call of slot " + std::to_string(S) + " of " + name + ", but the plug-in called it");
}

template <size_t... S>
std::vector<void*> MakeTraps(std::index_sequence<S...>) {
    return {reinterpret_cast<void*>(&Trap<S>)...};
}

const std::vector<void*>& Traps() {
    static const std::vector<void*> traps = MakeTraps(std::make_index_sequence<kMaxTrapSlots>());
    return traps;
}

// The words a C++ table holds before its first slot (offset to the object's start, type info);
// they are copied too, so that the object keeps its dynamic type for the language runtime.
const size_t kTableHeader = 2;

// Gives `object` a table of its own in which only the `allowed` slots keep their operation.
void InstallTraps(void* object, size_t slotCount, std::initializer_list<int> allowed, const char* name,
                  std::vector<void*>* table) {
    void** original = *static_cast<void***>(object);
    table->assign(original - kTableHeader, original);
    table->insert(table->end(), Traps().begin(), Traps().begin() + slotCount);
    void** slots = table->data() + kTableHeader;
    for (int slot : allowed) slots[slot] = original[slot];
    *static_cast<void***>(object) = slots;
    InterfaceNames()[object] = name;
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A list value's items: commas separate, except between double quotes, which stay in the item.
std::vector<std::string> SplitList(const std::string& value) {
    std::vector<std::string> items;
    if (value.empty()) return items;
    std::string item;
    bool quoted = false;
    for (char c : value) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    items.push_back(item);
    return items;
}

VBOOL FillList(const std::string* value, char** items, int32_t* count, int32_t* itemSize) {
    if (value == nullptr) return 0;
    std::vector<std::string> list = SplitList(*value);
    if (items == nullptr) {
        size_t longest = 0;
        for (const std::string& item : list) longest = item.size() > longest ? item.size() : longest;
        *count = static_cast<int32_t>(list.size());
        *itemSize = static_cast<int32_t>(longest + 1);
        return 1;
    }
    for (int32_t i = 0; i < *count && i < static_cast<int32_t>(list.size()); ++i) {
        strncpy(items[i], list[i].c_str(), static_cast<size_t>(*itemSize) - 1);
        items[i][*itemSize - 1] = '\0';
    }
    return 1;
}

VBOOL CopyValue(const std::string* value, char* buffer, int32_t size) {
    if (value == nullptr || size <= 0) return 0;
    size_t length = value->size() < static_cast<size_t>(size) - 1 ? value->size() : static_cast<size_t>(size) - 1;
    memcpy(buffer, value->data(), length);
    buffer[length] = '\0';
    return 1;
}

int32_t IntOf(const std::string* value, int32_t defaultValue) {
    if (value == nullptr) return defaultValue;
    char* end = nullptr;
    long number = strtol(value->c_str(), &end, 10);
    return (end == value->c_str() || *end != '\0') ? defaultValue : static_cast<int32_t>(number);
}

std::string Text(const char* text) { return text != nullptr ? text : "<null>"; }

// The text of a link entry: the item that ReadList wrote into it.
std::string LinkName(const void* entry) { return entry != nullptr ? static_cast<const char*>(entry) : ""; }

}  // namespace

ConfigFileData::Section* ConfigFileData::Find(const std::string& section) {
    for (Section& s : sections) {
        if (SameName(s.name, section)) return &s;
    }
    return nullptr;
}

const std::string* ConfigFileData::Value(const std::string& section, const std::string& key) const {
    for (const Section& s : sections) {
        if (!SameName(s.name, section)) continue;
        for (const auto& entry : s.entries) {
            if (SameName(entry.first, key)) return &entry.second;
        }
    }
    return nullptr;
}

void ConfigFileData::Set(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = Find(section);
    if (s != nullptr) {
        for (auto& entry : s->entries) {
            if (SameName(entry.first, key)) {
                entry.second = value;
                return;
            }
        }
    }
    Append(section, key, value);
}

void ConfigFileData::Append(const std::string& section, const std::string& key, const std::string& value) {
    Section* s = Find(section);
    if (s == nullptr) {
        sections.push_back(Section{section, {}});
        s = &sections.back();
    }
    s->entries.emplace_back(key, value);
}

StrictFile::StrictFile(ConfigFileData* fileData) : data(fileData) {
    InstallTraps(this, kFileSlots, {11, 22}, "IConfigFile", &table);
}

VBOOL VORN_CALL StrictFile::ReadList(char** items, const char* section, const char* key, int32_t* count,
                                     int32_t* itemSize) {
    return FillList(data->Value(Text(section), Text(key)), items, count, itemSize);
}

VBOOL VORN_CALL StrictFile::EnumKey(const char* section, int32_t index, char* buffer, int32_t size, void*, int32_t) {
    ConfigFileData::Section* s = data->Find(Text(section));
    if (s == nullptr || index < 0 || index >= static_cast<int32_t>(s->entries.size())) return 0;
    return CopyValue(&s->entries[static_cast<size_t>(index)].first, buffer, size);
}

StrictStore::StrictStore(size_t fileCount) {
    for (size_t i = 0; i < fileCount; ++i) {
        data_.push_back(new ConfigFileData);
        files_.push_back(new StrictFile(data_.back()));
    }
    InstallTraps(this, kStoreSlots, {7, 9, 12, 14, 17, 18, 22, 27}, "IConfigStore", &table_);
}

StrictStore::~StrictStore() {
    for (StrictFile* file : files_) delete file;
    for (ConfigFileData* file : data_) delete file;
}

IConfigFile* VORN_CALL StrictStore::GetFile(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(files_.size())) {
        FailAndExit("expected IConfigStore::GetFile below the file count " + std::to_string(files_.size()) +
                    ", got index " + std::to_string(index));
    }
    return files_[static_cast<size_t>(index)];
}

const std::string* StrictStore::Lookup(const char* section, const char* key) const {
    for (const ConfigFileData* file : data_) {
        const std::string* value = file->Value(Text(section), Text(key));
        if (value != nullptr) return value;
    }
    return nullptr;
}

VBOOL VORN_CALL StrictStore::GetString(const char* section, const char* key, char* buffer, int32_t size) {
    return CopyValue(data_[0]->Value(Text(section), Text(key)), buffer, size);
}

int32_t VORN_CALL StrictStore::GetInt(const char* section, const char* key, int32_t defaultValue) {
    return IntOf(data_[0]->Value(Text(section), Text(key)), defaultValue);
}

VBOOL VORN_CALL StrictStore::ReadList(char** items, const char* section, const char* key, int32_t* count,
                                      int32_t* itemSize) {
    return FillList(Lookup(section, key), items, count, itemSize);
}

int32_t VORN_CALL StrictStore::LookupInt(const char* section, const char* key, int32_t defaultValue) {
    return IntOf(Lookup(section, key), defaultValue);
}

VBOOL VORN_CALL StrictStore::LookupString(const char* section, const char* key, char* buffer, int32_t size) {
    return CopyValue(Lookup(section, key), buffer, size);
}

int32_t VORN_CALL StrictStore::GetFileCount() { return static_cast<int32_t>(files_.size()); }

VBOOL VORN_CALL StrictStore::GetRect(const char* section, const char* key, RECT* rect) {
    const std::string* value = Lookup(section, key);
    if (value == nullptr) return 0;
    long left, top, right, bottom;
    if (sscanf(value->c_str(), "%ld,%ld,%ld,%ld", &left, &top, &right, &bottom) != 4) return 0;
    rect->left = left;
    rect->top = top;
    rect->right = right;
    rect->bottom = bottom;
    return 1;
}

StrictWriter::StrictWriter(ConfigFileData* target) : target_(target) {
    InstallTraps(this, kWriterSlots, {12, 13, 24, 25}, "IConfigWriter", &table_);
}

VBOOL VORN_CALL StrictWriter::WriteString(const char* section, const char* key, const char* value) {
    calls.push_back("WriteString " + Text(section) + " " + Text(key) + " " + Text(value));
    target_->Append(Text(section), Text(key), Text(value));
    return 1;
}

VBOOL VORN_CALL StrictWriter::WriteInt(const char* section, const char* key, int32_t value) {
    calls.push_back("WriteInt " + Text(section) + " " + Text(key) + " " + std::to_string(value));
    target_->Set(Text(section), Text(key), std::to_string(value));
    return 1;
}

VBOOL VORN_CALL StrictWriter::ClearSection(const char* section) {
    calls.push_back("ClearSection " + Text(section));
    ConfigFileData::Section* s = target_->Find(Text(section));
    if (s != nullptr) s->entries.clear();
    return 1;
}

VBOOL VORN_CALL StrictWriter::Flush() {
    calls.push_back("Flush");
    return 1;
}

StrictCanvas::StrictCanvas() { InstallTraps(this, kCanvasSlots, {13}, "ICanvas", &table_); }

void VORN_CALL StrictCanvas::InvalidateRect(const RECT* rect) {
    ++redraws;
    if (rect != nullptr) last = *rect;
}

StrictHandler::StrictHandler() {
    // The monitor's own Tick does nothing, so OnTick (8) is not for it; OnPathFinished (11)
    // comes from StartMotion when the motion ends at once.
    InstallTraps(this, kHandlerSlots, {3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16}, "IObjectHandler", &table_);
}

VBOOL VORN_CALL StrictHandler::OnEventA(int32_t a, int32_t b, int32_t c) {
    last = "A " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
    return answer;
}

VBOOL StrictHandler::Note(const char* name, int32_t a) {
    last = std::string(name) + " " + std::to_string(a);
    return answer;
}

VBOOL StrictHandler::Note(const char* name, int32_t a, int32_t b) {
    last = std::string(name) + " " + std::to_string(a) + " " + std::to_string(b);
    return answer;
}

StrictPath::StrictPath() { InstallTraps(this, kPathSlots, {72, 73}, "IPathObject", &table_); }

void VORN_CALL StrictPath::GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t, int32_t) {
    lastProgress = progress;
    position->x = 70;
    position->y = 80;
    *value = 42;
}

StrictPoint::StrictPoint(int32_t x, int32_t y) : point_("buoy", x, y) {
    InstallTraps(&point_, kDisplayObjectSlots, {kDisplayGetX, kDisplayGetY}, "the point object (IDisplayObject)",
                 &table_);
}

StrictOwner::StrictOwner(StrictStore* store, StrictPath* path, StrictPoint* point)
    : store_(store), path_(path), point_(point) {
    InstallTraps(this, kOwnerSlots, {9, 17, 30, 34}, "IObjectOwner", &table_);
}

void VORN_CALL StrictOwner::SetExtent(int32_t width, int32_t height) {
    extentWidth = width;
    extentHeight = height;
}

IPathObject* VORN_CALL StrictOwner::FindPath(const void* linkEntry) {
    return LinkName(linkEntry) == "quay" ? path_ : nullptr;
}

IDisplayObject* VORN_CALL StrictOwner::FindObject(int32_t typeId, const void* linkEntry) {
    return typeId == VORN_TYPE_POINT && LinkName(linkEntry) == "buoy" ? point_->Object() : nullptr;
}

}  // namespace validate

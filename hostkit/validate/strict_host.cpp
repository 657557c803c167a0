#include "hostkit/validate/strict_host.h"

#include <algorithm>
#include <map>
#include <utility>

#include "hostkit/slots/slot_table.h"
#include "hostkit/validate/check_env.h"

namespace validate {

namespace {

using hostkit::slots::CanvasSlot;
using hostkit::slots::DisplaySlot;
using hostkit::slots::FileSlot;
using hostkit::slots::HandlerSlot;
using hostkit::slots::OwnerSlot;
using hostkit::slots::PathSlot;
using hostkit::slots::SlotCount;
using hostkit::slots::StoreSlot;
using hostkit::slots::WriterSlot;

// The widest host table the plug-in reaches (IPathObject's).
constexpr size_t kMaxTrapSlots =
    std::max({SlotCount<OwnerSlot>(), SlotCount<CanvasSlot>(), SlotCount<HandlerSlot>(), SlotCount<StoreSlot>(),
              SlotCount<FileSlot>(), SlotCount<WriterSlot>(), SlotCount<PathSlot>(), SlotCount<DisplaySlot>()});
// The strict path's duration and its two lines of places (hostkit/fakes/fake_path.h).
const int32_t kPathDuration = 1000;
const hostkit::fakes::PathPlace kStillPlace = {70, 80, 42};
const hostkit::fakes::PathPlace kStandStill = {0, 0, 0};
const hostkit::fakes::PathPlace kFollowStart = {1000, 2000, 3000};
const hostkit::fakes::PathPlace kFollowStep = {1, 1, 1};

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

// Gives `object` a table of its own, as long as the slot table's for its interface, in which
// only the `allowed` slots keep their operation.
template <typename Slot>
void InstallTraps(void* object, std::initializer_list<Slot> allowed, const char* name, std::vector<void*>* table) {
    void** original = *static_cast<void***>(object);
    table->assign(original - kTableHeader, original);
    table->insert(table->end(), Traps().begin(), Traps().begin() + SlotCount<Slot>());
    void** slots = table->data() + kTableHeader;
    for (Slot slot : allowed) slots[hostkit::slots::Index(slot)] = original[hostkit::slots::Index(slot)];
    *static_cast<void***>(object) = slots;
    InterfaceNames()[object] = name;
}

std::string Text(const char* text) { return text != nullptr ? text : "<null>"; }

// The text of a link entry: the item that ReadList wrote into it.
std::string LinkName(const void* entry) { return entry != nullptr ? static_cast<const char*>(entry) : ""; }

// The names the checks' link lists hold; an entry with another text was never filled by the store.
void ExpectFilledEntry(const void* entry, const char* lookup) {
    const std::string name = LinkName(entry);
    if (name == "quay" || name == "buoy" || name == "nowhere" || name == "reef") return;
    FailAndExit(std::string("expected ") + lookup + " with a link entry that the store filled, got " +
                (entry == nullptr ? std::string("null") : "an entry holding \"" + name.substr(0, 16) + "\"") +
                " (an index past the link list?)");
}

}  // namespace

StrictStore::StrictStore(size_t fileCount) {
    while (static_cast<size_t>(FileCount()) < fileCount) AddFile();
    fileTables_.resize(static_cast<size_t>(FileCount()));
    for (int i = 0; i < FileCount(); ++i) {
        fileOriginals_.push_back(*reinterpret_cast<void***>(&File(i)));
        InstallTraps(&File(i), {FileSlot::ReadList, FileSlot::EnumKey}, "IConfigFile",
                     &fileTables_[static_cast<size_t>(i)]);
    }
    InstallTraps(this,
                 {StoreSlot::GetFile, StoreSlot::GetString, StoreSlot::GetInt, StoreSlot::ReadList,
                  StoreSlot::LookupInt, StoreSlot::LookupString, StoreSlot::GetFileCount, StoreSlot::GetRect},
                 "IConfigStore", &table_);
}

// The base class destroys the files after this class's members, the trap tables among them, are
// gone: each file gets its own table back first, so that it is not destroyed through freed memory.
StrictStore::~StrictStore() {
    for (int i = 0; i < FileCount(); ++i) *reinterpret_cast<void***>(&File(i)) = fileOriginals_[static_cast<size_t>(i)];
}

IConfigFile* VORN_CALL StrictStore::GetFile(int32_t index) {
    if (index < 0 || index >= FileCount()) {
        FailAndExit("expected IConfigStore::GetFile below the file count " + std::to_string(FileCount()) +
                    ", got index " + std::to_string(index));
    }
    return MemoryConfig::GetFile(index);
}

StrictWriter::StrictWriter(hostkit::fakes::MemoryConfigFile* target) : target_(target) {
    InstallTraps(this, {WriterSlot::WriteString, WriterSlot::WriteInt, WriterSlot::ClearSection, WriterSlot::Flush},
                 "IConfigWriter", &table_);
}

VBOOL StrictWriter::ApplyLast() {
    Apply(Calls().back(), *target_);
    return 1;
}

VBOOL VORN_CALL StrictWriter::WriteString(const char* section, const char* key, const char* value) {
    RecordingWriter::WriteString(Text(section).c_str(), Text(key).c_str(), Text(value).c_str());
    return ApplyLast();
}

VBOOL VORN_CALL StrictWriter::WriteInt(const char* section, const char* key, int32_t value) {
    RecordingWriter::WriteInt(Text(section).c_str(), Text(key).c_str(), value);
    return ApplyLast();
}

VBOOL VORN_CALL StrictWriter::ClearSection(const char* section) {
    RecordingWriter::ClearSection(Text(section).c_str());
    return ApplyLast();
}

VBOOL VORN_CALL StrictWriter::Flush() {
    RecordingWriter::Flush();
    return ApplyLast();
}

std::vector<std::string> StrictWriter::CallLines() const {
    std::vector<std::string> lines;
    for (const Call& call : Calls()) {
        switch (call.kind) {
            case Kind::kWriteString:
            case Kind::kWriteInt:
                lines.push_back((call.kind == Kind::kWriteString ? "WriteString " : "WriteInt ") + call.section + " " +
                                call.key + " " + call.value);
                break;
            case Kind::kClearSection:
                lines.push_back("ClearSection " + call.section);
                break;
            case Kind::kFlush:
                lines.push_back("Flush");
                break;
        }
    }
    return lines;
}

StrictCanvas::StrictCanvas() { InstallTraps(this, {CanvasSlot::InvalidateRect}, "ICanvas", &table_); }

StrictHandler::StrictHandler() {
    // The monitor's own Tick does nothing, so OnTick is not for it; OnPathFinished comes from
    // StartMotion when the motion ends at once.
    InstallTraps(this,
                 {HandlerSlot::OnEventD, HandlerSlot::OnEventE, HandlerSlot::OnEventF, HandlerSlot::OnEventA,
                  HandlerSlot::OnEventB, HandlerSlot::OnEventC, HandlerSlot::OnPathFinished, HandlerSlot::DisposeObject,
                  HandlerSlot::OnEventG, HandlerSlot::OnEventH, HandlerSlot::OnEventI, HandlerSlot::OnEventJ},
                 "IObjectHandler", &table_);
}

StrictPath::StrictPath() : FakePath(kPathDuration) {
    SetLine(kStillPlace, kStandStill);
    // The heap check measures the heap to the byte, the host's records included.
    recordCalls = false;
    InstallTraps(this, {PathSlot::GetDuration, PathSlot::GetPositionAt}, "IPathObject", &table_);
}

void StrictPath::FollowProgress() { SetLine(kFollowStart, kFollowStep); }

StrictPoint::StrictPoint(int32_t x, int32_t y) : point_("buoy", x, y) {
    InstallTraps(&point_, {DisplaySlot::GetX, DisplaySlot::GetY}, "the point object (IDisplayObject)", &table_);
}

StrictOwner::StrictOwner(StrictStore* store, StrictPath* path, StrictPoint* point) : FakeOwner(store) {
    AddPath("quay", path);
    AddObject(VORN_TYPE_POINT, "buoy", point->Object());
    InstallTraps(this, {OwnerSlot::SetExtent, OwnerSlot::GetConfigStore, OwnerSlot::FindPath, OwnerSlot::FindObject},
                 "IObjectOwner", &table_);
}

IPathObject* VORN_CALL StrictOwner::FindPath(const void* linkEntry) {
    ExpectFilledEntry(linkEntry, "IObjectOwner::FindPath");
    return FakeOwner::FindPath(linkEntry);
}

IDisplayObject* VORN_CALL StrictOwner::FindObject(int32_t typeId, const void* linkEntry) {
    ExpectFilledEntry(linkEntry, "IObjectOwner::FindObject");
    return FakeOwner::FindObject(typeId, linkEntry);
}

}  // namespace validate

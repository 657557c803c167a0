// Broken plug-ins for the validator's tests: a wrapper around the real plug-in (beside the host
// executable) that forwards the three exports and, by one compile definition, breaks one thing:
//   VORN_BROKEN_SWAPPED_SLOTS    GetWidth (33) and GetHeight (34) trade places in the table
//   VORN_BROKEN_LEAKED_OBJECTS   KillInterface answers true and destroys nothing
//   VORN_BROKEN_CRASH_IN_SAVE    Save (16) writes through a null pointer
//   VORN_BROKEN_WRONG_COUNT      GetSupportedObjects(-1) reports 2 types
//   VORN_BROKEN_REPORT_NEW       the change report (45) is a copy made with new[]
//   VORN_BROKEN_HANG_IN_LOAD     Load (6) never returns
//   VORN_BROKEN_CRASH_IN_REMOVE  RemoveLastLayer (81) writes through a null pointer
//   VORN_BROKEN_NULL_IMAGE       Load (6) calls through the image object also when the
//                                controller gave none
// Without a definition it breaks nothing: the plug-in of the other calling convention is that
// wrapper with a version resource that records the other convention.
#include <stdint.h>
#include <string.h>

#include <string>

#include "vorn/monitor_object.h"
#include "vorn/plugin_exports.h"

namespace {

const int kSlots = 89;
// The words a C++ table holds before its first slot (offset to top, type info), copied too so
// that the object keeps its dynamic type for the sanitizers' checks.
const int kTableHeader = 2;

HMODULE RealPlugin() {
    static HMODULE module = [] {
        char path[MAX_PATH];
        DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string self(path, length);
        return LoadLibraryA((self.substr(0, self.find_last_of("\\/") + 1) + VORN_PLUGIN_FILE_NAME).c_str());
    }();
    return module;
}

template <typename Fn>
Fn Real(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(RealPlugin(), name)));
}

// The real table, and the broken copy that every object made here gets.
void** gRealTable = nullptr;
void* gBrokenTableWords[kTableHeader + kSlots];
void** const gBrokenTable = gBrokenTableWords + kTableHeader;

// Writes to an unmapped address near 0, as a call through a null object does (16, not 0 itself,
// which the sanitizers would report instead).
[[maybe_unused]] int TouchUnmappedAddress() {
    volatile uintptr_t address = 16;  // read at run time, so the compiler cannot see it
    volatile int* nowhere = reinterpret_cast<volatile int*>(address);
    *nowhere = 1;
    return *nowhere;
}

#if defined(VORN_BROKEN_CRASH_IN_SAVE)
VBOOL VORN_CALL CrashingSave(void*, IConfigWriter*) { return TouchUnmappedAddress(); }
#endif

#if defined(VORN_BROKEN_CRASH_IN_REMOVE)
void VORN_CALL CrashingRemoveLastLayer(void*) { TouchUnmappedAddress(); }
#endif

#if defined(VORN_BROKEN_REPORT_NEW)
char* VORN_CALL ReportFromNew(void* self) {
    typedef char*(VORN_CALL * Report)(void*);
    char* report = reinterpret_cast<Report>(gRealTable[45])(self);
    if (report == nullptr) return nullptr;
    char* copy = new char[strlen(report) + 1];
    strcpy(copy, report);
    HeapFree(GetProcessHeap(), 0, report);
    return copy;
}
#endif

#if defined(VORN_BROKEN_HANG_IN_LOAD)
VBOOL VORN_CALL HangingLoad(void*, int32_t) {
    volatile bool forever = true;
    while (forever) {
    }
    return 1;
}
#endif

#if defined(VORN_BROKEN_NULL_IMAGE)
VBOOL VORN_CALL LoadThroughNullImage(void* self, int32_t flags) {
    typedef VBOOL(VORN_CALL * Load)(void*, int32_t);
    typedef void*(VORN_CALL * GetImageObject)(void*);
    const VBOOL result = reinterpret_cast<Load>(gRealTable[6])(self, flags);
    if (reinterpret_cast<GetImageObject>(gRealTable[70])(self) == nullptr) return TouchUnmappedAddress();
    return result;
}
#endif

void BuildBrokenTable(void** real) {
    gRealTable = real;
    for (int i = -kTableHeader; i < kSlots; ++i) gBrokenTable[i] = real[i];
#if defined(VORN_BROKEN_SWAPPED_SLOTS)
    gBrokenTable[33] = real[34];
    gBrokenTable[34] = real[33];
#elif defined(VORN_BROKEN_CRASH_IN_SAVE)
    gBrokenTable[16] = reinterpret_cast<void*>(&CrashingSave);
#elif defined(VORN_BROKEN_REPORT_NEW)
    gBrokenTable[45] = reinterpret_cast<void*>(&ReportFromNew);
#elif defined(VORN_BROKEN_HANG_IN_LOAD)
    gBrokenTable[6] = reinterpret_cast<void*>(&HangingLoad);
#elif defined(VORN_BROKEN_CRASH_IN_REMOVE)
    gBrokenTable[81] = reinterpret_cast<void*>(&CrashingRemoveLastLayer);
#elif defined(VORN_BROKEN_NULL_IMAGE)
    gBrokenTable[6] = reinterpret_cast<void*>(&LoadThroughNullImage);
#endif
}

}  // namespace

VORN_EXPORT VBOOL GetSupportedObjects(int32_t* index, int32_t* typeId, int32_t* value) {
    const bool counting = *index == -1;
    VBOOL result = Real<GetSupportedObjectsFn>("GetSupportedObjects")(index, typeId, value);
#if defined(VORN_BROKEN_WRONG_COUNT)
    if (counting && result) *index = 2;
#endif
    (void)counting;
    return result;
}

VORN_EXPORT VBOOL QueryVornInterface(int32_t typeId, void** object) {
    VBOOL result = Real<QueryVornInterfaceFn>("QueryVornInterface")(typeId, object);
    if (result && typeId == VORN_TYPE_MONITOR && *object != nullptr) {
        void*** first = static_cast<void***>(*object);
        if (gRealTable == nullptr) BuildBrokenTable(*first);
        *first = gBrokenTable;
    }
    return result;
}

VORN_EXPORT VBOOL KillInterface(int32_t typeId, void* object) {
#if defined(VORN_BROKEN_LEAKED_OBJECTS)
    (void)object;
    return typeId == VORN_TYPE_MONITOR ? 1 : 0;
#else
    return Real<KillInterfaceFn>("KillInterface")(typeId, object);
#endif
}

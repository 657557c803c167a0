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
//   VORN_BROKEN_EXTRA_RELEASE    KillInterface releases the controller library once more while
//                                another monitor lives, whose image object it then outlives
//   VORN_BROKEN_USE_AFTER_RELEASE  KillInterface releases the object's reference on the
//                                controller library, then asks its image object for the width
//   VORN_BROKEN_SECOND_IMAGE     ReloadGraphics (15) reads the image's size through an image
//                                object of its own, made and destroyed each time
//   VORN_BROKEN_KEEPS_CONTROLLER the first QueryVornInterface takes a reference on the controller
//                                library that is never released
//   VORN_BROKEN_LEAK_PER_RENAME  SetLayerName (80) keeps 24 bytes of the process heap that
//                                nothing frees
// Without a definition it breaks nothing: the plug-in of the other calling convention is that
// wrapper with a version resource that records the other convention.
#include <stdint.h>
#include <string.h>

#include <string>

#include "vorn/controller_interfaces.h"
#include "vorn/monitor_object.h"
#include "vorn/plugin_exports.h"

namespace {

const int kSlots = 89;
// The words a C++ table holds before its first slot (offset to top, type info), copied too so
// that the object keeps its dynamic type for the sanitizers' checks.
const int kTableHeader = 2;

// A file in the host executable's folder, where the real plug-in and the controller's folder lie.
std::string BesideHost(const char* file) {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string self(path, length);
    return self.substr(0, self.find_last_of("\\/") + 1) + file;
}

HMODULE RealPlugin() {
    static HMODULE module = LoadLibraryA(BesideHost(VORN_PLUGIN_FILE_NAME).c_str());
    return module;
}

// A reference of its own on the controller library, as the plug-in takes one; null without one.
[[maybe_unused]] HMODULE LoadController() { return LoadLibraryA(BesideHost("control\\Kestrane.dll").c_str()); }

// Drops one reference on the controller library more than the plug-in took: a reference of its
// own is taken and released twice.
[[maybe_unused]] void ReleaseControllerOnceMore() {
    HMODULE controller = LoadController();
    if (controller == nullptr) return;
    FreeLibrary(controller);
    FreeLibrary(controller);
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

#if defined(VORN_BROKEN_SECOND_IMAGE)
VBOOL VORN_CALL ReloadWithSecondImage(void* self) {
    typedef VBOOL(VORN_CALL * Reload)(void*);
    typedef const char*(VORN_CALL * GetTable)(void*);
    const VBOOL result = reinterpret_cast<Reload>(gRealTable[15])(self);
    HMODULE library = LoadController();
    const GetObjectControllerFn get = library != nullptr
                                          ? reinterpret_cast<GetObjectControllerFn>(
                                                reinterpret_cast<void*>(GetProcAddress(library, "GetObjectController")))
                                          : nullptr;
    IObjectController* controller = get != nullptr ? get() : nullptr;
    IImageObject* image = controller != nullptr ? controller->CreateObject(VORN_TYPE_IMAGE, 1) : nullptr;
    if (image != nullptr) {
        image->Load(nullptr, nullptr, reinterpret_cast<GetTable>(gRealTable[69])(self));
        image->GetWidth();
        controller->DestroyObject(image, VORN_TYPE_IMAGE);
    }
    if (library != nullptr) FreeLibrary(library);
    return result;
}
#endif

#if defined(VORN_BROKEN_LEAK_PER_RENAME)
// The kept blocks stay reachable, chained from here, so that a leak checker at exit sees none:
// only a count of the heap's bytes can tell.
void* gKeptBlocks = nullptr;

void VORN_CALL LeakingSetLayerName(void* self, int32_t layer, const char* name) {
    typedef void(VORN_CALL * SetLayerName)(void*, int32_t, const char*);
    void** kept = static_cast<void**>(HeapAlloc(GetProcessHeap(), 0, 24));
    if (kept != nullptr) {
        *kept = gKeptBlocks;
        gKeptBlocks = kept;
    }
    reinterpret_cast<SetLayerName>(gRealTable[80])(self, layer, name);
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
#elif defined(VORN_BROKEN_SECOND_IMAGE)
    gBrokenTable[15] = reinterpret_cast<void*>(&ReloadWithSecondImage);
#elif defined(VORN_BROKEN_LEAK_PER_RENAME)
    gBrokenTable[80] = reinterpret_cast<void*>(&LeakingSetLayerName);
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

// Monitors made and not yet killed.
[[maybe_unused]] int gLiveMonitors = 0;

VORN_EXPORT VBOOL QueryVornInterface(int32_t typeId, void** object) {
#if defined(VORN_BROKEN_KEEPS_CONTROLLER)
    static HMODULE kept = LoadController();
    (void)kept;
#endif
    VBOOL result = Real<QueryVornInterfaceFn>("QueryVornInterface")(typeId, object);
    if (result && typeId == VORN_TYPE_MONITOR && *object != nullptr) {
        ++gLiveMonitors;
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
#elif defined(VORN_BROKEN_EXTRA_RELEASE)
    const VBOOL killed = Real<KillInterfaceFn>("KillInterface")(typeId, object);
    if (killed && typeId == VORN_TYPE_MONITOR && --gLiveMonitors > 0) ReleaseControllerOnceMore();
    return killed;
#elif defined(VORN_BROKEN_USE_AFTER_RELEASE)
    typedef IImageObject*(VORN_CALL * GetImageObject)(void*);
    IImageObject* image = typeId == VORN_TYPE_MONITOR && object != nullptr
                              ? reinterpret_cast<GetImageObject>(gRealTable[70])(object)
                              : nullptr;
    if (image != nullptr) {
        ReleaseControllerOnceMore();
        image->GetWidth();
    }
    return Real<KillInterfaceFn>("KillInterface")(typeId, object);
#else
    return Real<KillInterfaceFn>("KillInterface")(typeId, object);
#endif
}

// The slot, argument kinds and result kind of every operation of every interface of the contract,
// written from the host's side and apart from the interface headers: the headers, the fakes and
// the plug-in share one declaration order, so only a table kept apart from them notices a slot
// that moved (the raw-slot ABI tests and the vtable layout check compare the two). The validator,
// the strict host's traps, the fuzzers and the tests name every slot through it.
#pragma once

#include <stddef.h>

namespace hostkit::slots {

// What an argument or a result is; each is 32 bits wide. kNone: a result the caller may not use.
enum Kind { kNone, kInt, kBool, kText, kPointer };

// The most arguments an operation takes (IConfigFile::EnumKey).
constexpr int kMostArguments = 6;

// The argument kinds of one operation in a fixed-size array, so that whole tables can be
// compile-time constants. The object pointer that every call passes first is not counted: Release
// has no arguments here.
struct Arguments {
    // Only the first `count` entries of `kinds` have meaning.
    int count;
    // Entries past `count` are zero, which is kNone: a two-argument operation has two kinds
    // followed by four kNone.
    Kind kinds[kMostArguments];
};

// Turns a list of kinds into an Arguments value, with the count taken from the list itself so that
// the two cannot disagree. ArgumentsOf(kInt, kPointer) gives count 2, and ArgumentsOf() gives
// count 0.
template <typename... K>
constexpr Arguments ArgumentsOf(K... kinds) {
    // An operation with a seventh argument needs kMostArguments raised first; this stops the build
    // with a readable message until then.
    static_assert(sizeof...(K) <= kMostArguments, "more arguments than any operation takes");
    return Arguments{static_cast<int>(sizeof...(K)), {kinds...}};
}

// One row of an interface's table. Rows are packed, so a row's position in the table equals its
// slot only where the interface lists every slot.
struct Operation {
    // Zero-based index into the function table that the object's first word points at; Call in
    // raw_call.h uses it directly.
    int slot;
    // The spelling in the X list, which is also the enumerator's name.
    const char* name;
    Arguments arguments;
    Kind result;
};

// Each interface's operations in slot order, one X(name, slot, (argument kinds), result kind) each.
// Slots the table does not list are placeholders that the plug-in never calls.
#define HOSTKIT_IDENTITY_SLOTS(X)                    \
    X(QueryInterface, 0, (kPointer, kPointer), kInt) \
    X(AddRef, 1, (), kInt)                           \
    X(Release, 2, (), kInt)

// Begins with the identity list, as every interface does, so slots 0 to 2 mean the same on any
// object. Seven operations are listed, but the last is slot 34, so the table spans 35 slots.
#define HOSTKIT_OWNER_SLOTS(X)            \
    HOSTKIT_IDENTITY_SLOTS(X)             \
    X(SetExtent, 9, (kInt, kInt), kNone)  \
    X(GetConfigStore, 17, (), kPointer)   \
    X(FindPath, 30, (kPointer), kPointer) \
    X(FindObject, 34, (kInt, kPointer), kPointer)

// Slots 3 to 12 are not listed, so InvalidateRect is the fourth row yet slot 13.
#define HOSTKIT_CANVAS_SLOTS(X) \
    HOSTKIT_IDENTITY_SLOTS(X)   \
    X(InvalidateRect, 13, (kPointer), kNone)

// The letters do not follow the slots: OnEventD is slot 3 and OnEventA slot 6, so never sort these
// by name. Slot 7 is left out. Each OnEvent takes the same argument kinds as the display object's
// HandleEvent with the same letter, and OnTick the same as Tick.
#define HOSTKIT_HANDLER_SLOTS(X)              \
    HOSTKIT_IDENTITY_SLOTS(X)                 \
    X(OnEventD, 3, (kInt, kInt), kBool)       \
    X(OnEventE, 4, (kInt, kInt), kBool)       \
    X(OnEventF, 5, (kInt, kInt), kBool)       \
    X(OnEventA, 6, (kInt, kInt, kInt), kBool) \
    X(OnTick, 8, (kInt), kBool)               \
    X(OnEventB, 9, (kInt, kInt), kBool)       \
    X(OnEventC, 10, (kInt), kBool)            \
    X(OnPathFinished, 11, (), kNone)          \
    X(DisposeObject, 12, (), kNone)           \
    X(OnEventG, 13, (kInt, kInt), kBool)      \
    X(OnEventH, 14, (kInt, kInt), kBool)      \
    X(OnEventI, 15, (kInt, kInt), kBool)      \
    X(OnEventJ, 16, (kInt), kBool)

// LookupInt and LookupString have the same argument kinds as GetInt and GetString, so a mix-up
// between them shows only in the slot number, not in the arguments.
#define HOSTKIT_STORE_SLOTS(X)                                           \
    HOSTKIT_IDENTITY_SLOTS(X)                                            \
    X(GetFile, 7, (kInt), kPointer)                                      \
    X(GetString, 9, (kText, kText, kPointer, kInt), kBool)               \
    X(GetInt, 12, (kText, kText, kInt), kInt)                            \
    X(ReadList, 14, (kPointer, kText, kText, kPointer, kPointer), kBool) \
    X(LookupInt, 17, (kText, kText, kInt), kInt)                         \
    X(LookupString, 18, (kText, kText, kPointer, kInt), kBool)           \
    X(GetFileCount, 22, (), kInt)                                        \
    X(GetRect, 27, (kText, kText, kPointer), kBool)

// ReadList takes the same argument kinds as the store's ReadList but sits at slot 11 here, not 14.
// The enumerators of the two are separate types, which keeps one from being passed as the other.
#define HOSTKIT_FILE_SLOTS(X)                                            \
    HOSTKIT_IDENTITY_SLOTS(X)                                            \
    X(ReadList, 11, (kPointer, kText, kText, kPointer, kPointer), kBool) \
    X(EnumKey, 22, (kText, kInt, kPointer, kInt, kPointer, kInt), kBool)

// The four operations added here all give a kBool result. They lie in two pairs, 12 and 13, then
// 24 and 25, with unlisted slots between.
#define HOSTKIT_WRITER_SLOTS(X)                      \
    HOSTKIT_IDENTITY_SLOTS(X)                        \
    X(WriteString, 12, (kText, kText, kText), kBool) \
    X(WriteInt, 13, (kText, kText, kInt), kBool)     \
    X(ClearSection, 24, (kText), kBool)              \
    X(Flush, 25, (), kBool)

// Only five operations are listed, yet the table spans 74 slots because the last is slot 73. Slots
// 3 to 71 are not listed.
#define HOSTKIT_PATH_SLOTS(X)    \
    HOSTKIT_IDENTITY_SLOTS(X)    \
    X(GetDuration, 72, (), kInt) \
    X(GetPositionAt, 73, (kInt, kPointer, kPointer, kInt, kInt), kNone)

// No slot is left out here: five operations fill slots 0 to 4.
#define HOSTKIT_CONTROLLER_SLOTS(X)            \
    HOSTKIT_IDENTITY_SLOTS(X)                  \
    X(CreateObject, 3, (kInt, kInt), kPointer) \
    X(DestroyObject, 4, (kPointer, kInt), kNone)

// Load shares its name with the display object's operation but not its slot or arguments: slot 3
// with three arguments here, slot 6 with one there.
#define HOSTKIT_IMAGE_SLOTS(X)                     \
    HOSTKIT_IDENTITY_SLOTS(X)                      \
    X(Load, 3, (kPointer, kPointer, kText), kBool) \
    X(GetWidth, 22, (), kInt)                      \
    X(GetHeight, 23, (), kInt)                     \
    X(CreateRegion, 27, (kPointer, kText), kPointer)

// Fills slots 0 to 67 without a gap. The numbered flags do not follow their slots: the setters run
// fourth, first, then second and third further down, and the getters second, first, third, with
// none for the fourth. Copy the slot number, never infer it from the name.
#define HOSTKIT_DISPLAY_OBJECT_SLOTS(X)            \
    HOSTKIT_IDENTITY_SLOTS(X)                      \
    X(SetOwner, 3, (kPointer), kNone)              \
    X(SetCanvas, 4, (kPointer), kNone)             \
    X(SetHandler, 5, (kPointer), kNone)            \
    X(Load, 6, (kInt), kBool)                      \
    X(LoadPathLinks, 7, (), kBool)                 \
    X(LoadPointLinks, 8, (), kBool)                \
    X(SetName, 9, (kText), kNone)                  \
    X(SetType, 10, (kText, kInt), kNone)           \
    X(SetSize, 11, (kInt, kInt), kNone)            \
    X(SetAuxPair, 12, (kInt, kInt), kNone)         \
    X(SetFourthFlag, 13, (kBool), kNone)           \
    X(SetFirstFlag, 14, (kBool), kNone)            \
    X(ReloadGraphics, 15, (), kBool)               \
    X(Save, 16, (kPointer), kBool)                 \
    X(Invalidate, 17, (), kNone)                   \
    X(SetTagText, 18, (kText), kNone)              \
    X(SetTag, 19, (kInt), kNone)                   \
    X(SetSecondFlag, 20, (kBool), kNone)           \
    X(SetThirdFlag, 21, (kBool), kNone)            \
    X(SelectPath, 22, (kInt), kNone)               \
    X(SelectPoint, 23, (kInt), kNone)              \
    X(SetPosition, 24, (kInt, kInt), kNone)        \
    X(StartMotion, 25, (kBool), kBool)             \
    X(GetFullName, 26, (), kText)                  \
    X(GetName, 27, (), kText)                      \
    X(GetTypeName, 28, (), kText)                  \
    X(GetTypeId, 29, (), kInt)                     \
    X(GetX, 30, (), kInt)                          \
    X(GetY, 31, (), kInt)                          \
    X(GetTagText, 32, (), kText)                   \
    X(GetWidth, 33, (), kInt)                      \
    X(GetHeight, 34, (), kInt)                     \
    X(GetAuxFirst, 35, (), kInt)                   \
    X(GetAuxSecond, 36, (), kInt)                  \
    X(GetTag, 37, (), kInt)                        \
    X(GetSecondFlag, 38, (), kBool)                \
    X(GetFirstFlag, 39, (), kBool)                 \
    X(GetThirdFlag, 40, (), kBool)                 \
    X(IntersectsRegion, 41, (kPointer), kInt)      \
    X(ContainsPoint, 42, (kInt, kInt), kBool)      \
    X(GetCurrentPath, 43, (), kPointer)            \
    X(IsMoving, 44, (), kBool)                     \
    X(GetChangeReport, 45, (), kText)              \
    X(HasPath, 46, (), kInt)                       \
    X(GetPathValue, 47, (), kInt)                  \
    X(GetPathIndex, 48, (), kInt)                  \
    X(GetPointIndex, 49, (), kInt)                 \
    X(GetPathCount, 50, (), kInt)                  \
    X(GetPointCount, 51, (), kInt)                 \
    X(GetPath, 52, (kInt), kPointer)               \
    X(GetPoint, 53, (kInt), kPointer)              \
    X(HandleEventA, 54, (kInt, kInt, kInt), kBool) \
    X(Tick, 55, (kInt), kBool)                     \
    X(HandleEventB, 56, (kInt, kInt), kBool)       \
    X(HandleEventC, 57, (kInt), kBool)             \
    X(HandleEventD, 58, (kInt, kInt), kBool)       \
    X(HandleEventE, 59, (kInt, kInt), kBool)       \
    X(HandleEventF, 60, (kInt, kInt), kBool)       \
    X(HandleEventG, 61, (kInt, kInt), kBool)       \
    X(HandleEventH, 62, (kInt, kInt), kBool)       \
    X(HandleEventI, 63, (kInt, kInt), kBool)       \
    X(HandleEventJ, 64, (kInt), kBool)             \
    X(SetCurrentPath, 65, (kPointer), kNone)       \
    X(Reserved, 66, (kInt), kNone)                 \
    X(Dispose, 67, (), kNone)

// Nests the whole display list, so slots 0 to 67 match it by construction, and adds 21 more, 68 to
// 88. The numbers are written out, so an operation appended to the display list as slot 68 would
// collide with GetTitle and fail the order check in interface_list.cpp.
#define HOSTKIT_MONITOR_SLOTS(X)               \
    HOSTKIT_DISPLAY_OBJECT_SLOTS(X)            \
    X(GetTitle, 68, (), kText)                 \
    X(GetTable, 69, (), kText)                 \
    X(GetImageObject, 70, (), kPointer)        \
    X(GetLayerCount, 71, (), kInt)             \
    X(GetSceneCount, 72, (), kInt)             \
    X(GetLayerName, 73, (kInt), kText)         \
    X(GetSceneName, 74, (kInt), kText)         \
    X(FindOrAddLayer, 75, (kText), kInt)       \
    X(SceneHasLayer, 76, (kInt, kInt), kBool)  \
    X(GetRegion, 77, (), kPointer)             \
    X(SetTitle, 78, (kText), kNone)            \
    X(SetTable, 79, (kText), kNone)            \
    X(SetLayerName, 80, (kInt, kText), kNone)  \
    X(RemoveLastLayer, 81, (), kNone)          \
    X(AddScene, 82, (kText), kNone)            \
    X(RemoveScene, 83, (kInt), kNone)          \
    X(SetSceneName, 84, (kInt, kText), kNone)  \
    X(ClearSceneLayers, 85, (kInt), kNone)     \
    X(AddSceneLayer, 86, (kInt, kText), kNone) \
    X(PointInBounds, 87, (kInt, kInt), kInt)   \
    X(LoadBounds, 88, (kText), kBool)

// Keeps the name and slot and drops the rest: AddRef becomes AddRef = 1, as an enumerator.
#define HOSTKIT_SLOT_ENUMERATOR(name, slot, arguments, result) name = slot,
// The parenthesised kinds pass through the macros as one argument, and placing them after
// ArgumentsOf turns them into its call. The image's GetWidth becomes Operation{22, "GetWidth",
// ArgumentsOf (), kInt}.
#define HOSTKIT_SLOT_OPERATION(name, slot, arguments, result) Operation{slot, #name, ArgumentsOf arguments, result},

// The table of one interface: Interface<Slot>::kName and kOperations, for an enum class Slot
// whose enumerators name the interface's slots.
template <typename Slot>
struct Interface;

// Expands the same list twice, once into the enumerators and once into the rows, so a named slot
// and its row cannot drift apart. LIST is passed as a bare macro name and applied inside. The
// static constexpr members are implicitly inline in C++17, so several source files can include
// this header and share one table.
#define HOSTKIT_SLOT_INTERFACE(Slot, interfaceName, LIST)                            \
    enum class Slot : int { LIST(HOSTKIT_SLOT_ENUMERATOR) };                         \
    template <>                                                                      \
    struct Interface<Slot> {                                                         \
        static constexpr const char* kName = interfaceName;                          \
        static constexpr Operation kOperations[] = {LIST(HOSTKIT_SLOT_OPERATION)};   \
        static constexpr size_t kCount = sizeof kOperations / sizeof kOperations[0]; \
    };

// The quoted names are what FindInterface compares against, letter for letter. An interface added
// here also has to be entered in interface_list.cpp, which names each slot type itself.
HOSTKIT_SLOT_INTERFACE(IdentitySlot, "IVornIdentity", HOSTKIT_IDENTITY_SLOTS)
HOSTKIT_SLOT_INTERFACE(OwnerSlot, "IObjectOwner", HOSTKIT_OWNER_SLOTS)
HOSTKIT_SLOT_INTERFACE(CanvasSlot, "ICanvas", HOSTKIT_CANVAS_SLOTS)
HOSTKIT_SLOT_INTERFACE(HandlerSlot, "IObjectHandler", HOSTKIT_HANDLER_SLOTS)
HOSTKIT_SLOT_INTERFACE(StoreSlot, "IConfigStore", HOSTKIT_STORE_SLOTS)
HOSTKIT_SLOT_INTERFACE(FileSlot, "IConfigFile", HOSTKIT_FILE_SLOTS)
HOSTKIT_SLOT_INTERFACE(WriterSlot, "IConfigWriter", HOSTKIT_WRITER_SLOTS)
HOSTKIT_SLOT_INTERFACE(PathSlot, "IPathObject", HOSTKIT_PATH_SLOTS)
HOSTKIT_SLOT_INTERFACE(ControllerSlot, "IObjectController", HOSTKIT_CONTROLLER_SLOTS)
HOSTKIT_SLOT_INTERFACE(ImageSlot, "IImageObject", HOSTKIT_IMAGE_SLOTS)
HOSTKIT_SLOT_INTERFACE(DisplaySlot, "IDisplayObject", HOSTKIT_DISPLAY_OBJECT_SLOTS)
HOSTKIT_SLOT_INTERFACE(MonitorSlot, "IMonitorObject", HOSTKIT_MONITOR_SLOTS)

#undef HOSTKIT_SLOT_INTERFACE
#undef HOSTKIT_SLOT_OPERATION
#undef HOSTKIT_SLOT_ENUMERATOR

// The slot number of a named slot.
template <typename Slot>
constexpr int Index(Slot slot) {
    // The enumerations are scoped and do not convert to int by themselves; PathSlot::GetDuration
    // gives 72.
    return static_cast<int>(slot);
}

// The entry of a named slot.
template <typename Slot>
constexpr const Operation& OperationOf(Slot slot) {
    // Searches by slot because rows and slots differ where slots are left out:
    // CanvasSlot::InvalidateRect is slot 13 but row 3. The loop has no end test and relies on
    // every enumerator having a row, so the argument must be a named slot, not an arbitrary number
    // cast to the enumeration.
    size_t i = 0;
    while (Interface<Slot>::kOperations[i].slot != Index(slot)) ++i;
    // A reference into the static table, valid for the whole run of the program.
    return Interface<Slot>::kOperations[i];
}

// The operation's name, as messages print it: "GetWidth".
template <typename Slot>
constexpr const char* NameOf(Slot slot) {
    // Points at a string literal, so the caller neither copies nor frees it.
    return OperationOf(slot).name;
}

// How many slots the interface's table holds: one past its last operation.
template <typename Slot>
constexpr size_t SlotCount() {
    // Reads only the last row, so it is right only while the rows rise by slot, which
    // interface_list.cpp asserts. Unlisted slots count too: ICanvas has four rows but 13 + 1 = 14
    // slots.
    return static_cast<size_t>(Interface<Slot>::kOperations[Interface<Slot>::kCount - 1].slot) + 1;
}

}  // namespace hostkit::slots

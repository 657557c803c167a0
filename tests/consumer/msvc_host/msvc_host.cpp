// A host of the monitor plug-in built for the MSVC C++ ABI (clang, i686-pc-windows-msvc) with no
// C or C++ runtime: its own entry point, the few kernel32 functions it needs, and the kit's public
// headers. Its owner, canvas, handler, configuration store and file, writer, path and point object
// are MSVC-laid-out classes that the mingw-built plug-in calls into; it drives every one of the
// monitor's 89 slots and compares each result with the value it must have.
// Usage: msvc_host MONITOR_DLL IMAGE_FOLDER (the folder holds the table image table.png, 320 x 240).
// Prints one line per failed check and a summary line; exits 0 when every check held, else 1.

#include "vorn/kestrane.h"
#include "vorn/monitor_object.h"
#include "vorn/plugin_exports.h"

// The kernel32 declarations the host needs; the stand-in windows.h has only the kit's types.
typedef struct HINSTANCE__* HMODULE;
typedef void* HANDLE;
typedef unsigned long DWORD;
typedef int BOOL;
typedef int(__stdcall* FARPROC)();
extern "C" {
// On 32-bit Windows a C function with __stdcall is linked under a name that carries the byte count
// of its arguments, so these parameter lists must match kernel32's exactly or the link fails.
__declspec(dllimport) HMODULE __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) FARPROC __stdcall GetProcAddress(HMODULE module, const char* name);
__declspec(dllimport) BOOL __stdcall FreeLibrary(HMODULE module);
__declspec(dllimport) HANDLE __stdcall GetStdHandle(DWORD which);
__declspec(dllimport) BOOL
    __stdcall WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written, void* overlapped);
__declspec(dllimport) char* __stdcall GetCommandLineA();
__declspec(dllimport) HANDLE __stdcall GetProcessHeap();
__declspec(dllimport) BOOL __stdcall HeapFree(HANDLE heap, DWORD flags, void* block);
// The noreturn mark lets _purecall, which is declared to return int, end in this call without a
// return statement.
__declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(unsigned int code);
}

// The compiler may emit calls to these for copies and zeroing; no runtime provides them here.
// The volatile stores keep the compiler from turning the loops back into calls to themselves.
extern "C" void* memset(void* target, int value, size_t size) {
    volatile unsigned char* at = static_cast<unsigned char*>(target);
    for (size_t i = 0; i < size; ++i) at[i] = static_cast<unsigned char>(value);
    // The C contract for memset and memcpy is to return the target, and a call the compiler emits
    // may rely on that result.
    return target;
}
extern "C" void* memcpy(void* target, const void* source, size_t size) {
    volatile unsigned char* to = static_cast<unsigned char*>(target);
    const unsigned char* from = static_cast<const unsigned char*>(source);
    for (size_t i = 0; i < size; ++i) to[i] = from[i];
    return target;
}
// Called through a slot that is still pure while an interface is being constructed; never here.
extern "C" int __cdecl _purecall() { ExitProcess(3); }

namespace {

// GetStdHandle takes an unsigned number, so the Windows value -11 for standard output has to be
// cast to DWORD.
const DWORD kStdOutput = static_cast<DWORD>(-11);
// Slots are numbered 0 to 88. This count sizes g_driven and bounds the closing loop in Run, so it
// has to grow with the interface; a Drive call with a higher number would write past the array.
const int32_t kMonitorSlots = 89;
// The size table.png must have. It is compared with what the monitor, the image object and the
// owner's SetExtent report, and it also enters the rectangle expected from SetPosition, so a new
// picture means new numbers here.
const int32_t kImageWidth = 320;
const int32_t kImageHeight = 240;

// ---- Output and checks ----

size_t Length(const char* text) {
    // The text must not be null, which is why CheckText substitutes a word for a null result
    // before printing it.
    size_t length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

// Each call goes straight to WriteFile with no buffer in between, so nothing has to be flushed
// before ExitProcess ends the program. A failed or short write is ignored.
void Print(const char* text) {
    // WriteFile requires somewhere to store the count when its last argument is null, even though
    // the count is not used here.
    DWORD written = 0;
    WriteFile(GetStdHandle(kStdOutput), text, static_cast<DWORD>(Length(text)), &written, nullptr);
}

void PrintInt(int32_t value) {
    // Room for the longest value: ten digits, a sign and the NUL take 12 of the 16 bytes. The
    // digits are filled in from the end, so -19 puts 9 at index 14, 1 at 13 and the sign at 12,
    // and printing starts there.
    char digits[16];
    int at = 15;
    digits[at] = '\0';
    // The negation is done in unsigned arithmetic because the smallest int32_t has no positive
    // counterpart; it becomes 2147483648 here without overflow.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // The body runs once before the test, so that 0 prints as one digit and not as an empty text.
    do {
        digits[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[--at] = '-';
    Print(digits + at);
}

bool SameText(const char* a, const char* b) {
    // A null text equals only another null, so a null result does not pass for an empty one.
    if (a == nullptr || b == nullptr) return a == b;
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    // The loop stops at the first difference or at the end of the first text. The texts are equal
    // only if both stand on their NUL here; a text that is a mere prefix of the other fails.
    return *a == *b;
}

// Case is ignored in ASCII letters, as the monitor's configuration words are compared.
bool SameWord(const char* a, const char* b) {
    // Unlike SameText, this needs two non-null texts. The end of the shorter text differs from the
    // other's letter, so the loop returns false before it could read past either NUL.
    for (;; ++a, ++b) {
        char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        char y = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
        if (x == '\0') return true;
    }
}

// The size counts the NUL: with size 8 at most 7 characters are copied and a longer text is cut. A
// size of 0 or less leaves the target untouched, and the text must not be null.
void CopyText(char* target, int32_t size, const char* text) {
    if (size <= 0) return;
    int32_t i = 0;
    for (; i < size - 1 && text[i] != '\0'; ++i) target[i] = text[i];
    target[i] = '\0';
}

// Comparisons made, whether they held or not. Failures are counted apart, because an undriven slot
// adds a failure without having been a check.
int32_t g_checks = 0;
int32_t g_failures = 0;
// One mark per monitor slot, set by hand beside the call that uses the slot and read at the end of
// Run. The mark does not come from the call itself, so the number given to Drive must be the
// called method's position in the interface.
bool g_driven[kMonitorSlots] = {};

// Records that monitor slot `slot` was called.
void Drive(int32_t slot) { g_driven[slot] = true; }

// Leaves the output line open: the caller has to add the details and the line break.
void Fail(const char* what) {
    ++g_failures;
    Print("msvc_host: FAIL ");
    Print(what);
}

// The comparison is exact, for truth values too. An answer of 5 does not pass where 1 is expected,
// which the flag and event checks depend on.
void CheckInt(const char* what, int32_t got, int32_t expected) {
    ++g_checks;
    if (got == expected) return;
    Fail(what);
    Print(": got ");
    PrintInt(got);
    Print(", expected ");
    PrintInt(expected);
    Print("\n");
}

// The result may be null, which then counts as a failure, but the expected text must not be, since
// it is printed as it is.
void CheckText(const char* what, const char* got, const char* expected) {
    ++g_checks;
    if (SameText(got, expected)) return;
    Fail(what);
    Print(": got \"");
    Print(got != nullptr ? got : "(null)");
    Print("\", expected \"");
    Print(expected);
    Print("\"\n");
}

// Compares identity only. The message names no address, and it speaks of the host's object because
// a non-null expected pointer is one that the host handed to the monitor.
void CheckPointer(const char* what, const void* got, const void* expected) {
    ++g_checks;
    if (got == expected) return;
    Fail(what);
    Print(got == nullptr ? ": got null" : ": got another pointer");
    Print(expected == nullptr ? ", expected null\n" : ", expected the host's object\n");
}

void CheckNotNull(const char* what, const void* got) {
    ++g_checks;
    if (got != nullptr) return;
    Fail(what);
    Print(": got null\n");
}

// ---- The host's objects ----

// Entries of the lists that the store hands out, as the monitor keeps them.
const char kPathEntry[] = "Entrance";
// Serves both as the link entry that Owner::FindObject recognises and as the name of the point
// object.
const char kPointEntry[] = "Corner";

class ConfigFile : public IConfigFile {
public:
    // One file whose "scenes" section holds one key, "Day", listing two layers.
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        // An unknown section or key returns 0 before the count and item size are written, so the
        // caller's variables keep their values.
        if (!SameWord(section, VORN_SECTION_SCENES) || !SameWord(key, "Day")) return 0;
        // Lists are read in two calls. With null items the caller learns the count and the bytes
        // per item, here 2 and 8; with blocks of that size it calls again to have them filled. The
        // longest entry, Labels, needs 7 bytes with its NUL.
        if (items == nullptr) {
            *count = 2;
            *itemSize = 8;
            return 1;
        }
        // On the filling call the item size is an input: it limits each copy, so the caller has to
        // pass back a size that its blocks really have.
        CopyText(items[0], *itemSize, "Track");
        CopyText(items[1], *itemSize, "Labels");
        *count = 2;
        return 1;
    }
    VBOOL VORN_CALL EnumKey(const char* section, int32_t index, char* buffer, int32_t size, void* reserved,
                            int32_t reservedValue) override {
        // A wrong value is only counted, and the call is still answered normally. DriveMonitor
        // checks the count after Load, so the failure is reported once and not in the middle of
        // loading.
        if (reserved != nullptr || reservedValue != 0) ++badArguments;
        // Index 1 gets the answer 0, which tells a caller counting upwards that Day was the only
        // key.
        if (!SameWord(section, VORN_SECTION_SCENES) || index != 0) return 0;
        CopyText(buffer, size, "Day");
        return 1;
    }
    int32_t badArguments = 0;
};

// The configuration: a title with the company placeholder, the table image, three layers in two
// keys, one file with one scene, the monitor's two link lists and a bounds rectangle.
class Store : public IConfigStore {
public:
    // The file is a member of the store, so the pointer stays valid as long as the store lives and
    // the caller must not free it. Any index but 0 gives null.
    IConfigFile* VORN_CALL GetFile(int32_t index) override { return index == 0 ? &file : nullptr; }
    VBOOL VORN_CALL GetString(const char* section, const char* key, char* buffer, int32_t size) override {
        const char* value = Find(section, key);
        // When nothing is stored under the key, the buffer is left as it was and only the answer 0
        // tells the caller.
        if (value == nullptr) return 0;
        CopyText(buffer, size, value);
        return 1;
    }
    int32_t VORN_CALL GetInt(const char* section, const char* key, int32_t defaultValue) override {
        // This counts keys, not names: layer1 holds two names and layer2 one, so a stored count of
        // 2 becomes three layers once the monitor has split them.
        return SameWord(section, VORN_SECTION_MONITOR) && SameWord(key, VORN_KEY_LAYERS) ? 2 : defaultValue;
    }
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        // The link lists are matched with case, unlike the other lookups of this store, so the
        // monitor has to ask with exactly its full name and the exact key.
        if (!SameText(section, VORN_MONITOR_FULL_NAME)) return 0;
        const char* entry = SameText(key, VORN_KEY_LINK_TO_PATH)    ? kPathEntry
                            : SameText(key, VORN_KEY_LINK_TO_POINT) ? kPointEntry
                                                                    : nullptr;
        if (entry == nullptr) return 0;
        // The same two-call exchange as in ConfigFile::ReadList. The longer entry, Entrance, takes
        // 9 of the 16 bytes with its NUL.
        if (items == nullptr) {
            *count = 1;
            *itemSize = 16;
            return 1;
        }
        CopyText(items[0], *itemSize, entry);
        *count = 1;
        return 1;
    }
    // Both Lookup operations answer just as the matching Get operations do, so the results do not
    // depend on which of the two the monitor uses for a value.
    int32_t VORN_CALL LookupInt(const char* section, const char* key, int32_t defaultValue) override {
        return GetInt(section, key, defaultValue);
    }
    VBOOL VORN_CALL LookupString(const char* section, const char* key, char* buffer, int32_t size) override {
        return GetString(section, key, buffer, size);
    }
    int32_t VORN_CALL GetFileCount() override { return 1; }
    VBOOL VORN_CALL GetRect(const char* section, const char* key, RECT* rect) override {
        // Any other key returns 0 and leaves the rectangle untouched; the LoadBounds check with an
        // unknown key rests on this.
        if (!SameWord(section, VORN_SECTION_MONITOR) || !SameWord(key, "bounds")) return 0;
        *rect = RECT{10, 20, 110, 220};
        return 1;
    }

    ConfigFile file;

private:
    // Gives the stored text for a section and key, both compared without case, or null when there
    // is none. The results are literals, so they stay valid for the whole run.
    static const char* Find(const char* section, const char* key) {
        if (SameWord(section, VORN_SECTION_CONSTANTS) && SameWord(key, VORN_KEY_COMPANY_NAME)) return "Vorn";
        if (!SameWord(section, VORN_SECTION_MONITOR)) return nullptr;
        // The placeholder is stored unexpanded. After Load the monitor must show Vorn Room, built
        // with the company name above, while its change report still quotes this raw text as the
        // old title.
        if (SameWord(key, VORN_KEY_TITLE)) return "%casname% Room";
        if (SameWord(key, VORN_KEY_TABLE)) return "table.png";
        // Two names under one key, so that Load has to split at the comma: Track becomes layer 0
        // and Signals layer 1, which makes Labels from the next key layer 2.
        if (SameWord(key, "layer1")) return "Track,Signals";
        if (SameWord(key, "layer2")) return "Labels";
        return nullptr;
    }
};

// A path of duration 1000: at progress p it is at (p / 10, p / 20) with value p; its end (-1)
// is (100, 50) with value 999.
class Path : public IPathObject {
public:
    int32_t VORN_CALL GetDuration() override { return 1000; }
    void VORN_CALL GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t reserved1,
                                 int32_t reserved2) override {
        if (reserved1 != 0 || reserved2 != 0) ++badArguments;
        // The end has the value 999, while progress 1000 would give the same place (100, 50) with
        // the value 1000. The value therefore shows whether the monitor asked for the end with -1
        // or with the full duration.
        if (progress == -1) {
            *position = POINT{100, 50};
            *value = 999;
            return;
        }
        *position = POINT{progress / 10, progress / 20};
        *value = progress;
    }
    // Counts calls whose two reserved arguments were not both 0; DriveMonitor expects it to be 0
    // after the motion checks.
    int32_t badArguments = 0;
};

// A host point object at (7, 9): the monitor asks it for its place only.
class Point : public IDisplayObject {
public:
    int32_t VORN_CALL QueryInterface(const void*, void**) override { return VORN_E_NOTIMPL; }
    int32_t VORN_CALL AddRef() override { return 0; }
    int32_t VORN_CALL Release() override { return 0; }
    void VORN_CALL SetOwner(IObjectOwner*) override {}
    void VORN_CALL SetCanvas(ICanvas*) override {}
    void VORN_CALL SetHandler(IObjectHandler*) override {}
    VBOOL VORN_CALL Load(int32_t) override { return 1; }
    VBOOL VORN_CALL LoadPathLinks() override { return 1; }
    VBOOL VORN_CALL LoadPointLinks() override { return 1; }
    void VORN_CALL SetName(const char*) override {}
    void VORN_CALL SetType(const char*, int32_t) override {}
    void VORN_CALL SetSize(int32_t, int32_t) override {}
    void VORN_CALL SetAuxPair(int32_t, int32_t) override {}
    void VORN_CALL SetFourthFlag(VBOOL) override {}
    void VORN_CALL SetFirstFlag(VBOOL) override {}
    VBOOL VORN_CALL ReloadGraphics() override { return 1; }
    VBOOL VORN_CALL Save(IConfigWriter*) override { return 1; }
    void VORN_CALL Invalidate() override {}
    void VORN_CALL SetTagText(const char*) override {}
    void VORN_CALL SetTag(int32_t) override {}
    void VORN_CALL SetSecondFlag(VBOOL) override {}
    void VORN_CALL SetThirdFlag(VBOOL) override {}
    void VORN_CALL SelectPath(int32_t) override {}
    void VORN_CALL SelectPoint(int32_t) override {}
    void VORN_CALL SetPosition(int32_t, int32_t) override {}
    VBOOL VORN_CALL StartMotion(VBOOL) override { return 0; }
    const char* VORN_CALL GetFullName() override { return "point.Corner"; }
    const char* VORN_CALL GetName() override { return kPointEntry; }
    const char* VORN_CALL GetTypeName() override { return "point"; }
    int32_t VORN_CALL GetTypeId() override { return VORN_TYPE_POINT; }
    // The two coordinates differ from each other and from the path's end at (100, 50), so a
    // swapped pair or a move that did not happen shows in the checks.
    int32_t VORN_CALL GetX() override { return 7; }
    int32_t VORN_CALL GetY() override { return 9; }
    const char* VORN_CALL GetTagText() override { return ""; }
    int32_t VORN_CALL GetWidth() override { return 1; }
    int32_t VORN_CALL GetHeight() override { return 1; }
    int32_t VORN_CALL GetAuxFirst() override { return 0; }
    int32_t VORN_CALL GetAuxSecond() override { return 0; }
    int32_t VORN_CALL GetTag() override { return 0; }
    VBOOL VORN_CALL GetSecondFlag() override { return 0; }
    VBOOL VORN_CALL GetFirstFlag() override { return 0; }
    VBOOL VORN_CALL GetThirdFlag() override { return 0; }
    int32_t VORN_CALL IntersectsRegion(HRGN) override { return 0; }
    VBOOL VORN_CALL ContainsPoint(int32_t, int32_t) override { return 0; }
    IPathObject* VORN_CALL GetCurrentPath() override { return nullptr; }
    VBOOL VORN_CALL IsMoving() override { return 0; }
    char* VORN_CALL GetChangeReport() override { return nullptr; }
    int32_t VORN_CALL HasPath() override { return 0; }
    int32_t VORN_CALL GetPathValue() override { return 0; }
    int32_t VORN_CALL GetPathIndex() override { return -1; }
    int32_t VORN_CALL GetPointIndex() override { return -1; }
    int32_t VORN_CALL GetPathCount() override { return 0; }
    int32_t VORN_CALL GetPointCount() override { return 0; }
    IPathObject* VORN_CALL GetPath(int32_t) override { return nullptr; }
    IDisplayObject* VORN_CALL GetPoint(int32_t) override { return nullptr; }
    VBOOL VORN_CALL HandleEventA(int32_t, int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL Tick(int32_t) override { return 0; }
    VBOOL VORN_CALL HandleEventB(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL HandleEventC(int32_t) override { return 0; }
    VBOOL VORN_CALL HandleEventD(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL HandleEventE(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL HandleEventF(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL HandleEventG(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL HandleEventH(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL HandleEventI(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL HandleEventJ(int32_t) override { return 0; }
    void VORN_CALL SetCurrentPath(IPathObject*) override {}
    void VORN_CALL Reserved(int32_t) override {}
    void VORN_CALL Dispose() override {}
};

// Holds the store, the path and the point by value and hands out pointers to them. The monitor
// only borrows these, so the owner must live until KillInterface has been called.
class Owner : public IObjectOwner {
public:
    void VORN_CALL SetExtent(int32_t width, int32_t height) override {
        extentWidth = width;
        extentHeight = height;
        // Counting the calls lets DriveMonitor tell a repeated report of the same size from no
        // report at all.
        ++extents;
    }
    IConfigStore* VORN_CALL GetConfigStore() override { return &store; }
    IPathObject* VORN_CALL FindPath(const void* linkEntry) override {
        // The entry is compared by its characters and not by its address, because ReadList copied
        // it into a block of the caller's.
        return SameText(static_cast<const char*>(linkEntry), kPathEntry) ? &path : nullptr;
    }
    IDisplayObject* VORN_CALL FindObject(int32_t typeId, const void* linkEntry) override {
        // The type is tested before the entry, so a request for another kind of object gets null
        // even when the name fits.
        if (typeId != VORN_TYPE_POINT) return nullptr;
        return SameText(static_cast<const char*>(linkEntry), kPointEntry) ? &point : nullptr;
    }

    Store store;
    Path path;
    Point point;
    int32_t extentWidth = 0;
    int32_t extentHeight = 0;
    int32_t extents = 0;
};

class Canvas : public ICanvas {
public:
    void VORN_CALL InvalidateRect(const RECT* rect) override {
        // The rectangle is copied, so nothing depends on the caller's pointer after the call. Only
        // the latest one is kept; when one operation asks for two redraws, the checks see the
        // second.
        last = *rect;
        ++redraws;
    }
    RECT last = {0, 0, 0, 0};
    int32_t redraws = 0;
};

// Each event answers its own byte and records its name and arguments, so that a call that
// reaches the wrong slot shows in the answer and in the record.
class Handler : public IObjectHandler {
public:
    // The order of these overrides has no effect on the slots, which follow the declaration of
    // IObjectHandler. The letter passed to Record is what ties each slot to its event.
    VBOOL VORN_CALL OnEventD(int32_t a, int32_t b) override { return Record('D', a, b, 0); }
    VBOOL VORN_CALL OnEventE(int32_t a, int32_t b) override { return Record('E', a, b, 0); }
    VBOOL VORN_CALL OnEventF(int32_t a, int32_t b) override { return Record('F', a, b, 0); }
    VBOOL VORN_CALL OnEventA(int32_t a, int32_t b, int32_t c) override { return Record('A', a, b, c); }
    VBOOL VORN_CALL OnTick(int32_t elapsed) override { return Record('T', elapsed, 0, 0); }
    VBOOL VORN_CALL OnEventB(int32_t a, int32_t b) override { return Record('B', a, b, 0); }
    VBOOL VORN_CALL OnEventC(int32_t a) override { return Record('C', a, 0, 0); }
    // Finished paths and disposals have counters of their own and do not add to the event calls.
    void VORN_CALL OnPathFinished() override { ++pathsFinished; }
    // Only counts and destroys nothing, so the monitor is still there for the checks after Dispose
    // and for KillInterface in Run.
    void VORN_CALL DisposeObject() override { ++disposals; }
    VBOOL VORN_CALL OnEventG(int32_t a, int32_t b) override { return Record('G', a, b, 0); }
    VBOOL VORN_CALL OnEventH(int32_t a, int32_t b) override { return Record('H', a, b, 0); }
    VBOOL VORN_CALL OnEventI(int32_t a, int32_t b) override { return Record('I', a, b, 0); }
    VBOOL VORN_CALL OnEventJ(int32_t a) override { return Record('J', a, 0, 0); }

    char event = 0;
    int32_t args[3] = {0, 0, 0};
    int32_t calls = 0;
    int32_t pathsFinished = 0;
    int32_t disposals = 0;

private:
    // Keeps the latest event only, with 0 for arguments the event does not have, so a check must
    // follow its call before the next event arrives.
    VBOOL Record(char name, int32_t a, int32_t b, int32_t c) {
        event = name;
        args[0] = a;
        args[1] = b;
        args[2] = c;
        ++calls;
        // The answer is the letter's code, 65 for A. A monitor that reduced the handler's answer
        // to 0 or 1 instead of passing it on would fail CheckEvent.
        return static_cast<VBOOL>(name);
    }
};

// Records what Save writes: the title, the layer count, the last layer and scene written.
class Writer : public IConfigWriter {
public:
    VBOOL VORN_CALL WriteString(const char* section, const char* key, const char* value) override {
        // Counts strings of every section and key, including those whose values are not recorded
        // below.
        ++strings;
        if (SameWord(section, VORN_SECTION_MONITOR) && SameWord(key, VORN_KEY_TITLE)) CopyText(title, 64, value);
        if (SameWord(section, VORN_SECTION_MONITOR) && SameWord(key, "layer3")) CopyText(layer3, 64, value);
        // Each scene overwrites the one before. That is enough for the Save check, where a single
        // scene is left.
        if (SameWord(section, VORN_SECTION_SCENES)) {
            CopyText(sceneKey, 64, key);
            CopyText(sceneValue, 64, value);
        }
        return 1;
    }
    VBOOL VORN_CALL WriteInt(const char* section, const char* key, int32_t value) override {
        if (SameWord(section, VORN_SECTION_MONITOR) && SameWord(key, VORN_KEY_LAYERS)) layers = value;
        return 1;
    }
    VBOOL VORN_CALL ClearSection(const char* section) override {
        if (SameWord(section, VORN_SECTION_SCENES)) ++clears;
        return 1;
    }
    VBOOL VORN_CALL Flush() override {
        ++flushes;
        return 1;
    }

    char title[64] = {};
    char layer3[64] = {};
    char sceneKey[64] = {};
    char sceneValue[64] = {};
    int32_t strings = 0;
    // Starts at -1 so that a Save that writes no layer count can be told from one that writes 0.
    int32_t layers = -1;
    int32_t clears = 0;
    int32_t flushes = 0;
};

// ---- Driving the monitor ----

void CheckRect(const char* what, const RECT& got, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The four sides make a single check, so a failure prints got 0, expected 1 and not the
    // coordinates.
    CheckInt(what, got.left == left && got.top == top && got.right == right && got.bottom == bottom, 1);
}

// Checks the event that the handler received last and the answer that came back.
void CheckEvent(const char* what, VBOOL answer, const Handler& handler, char event, int32_t a, int32_t b, int32_t c) {
    // The event was forwarded while the caller evaluated the answer argument, and the handler
    // comes by reference, so its record is already up to date here. All three checks carry the
    // same label.
    CheckInt(what, answer, event);
    CheckInt(what, handler.event, event);
    CheckInt(what, handler.args[0] == a && handler.args[1] == b && handler.args[2] == c, 1);
}

// Runs as one sequence on a single monitor: later steps start from the position, layers, scenes
// and links that earlier ones left. Moving or removing a step changes the values expected further
// down.
void DriveMonitor(IMonitorObject* monitor, Owner& owner, Canvas& canvas, Handler& handler) {
    // The identity slots, and the names a new monitor has.
    void* untouched = &owner;
    // The comma operator runs the check, and with it the call, before Drive marks the slot, which
    // keeps the slot number on the same line as the call it belongs to.
    CheckInt("QueryInterface()", monitor->QueryInterface(nullptr, &untouched), VORN_E_NOTIMPL), Drive(0);
    // The refused query must also leave the caller's pointer alone, so the pointer starts with a
    // known address and has to keep it.
    CheckPointer("QueryInterface() object", untouched, &owner);
    // AddRef and Release must both answer 0: the monitor does not report a reference count, and
    // its life ends through KillInterface instead.
    CheckInt("AddRef()", monitor->AddRef(), 0), Drive(1);
    CheckInt("Release()", monitor->Release(), 0), Drive(2);
    CheckText("GetFullName() of a new monitor", monitor->GetFullName(), VORN_MONITOR_FULL_NAME), Drive(26);
    CheckText("GetName() of a new monitor", monitor->GetName(), VORN_MONITOR_NAME), Drive(27);
    CheckText("GetTypeName() of a new monitor", monitor->GetTypeName(), VORN_MONITOR_NAME), Drive(28);
    CheckInt("GetTypeId() of a new monitor", monitor->GetTypeId(), VORN_TYPE_MONITOR), Drive(29);
    // -1 stands for no selection. Once the links are loaded, the same call has to give 0.
    CheckInt("GetPathIndex() before the links", monitor->GetPathIndex(), -1), Drive(48);
    CheckInt("GetPointIndex() before the links", monitor->GetPointIndex(), -1), Drive(49);

    // The owner has to be set before Load, because the store is reached through it, as are the
    // path and the point that the links name.
    monitor->SetOwner(&owner), Drive(3);
    monitor->SetCanvas(&canvas), Drive(4);
    monitor->SetHandler(&handler), Drive(5);

    // Load: texts, scenes from the file, layers, then the table image through the controller.
    CheckInt("Load()", monitor->Load(0), 1), Drive(6);
    CheckText("GetTitle() after Load", monitor->GetTitle(), "Vorn Room"), Drive(68);
    CheckText("GetTable() after Load", monitor->GetTable(), "table.png"), Drive(69);
    CheckInt("GetLayerCount() after Load", monitor->GetLayerCount(), 3), Drive(71);
    CheckText("GetLayerName(0)", monitor->GetLayerName(0), "Track"), Drive(73);
    CheckText("GetLayerName(1)", monitor->GetLayerName(1), "Signals");
    CheckText("GetLayerName(2)", monitor->GetLayerName(2), "Labels");
    // An index out of range must give an empty text. Null would fail, since CheckText tells the
    // two apart.
    CheckText("GetLayerName(300)", monitor->GetLayerName(300), "");
    CheckInt("GetSceneCount() after Load", monitor->GetSceneCount(), 1), Drive(72);
    CheckText("GetSceneName(0)", monitor->GetSceneName(0), "Day"), Drive(74);
    CheckText("GetSceneName(5)", monitor->GetSceneName(5), "");
    // Day lists Track and Labels, which are layers 0 and 2 of the monitor, so layer 1, Signals,
    // must not belong to the scene.
    CheckInt("SceneHasLayer(0, 0)", monitor->SceneHasLayer(0, 0), 1), Drive(76);
    CheckInt("SceneHasLayer(0, 1)", monitor->SceneHasLayer(0, 1), 0);
    CheckInt("SceneHasLayer(0, 2)", monitor->SceneHasLayer(0, 2), 1);
    CheckInt("GetWidth() after Load", monitor->GetWidth(), kImageWidth), Drive(33);
    CheckInt("GetHeight() after Load", monitor->GetHeight(), kImageHeight), Drive(34);
    CheckInt("SetExtent() width after Load", owner.extentWidth, kImageWidth);
    CheckInt("SetExtent() height after Load", owner.extentHeight, kImageHeight);
    CheckInt("EnumKey() reserved arguments", owner.store.file.badArguments, 0);
    IImageObject* image = monitor->GetImageObject();
    Drive(70);
    CheckNotNull("GetImageObject()", image);
    // A null image has already been counted as a failure; the guard lets the remaining checks run
    // instead of crashing here.
    if (image != nullptr) {
        CheckInt("IImageObject::GetWidth()", image->GetWidth(), kImageWidth);
        CheckInt("IImageObject::GetHeight()", image->GetHeight(), kImageHeight);
    }
    HRGN region = monitor->GetRegion();
    Drive(77);
    CheckNotNull("GetRegion()", region);

    // The report compares with the store: its title keeps the placeholder, and it counts 2 layers.
    char* report = monitor->GetChangeReport();
    Drive(45);
    // Layers are compared by position, the stored text of each key against one loaded name. That
    // gives Track,Signals against Track and then Labels against Signals. For the third layer,
    // which has no key in the store, the expected old side is the text 2.
    CheckText("GetChangeReport() after Load", report,
              "Title : %casname% Room -> Vorn Room\r\n"
              "Number of Layers : 2 -> 3\r\n"
              "Layer Name : Track,Signals -> Track\r\n"
              "Layer Name : Labels -> Signals\r\n"
              "Layer Name : 2 -> Labels\r\n");
    // The report is a block from the process heap that passes to the caller, so it is freed with
    // HeapFree on that same heap.
    if (report != nullptr) HeapFree(GetProcessHeap(), 0, report);

    // The links: the path's end, then the point's place.
    CheckInt("LoadPathLinks()", monitor->LoadPathLinks(), 1), Drive(7);
    CheckInt("GetPathCount()", monitor->GetPathCount(), 1), Drive(50);
    CheckInt("GetPathIndex()", monitor->GetPathIndex(), 0);
    CheckInt("HasPath()", monitor->HasPath(), 1), Drive(46);
    CheckPointer("GetCurrentPath()", monitor->GetCurrentPath(), &owner.path), Drive(43);
    // 999 is the value Path gives only for progress -1, so this shows that loading the links asked
    // for the path's end.
    CheckInt("GetPathValue() at the path's end", monitor->GetPathValue(), 999), Drive(47);
    CheckInt("GetX() at the path's end", monitor->GetX(), 100), Drive(30);
    CheckInt("GetY() at the path's end", monitor->GetY(), 50), Drive(31);
    CheckInt("LoadPointLinks()", monitor->LoadPointLinks(), 1), Drive(8);
    CheckInt("GetPointCount()", monitor->GetPointCount(), 1), Drive(51);
    // Loading the point links selects the first point and moves the monitor from (100, 50) to the
    // point's place, as the next two checks show.
    CheckInt("GetPointIndex()", monitor->GetPointIndex(), 0);
    CheckInt("GetX() at the point", monitor->GetX(), 7);
    CheckInt("GetY() at the point", monitor->GetY(), 9);
    CheckPointer("GetPath(0)", monitor->GetPath(0), &owner.path), Drive(52);
    // The list has one entry, so index 1 is just past its end; it must give null, as a negative
    // index does below.
    CheckPointer("GetPath(1)", monitor->GetPath(1), nullptr);
    CheckPointer("GetPoint(0)", monitor->GetPoint(0), &owner.point), Drive(53);
    CheckPointer("GetPoint(-1)", monitor->GetPoint(-1), nullptr);
    monitor->SelectPath(0), Drive(22);
    CheckInt("GetX() after SelectPath(0)", monitor->GetX(), 100);
    CheckInt("GetY() after SelectPath(0)", monitor->GetY(), 50);
    monitor->SelectPoint(0), Drive(23);
    CheckInt("GetX() after SelectPoint(0)", monitor->GetX(), 7);
    CheckInt("GetY() after SelectPoint(0)", monitor->GetY(), 9);

    // Names and type.
    monitor->SetName("gauge"), Drive(9);
    CheckText("GetName() after SetName", monitor->GetName(), "gauge");
    // The full name is the type name, a dot and the name. It has to follow a change of either
    // part, which is why it is checked after SetName and again after SetType.
    CheckText("GetFullName() after SetName", monitor->GetFullName(), "monitor.gauge");
    monitor->SetType("meter", 7), Drive(10);
    CheckText("GetTypeName() after SetType", monitor->GetTypeName(), "meter");
    CheckInt("GetTypeId() after SetType", monitor->GetTypeId(), 7);
    CheckText("GetFullName() after SetType", monitor->GetFullName(), "meter.gauge");
    // Puts back the type and name the monitor started with, so that the steps below do not run
    // under the names used for this check.
    monitor->SetType(VORN_MONITOR_NAME, VORN_TYPE_MONITOR);
    monitor->SetName(VORN_MONITOR_NAME);

    // Place, size and the redraws they ask for.
    int32_t redraws = canvas.redraws;
    monitor->SetPosition(11, 12), Drive(24);
    // Of the two redraws the canvas has kept the second, which must cover the new place: from (11,
    // 12) to (11 + 320, 12 + 240), that is (331, 252).
    CheckInt("SetPosition() redraws", canvas.redraws - redraws, 2);
    CheckRect("SetPosition() new rectangle", canvas.last, 11, 12, 11 + kImageWidth, 12 + kImageHeight);
    CheckInt("GetX() after SetPosition", monitor->GetX(), 11);
    CheckInt("GetY() after SetPosition", monitor->GetY(), 12);
    redraws = canvas.redraws;
    monitor->SetSize(30, 40), Drive(11);
    CheckInt("SetSize() redraws", canvas.redraws - redraws, 1);
    // The position is still (11, 12), so the size 30 by 40 ends at (41, 52).
    CheckRect("SetSize() rectangle", canvas.last, 11, 12, 41, 52);
    CheckInt("GetWidth() after SetSize", monitor->GetWidth(), 30);
    CheckInt("GetHeight() after SetSize", monitor->GetHeight(), 40);
    redraws = canvas.redraws;
    monitor->Invalidate(), Drive(17);
    CheckInt("Invalidate() redraws", canvas.redraws - redraws, 1);
    CheckRect("Invalidate() rectangle", canvas.last, 11, 12, 41, 52);
    // Inside means strictly between left and right: with x from 11 to 41, 12 and 40 are in while
    // 11 and 41 are out. PointInBounds below differs, as it takes in its left and top edges.
    CheckInt("ContainsPoint(12, 13)", monitor->ContainsPoint(12, 13), 1), Drive(42);
    CheckInt("ContainsPoint(11, 13)", monitor->ContainsPoint(11, 13), 0);
    CheckInt("ContainsPoint(40, 51)", monitor->ContainsPoint(40, 51), 1);
    CheckInt("ContainsPoint(41, 51)", monitor->ContainsPoint(41, 51), 0);

    // The auxiliary pair, the tag and the flags, each with its redraws.
    redraws = canvas.redraws;
    monitor->SetAuxPair(3, 4), Drive(12);
    CheckInt("GetAuxFirst()", monitor->GetAuxFirst(), 3), Drive(35);
    CheckInt("GetAuxSecond()", monitor->GetAuxSecond(), 4), Drive(36);
    monitor->SetTagText("tag text"), Drive(18);
    CheckText("GetTagText()", monitor->GetTagText(), "tag text"), Drive(32);
    monitor->SetTag(77), Drive(19);
    CheckInt("GetTag()", monitor->GetTag(), 77), Drive(37);
    // One check for all three setters: the count was taken before the first of them, and none may
    // ask for a redraw.
    CheckInt("SetAuxPair, SetTagText, SetTag redraws", canvas.redraws - redraws, 0);
    monitor->SetFourthFlag(2), Drive(13);
    // From here the count is not taken anew, so the expected number rises by one with each flag
    // that changes. For the fourth flag the redraw is the only effect checked.
    CheckInt("SetFourthFlag() redraws", canvas.redraws - redraws, 1);
    monitor->SetFirstFlag(5), Drive(14);
    // The flags are set to 5, 6 and 8 and not to 1, because the getters must return the very
    // number that was set.
    CheckInt("GetFirstFlag()", monitor->GetFirstFlag(), 5), Drive(39);
    CheckInt("SetFirstFlag() redraws", canvas.redraws - redraws, 2);
    monitor->SetSecondFlag(6), Drive(20);
    CheckInt("GetSecondFlag()", monitor->GetSecondFlag(), 6), Drive(38);
    CheckInt("SetSecondFlag() redraws", canvas.redraws - redraws, 3);
    // Setting the value the flag already has must not ask for another redraw, so the total stays
    // at 3.
    monitor->SetSecondFlag(6);
    CheckInt("SetSecondFlag() unchanged redraws", canvas.redraws - redraws, 3);
    monitor->SetThirdFlag(8), Drive(21);
    CheckInt("GetThirdFlag()", monitor->GetThirdFlag(), 8), Drive(40);
    CheckInt("SetThirdFlag() redraws", canvas.redraws - redraws, 4);

    // The table image again: its size for the monitor and the owner.
    const int32_t extents = owner.extents;
    CheckInt("ReloadGraphics()", monitor->ReloadGraphics(), 1), Drive(15);
    // SetSize had left 30 by 40, so the image's size here shows that the reload really set it
    // again.
    CheckInt("GetWidth() after ReloadGraphics", monitor->GetWidth(), kImageWidth);
    CheckInt("GetHeight() after ReloadGraphics", monitor->GetHeight(), kImageHeight);
    CheckInt("SetExtent() calls of ReloadGraphics", owner.extents - extents, 1);
    region = monitor->GetRegion();
    CheckNotNull("GetRegion() after ReloadGraphics", region);
    // The image's region is tested against the monitor at two places: at (0, 0) they must overlap,
    // and at (5000, 5000), far outside a 320 by 240 image, they must not.
    monitor->SetPosition(0, 0);
    CheckInt("IntersectsRegion() over the image", monitor->IntersectsRegion(region), 1), Drive(41);
    monitor->SetPosition(5000, 5000);
    CheckInt("IntersectsRegion() far away", monitor->IntersectsRegion(region), 0);

    // Motion along the path: the start, then a first step past its end.
    CheckInt("StartMotion(0)", monitor->StartMotion(0), 1), Drive(25);
    CheckInt("IsMoving() after StartMotion(0)", monitor->IsMoving(), 1), Drive(44);
    // The monitor stood at (5000, 5000) a moment ago, so 0 shows that starting the motion moved it
    // to the path's first point.
    CheckInt("GetX() at the path's start", monitor->GetX(), 0);
    CheckInt("GetPathValue() at the path's start", monitor->GetPathValue(), 0);
    // Tick has a handler event of its own, but during a motion the monitor must use the tick
    // itself, so this count may not change.
    const int32_t calls = handler.calls;
    CheckInt("Tick()", monitor->Tick(55), 1), Drive(55);
    CheckInt("Tick() handler calls", handler.calls - calls, 0);
    CheckInt("IsMoving() after Tick", monitor->IsMoving(), 1);
    // With 1 as its argument the call ends the motion: the monitor goes to the path's end at (100,
    // 50), no longer counts as moving, and the handler has heard of one finished path in all.
    CheckInt("StartMotion(1)", monitor->StartMotion(1), 1);
    CheckInt("IsMoving() after StartMotion(1)", monitor->IsMoving(), 0);
    CheckInt("OnPathFinished() calls", handler.pathsFinished, 1);
    CheckInt("GetX() after StartMotion(1)", monitor->GetX(), 100);
    CheckInt("GetY() after StartMotion(1)", monitor->GetY(), 50);
    CheckInt("GetPositionAt() reserved arguments", owner.path.badArguments, 0);
    monitor->SetCurrentPath(nullptr), Drive(65);
    CheckInt("HasPath() without a path", monitor->HasPath(), 0);
    CheckInt("StartMotion() without a path", monitor->StartMotion(1), 0);
    // Gives the path back after the checks without one, and shows that a path set directly is the
    // one returned.
    monitor->SetCurrentPath(&owner.path);
    CheckPointer("GetCurrentPath() after SetCurrentPath", monitor->GetCurrentPath(), &owner.path);

    // The forwarded events: each reaches its own handler slot with its arguments unchanged.
    CheckEvent("HandleEventA()", monitor->HandleEventA(1, 2, 3), handler, 'A', 1, 2, 3), Drive(54);
    // The numbers differ from call to call and within each pair, so swapped arguments or a record
    // left over from the previous event cannot match. The last event uses a negative number to
    // cover the sign.
    CheckEvent("HandleEventB()", monitor->HandleEventB(4, 5), handler, 'B', 4, 5, 0), Drive(56);
    CheckEvent("HandleEventC()", monitor->HandleEventC(6), handler, 'C', 6, 0, 0), Drive(57);
    CheckEvent("HandleEventD()", monitor->HandleEventD(7, 8), handler, 'D', 7, 8, 0), Drive(58);
    CheckEvent("HandleEventE()", monitor->HandleEventE(9, 10), handler, 'E', 9, 10, 0), Drive(59);
    CheckEvent("HandleEventF()", monitor->HandleEventF(11, 12), handler, 'F', 11, 12, 0), Drive(60);
    CheckEvent("HandleEventG()", monitor->HandleEventG(13, 14), handler, 'G', 13, 14, 0), Drive(61);
    CheckEvent("HandleEventH()", monitor->HandleEventH(15, 16), handler, 'H', 15, 16, 0), Drive(62);
    CheckEvent("HandleEventI()", monitor->HandleEventI(17, 18), handler, 'I', 17, 18, 0), Drive(63);
    CheckEvent("HandleEventJ()", monitor->HandleEventJ(-19), handler, 'J', -19, 0, 0), Drive(64);

    // The slot that does nothing calls nothing and changes nothing.
    redraws = canvas.redraws;
    const int32_t events = handler.calls;
    monitor->Reserved(5), Drive(66);
    // Neither counter ever goes down, so the sum of the two increases is 0 only if both are.
    CheckInt("Reserved() callbacks", canvas.redraws - redraws + handler.calls - events, 0);
    CheckInt("GetX() after Reserved", monitor->GetX(), 100);

    // Layers and scenes.
    CheckInt("FindOrAddLayer(\"signals\")", monitor->FindOrAddLayer("signals"), 1), Drive(75);
    // A name not yet present is appended and its new index, 3, returned. The search before it
    // found Signals at index 1 although it was written in lower case.
    CheckInt("FindOrAddLayer(\"Bridges\")", monitor->FindOrAddLayer("Bridges"), 3);
    CheckInt("GetLayerCount() after FindOrAddLayer", monitor->GetLayerCount(), 4);
    monitor->SetLayerName(3, "Bridge"), Drive(80);
    CheckText("GetLayerName(3) after SetLayerName", monitor->GetLayerName(3), "Bridge");
    // Removes the layer just added, which brings back the three loaded layers that the second
    // report and Save are compared with.
    monitor->RemoveLastLayer(), Drive(81);
    CheckInt("GetLayerCount() after RemoveLastLayer", monitor->GetLayerCount(), 3);
    monitor->AddScene("Night"), Drive(82);
    CheckInt("GetSceneCount() after AddScene", monitor->GetSceneCount(), 2);
    CheckText("GetSceneName(1) after AddScene", monitor->GetSceneName(1), "Night");
    CheckInt("SceneHasLayer(1, 0) of a new scene", monitor->SceneHasLayer(1, 0), 0);
    // The layer is named in lower case and must still be found as Track, layer 0.
    monitor->AddSceneLayer(1, "track"), Drive(86);
    CheckInt("SceneHasLayer(1, 0) after AddSceneLayer", monitor->SceneHasLayer(1, 0), 1);
    monitor->ClearSceneLayers(1), Drive(85);
    CheckInt("SceneHasLayer(1, 0) after ClearSceneLayers", monitor->SceneHasLayer(1, 0), 0);
    monitor->SetSceneName(1, "Late"), Drive(84);
    CheckText("GetSceneName(1) after SetSceneName", monitor->GetSceneName(1), "Late");
    // The scenes behind the removed one move down, so Late, until now scene 1, must become scene
    // 0.
    monitor->RemoveScene(0), Drive(83);
    CheckInt("GetSceneCount() after RemoveScene", monitor->GetSceneCount(), 1);
    CheckText("GetSceneName(0) after RemoveScene", monitor->GetSceneName(0), "Late");
    monitor->SetTitle("New Room"), Drive(78);
    CheckText("GetTitle() after SetTitle", monitor->GetTitle(), "New Room");
    monitor->SetTable("other.png"), Drive(79);
    CheckText("GetTable() after SetTable", monitor->GetTable(), "other.png");
    report = monitor->GetChangeReport();
    // The comparison is again with the store and not with the first report, so the layer lines
    // return unchanged. The table line is new because the name now differs, and a single line
    // covers all the scene edits.
    CheckText("GetChangeReport() after the edits", report,
              "Title : %casname% Room -> New Room\r\n"
              "Table : table.png -> other.png\r\n"
              "Number of Layers : 2 -> 3\r\n"
              "Layer Name : Track,Signals -> Track\r\n"
              "Layer Name : Labels -> Signals\r\n"
              "Layer Name : 2 -> Labels\r\n"
              "Scenes Altered\r\n");
    if (report != nullptr) HeapFree(GetProcessHeap(), 0, report);

    // Save writes the edited state through the borrowed writer.
    Writer writer;
    CheckInt("Save()", monitor->Save(&writer), 1), Drive(16);
    CheckText("Save() title", writer.title, "New Room");
    CheckInt("Save() layer count", writer.layers, 3);
    // Save gives each layer a key of its own: Labels, loaded from layer2, is written as layer3.
    CheckText("Save() layer3", writer.layer3, "Labels");
    CheckText("Save() scene key", writer.sceneKey, "Late");
    // Late had its layers cleared before, so its key is written with an empty value.
    CheckText("Save() scene value", writer.sceneValue, "");
    CheckInt("Save() strings written", writer.strings, 6);
    CheckInt("Save() ClearSection calls", writer.clears, 1);
    CheckInt("Save() Flush calls", writer.flushes, 1);

    // The bounds rectangle from the store.
    CheckInt("LoadBounds(\"bounds\")", monitor->LoadBounds("bounds"), 1), Drive(88);
    // The bounds run from (10, 20) to (110, 220) with left and top included, right and bottom
    // excluded: x = 109 is inside and x = 110 is not.
    CheckInt("PointInBounds(10, 20)", monitor->PointInBounds(10, 20), 1), Drive(87);
    CheckInt("PointInBounds(109, 219)", monitor->PointInBounds(109, 219), 1);
    CheckInt("PointInBounds(110, 20)", monitor->PointInBounds(110, 20), 0);
    CheckInt("LoadBounds(\"missing\")", monitor->LoadBounds("missing"), 0);

    // With a handler, Dispose hands the monitor over; it stays alive for KillInterface.
    monitor->Dispose(), Drive(67);
    CheckInt("DisposeObject() calls", handler.disposals, 1);
    // Reading the title shows that the monitor still works after Dispose, as the handler only
    // counted the request.
    CheckText("GetTitle() after Dispose", monitor->GetTitle(), "New Room");
}

// The arguments of the command line, which the first one names the program: quotes group.
int32_t SplitArguments(char* line, char** arguments, int32_t most) {
    // Cuts the line in place without allocating. A line such as host "a b" c gives three
    // arguments, with the quotes removed from the second.
    int32_t count = 0;
    while (*line != '\0') {
        while (*line == ' ' || *line == '\t') ++line;
        if (*line == '\0') break;
        // A quote groups only at the start of an argument; further inside it is an ordinary
        // character. A quoted argument without a closing quote runs to the end of the line.
        const bool quoted = *line == '"';
        if (quoted) ++line;
        char* start = line;
        while (*line != '\0' && (quoted ? *line != '"' : *line != ' ' && *line != '\t')) ++line;
        // Writes a NUL over the blank or closing quote and steps past it. At the end of the line
        // nothing is written, so the outer loop still finds the NUL there.
        if (*line != '\0') *line++ = '\0';
        // Arguments beyond the array are counted but not stored, so the caller can notice that
        // there were too many.
        if (count < most) arguments[count] = start;
        ++count;
    }
    return count;
}

template <typename Fn>
Fn Export(HMODULE module, const char* name) {
    // The cast checks nothing: the type given must have the export's real parameters and calling
    // convention. An unknown name gives null, so callers have to test the result.
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Returns the exit code: 2 for a wrong number of arguments, 1 when something could not be loaded
// or made or a check failed, and 0 otherwise.
int Run() {
    char* arguments[3] = {nullptr, nullptr, nullptr};
    // Three because the program's own name is the first argument; fewer and more are both refused.
    if (SplitArguments(GetCommandLineA(), arguments, 3) != 3) {
        Print("msvc_host: usage: msvc_host MONITOR_DLL IMAGE_FOLDER\n");
        return 2;
    }
#if defined(VORN_THISCALL)
    Print("msvc_host: MSVC C++ ABI, __thiscall interface operations\n");
#else
    Print("msvc_host: MSVC C++ ABI, __stdcall interface operations\n");
#endif
    // The plug-in loads control/Kestrane.dll beside this program; it finds the image in the folder.
    HMODULE controller = LoadLibraryA("control\\Kestrane.dll");
    auto setImageFolder = Export<KestraneSetImageFolderFn>(controller, "KestraneSetImageFolder");
    if (setImageFolder == nullptr) {
        Print("msvc_host: FAIL cannot load control\\Kestrane.dll\n");
        return 1;
    }
    // Has to come before the monitor's Load, since the configuration names the image only as
    // table.png, without a folder.
    setImageFolder(arguments[2]);

    HMODULE plugin = LoadLibraryA(arguments[1]);
    if (plugin == nullptr) {
        Print("msvc_host: FAIL cannot load the plug-in\n");
        return 1;
    }
    auto getSupportedObjects = Export<GetSupportedObjectsFn>(plugin, "GetSupportedObjects");
    auto queryVornInterface = Export<QueryVornInterfaceFn>(plugin, "QueryVornInterface");
    auto killInterface = Export<KillInterfaceFn>(plugin, "KillInterface");
    if (getSupportedObjects == nullptr || queryVornInterface == nullptr || killInterface == nullptr) {
        Print("msvc_host: FAIL the plug-in lacks one of its three exports\n");
        return 1;
    }
    // The index is read and written: with -1 the plug-in replaces it by the number of types it
    // supports, which must be 1. With 0 it describes the first type through the other two
    // pointers.
    int32_t index = -1;
    CheckInt("GetSupportedObjects(-1)", getSupportedObjects(&index, nullptr, nullptr), 1);
    CheckInt("GetSupportedObjects(-1) count", index, 1);
    index = 0;
    int32_t typeId = 0;
    int32_t value = 0;
    CheckInt("GetSupportedObjects(0)", getSupportedObjects(&index, &typeId, &value), 1);
    CheckInt("GetSupportedObjects(0) type", typeId, VORN_TYPE_MONITOR);
    CheckInt("GetSupportedObjects(0) value", value, 1);
    void* made = nullptr;
    // The plug-in makes monitors only, so a request for an image object must be refused with 0.
    CheckInt("QueryVornInterface(4)", queryVornInterface(VORN_TYPE_IMAGE, &made), 0);
    CheckInt("QueryVornInterface(5)", queryVornInterface(VORN_TYPE_MONITOR, &made), 1);
    if (made == nullptr) {
        Print("msvc_host: FAIL the plug-in made no monitor\n");
        return 1;
    }

    // These three are declared in Run and not in DriveMonitor because the monitor keeps pointers
    // to them, and they must still exist when KillInterface destroys it.
    Owner owner;
    Canvas canvas;
    Handler handler;
    // The cast from void* shifts no address, so the pointer from the plug-in must be that of the
    // IMonitorObject interface itself.
    DriveMonitor(static_cast<IMonitorObject*>(made), owner, canvas, handler);
    // Must come before FreeLibrary: the monitor's code and its table of operations lie in the
    // plug-in and are gone once it is unloaded.
    CheckInt("KillInterface(5)", killInterface(VORN_TYPE_MONITOR, made), 1);
    CheckInt("FreeLibrary(plug-in)", FreeLibrary(plugin) != 0, 1);
    FreeLibrary(controller);

    int32_t driven = 0;
    for (int32_t slot = 0; slot < kMonitorSlots; ++slot) {
        if (g_driven[slot]) {
            ++driven;
            continue;
        }
        // A slot nobody marked counts as a failure and makes the exit code 1, even when every
        // comparison held.
        Fail("slot ");
        PrintInt(slot);
        Print(" was not driven\n");
    }
    Print("msvc_host: ");
    PrintInt(driven);
    Print(" of ");
    PrintInt(kMonitorSlots);
    Print(" slots driven, ");
    PrintInt(g_checks);
    Print(" checks, ");
    PrintInt(g_failures);
    Print(" failed\n");
    return g_failures == 0 ? 0 : 1;
}

}  // namespace

// The program's entry point (lld-link /entry:HostMain): no runtime runs before it.
extern "C" void __cdecl HostMain() { ExitProcess(static_cast<unsigned int>(Run())); }

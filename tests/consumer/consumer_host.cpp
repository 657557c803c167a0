// The smallest host of the monitor plug-in: it loads monitor.dll through its three exports, makes
// a monitor, gives it an owner whose configuration is one INI file, loads it and prints what it
// loaded. Usage: consumer_host MONITOR_DLL EXAMPLE_FOLDER (the folder holds monitor.ini and the
// table image). Prints the calling convention that the kit's CMake package defined, the types,
// the title, the table image's size and the layers; exits 1 on any failure.

// Taken before any kit header is included, so that this records what the package's
// vorn::sdk target defined, not what vorn/config.h adds.
#if defined(VORN_THISCALL)
static const char kPackageConvention[] = "__thiscall";
#else
static const char kPackageConvention[] = "__stdcall";
#endif

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <map>
#include <string>

#include "vorn/kestrane.h"
#include "vorn/monitor_object.h"
#include "vorn/plugin_exports.h"

namespace {

// The cast to unsigned char is needed because tolower is defined only for EOF and the values of an
// unsigned char. A plain char above 0x7F can be negative and would fall outside that range.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    // Text made only of blanks ends here. Without this return, substr would be given npos as its
    // start and would throw std::out_of_range.
    if (first == std::string::npos) return "";
    // Both positions count from the start of the text, so the length is last - first + 1: "  ab "
    // has first 2 and last 3, which gives 2 characters.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Sections and keys of one INI file, both without regard to case; values as written.
class IniFile {
public:
    // Returns false only when the file cannot be opened. Lines that are neither a section nor a
    // key with '=' are skipped without an error, and keys that come before the first section are
    // stored under the empty section name.
    bool Read(const std::string& path) {
        std::ifstream in(path);
        if (!in) return false;
        std::string section;
        for (std::string line; std::getline(in, line);) {
            line = Trimmed(line);
            if (line.empty() || line[0] == ';') continue;
            // Both brackets must be present after trimming, so the shortest section line is "[]"
            // and the length size() - 2 cannot wrap below zero. "[Monitor]" has 9 characters and
            // yields the 7 characters "monitor".
            if (line.front() == '[' && line.back() == ']') {
                section = Lower(line.substr(1, line.size() - 2));
                continue;
            }
            // The first '=' divides the line, so a value may contain more of them: "a = b=c"
            // stores "b=c" under "a".
            const size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            // A key that occurs twice in a section keeps its last value. The value keeps its case;
            // only the names are lowered.
            values_[section][Lower(Trimmed(line.substr(0, equals)))] = Trimmed(line.substr(equals + 1));
        }
        return true;
    }

    // A null result means the section or key is absent, while a key written with nothing after '='
    // gives a pointer to an empty string. The pointer leads into the map, so it must not be kept
    // across another Read.
    const std::string* Find(const char* section, const char* key) const {
        auto inSection = values_.find(Lower(section));
        if (inSection == values_.end()) return nullptr;
        auto value = inSection->second.find(Lower(key));
        return value == inSection->second.end() ? nullptr : &value->second;
    }

private:
    std::map<std::string, std::map<std::string, std::string>> values_;
};

// The configuration as the plug-in reads it: text and integer values and the bounds rectangle.
// It offers no separate files and no lists, so the monitor keeps its default scene and no links.
class Store : public IConfigStore {
public:
    // Only a reference is kept, so the IniFile must outlive the store.
    explicit Store(const IniFile& ini) : ini_(ini) {}
    IConfigFile* VORN_CALL GetFile(int32_t) override { return nullptr; }
    VBOOL VORN_CALL GetString(const char* section, const char* key, char* buffer, int32_t size) override {
        const std::string* value = ini_.Find(section, key);
        // On failure the buffer is left as it was. The size test comes before the cast to size_t,
        // which would turn a negative size into a huge one.
        if (value == nullptr || size <= 0) return 0;
        // snprintf cuts a long value to fit and still writes the terminator: "title" in a buffer
        // of 4 becomes "tit". The call reports success in that case too.
        snprintf(buffer, static_cast<size_t>(size), "%s", value->c_str());
        return 1;
    }
    // The default stands in only for a missing key. A present value goes through strtol, which
    // stops at the first character that is no digit, so "12px" gives 12 and "abc" gives 0.
    int32_t VORN_CALL GetInt(const char* section, const char* key, int32_t defaultValue) override {
        const std::string* value = ini_.Find(section, key);
        return value == nullptr ? defaultValue : static_cast<int32_t>(strtol(value->c_str(), nullptr, 10));
    }
    VBOOL VORN_CALL ReadList(char**, const char*, const char*, int32_t*, int32_t*) override { return 0; }
    int32_t VORN_CALL LookupInt(const char* section, const char* key, int32_t defaultValue) override {
        return GetInt(section, key, defaultValue);
    }
    VBOOL VORN_CALL LookupString(const char* section, const char* key, char* buffer, int32_t size) override {
        return GetString(section, key, buffer, size);
    }
    int32_t VORN_CALL GetFileCount() override { return 0; }
    VBOOL VORN_CALL GetRect(const char* section, const char* key, RECT* rect) override {
        const std::string* value = ini_.Find(section, key);
        if (value == nullptr) return 0;
        long left = 0, top = 0, right = 0, bottom = 0;
        // All four numbers must be read, in the order left, top, right, bottom. "10,20,30" gives 3
        // matches and returns 0, and since the results go to locals first, the caller's rectangle
        // is untouched.
        if (sscanf(value->c_str(), "%ld,%ld,%ld,%ld", &left, &top, &right, &bottom) != 4) return 0;
        *rect = RECT{left, top, right, bottom};
        return 1;
    }

private:
    const IniFile& ini_;
};

// The monitor's way to its configuration: GetConfigStore lends the store that main created. The
// two lookups find nothing, so no other object is reachable through this owner.
class Owner : public IObjectOwner {
public:
    explicit Owner(Store& store) : store_(store) {}
    void VORN_CALL SetExtent(int32_t, int32_t) override {}
    IConfigStore* VORN_CALL GetConfigStore() override { return &store_; }
    IPathObject* VORN_CALL FindPath(const void*) override { return nullptr; }
    IDisplayObject* VORN_CALL FindObject(int32_t, const void*) override { return nullptr; }

private:
    Store& store_;
};

// Nothing is painted here, so requests to redraw are dropped.
class Canvas : public ICanvas {
public:
    void VORN_CALL InvalidateRect(const RECT*) override {}
};

// Answers 0 to every event that returns a value and ignores the other notifications. DisposeObject
// also does nothing, because main ends the monitor's life itself through KillInterface.
class Handler : public IObjectHandler {
public:
    VBOOL VORN_CALL OnEventD(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL OnEventE(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL OnEventF(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL OnEventA(int32_t, int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL OnTick(int32_t) override { return 0; }
    VBOOL VORN_CALL OnEventB(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL OnEventC(int32_t) override { return 0; }
    void VORN_CALL OnPathFinished() override {}
    void VORN_CALL DisposeObject() override {}
    VBOOL VORN_CALL OnEventG(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL OnEventH(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL OnEventI(int32_t, int32_t) override { return 0; }
    VBOOL VORN_CALL OnEventJ(int32_t) override { return 0; }
};

// Fn must match the real signature and calling convention of the export, since the cast checks
// neither. An absent export stays null through both casts, so callers can compare the result with
// nullptr.
template <typename Fn>
Fn Export(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Returns the exit code, so that main can report and leave in one statement.
int Fail(const char* what) {
    fprintf(stderr, "consumer_host: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: consumer_host MONITOR_DLL EXAMPLE_FOLDER");
    const std::string folder = argv[2];
    IniFile ini;
    if (!ini.Read(folder + "/monitor.ini")) return Fail("cannot read monitor.ini in the example folder");
    printf("convention: %s\n", kPackageConvention);

    // The plug-in loads control/Kestrane.dll beside this program; the same module tells it
    // where the table image is.
    char program[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    // GetModuleFileNameA returns 0 on failure and the full buffer size when the path was cut, so a
    // length equal to MAX_PATH is rejected as well.
    if (length == 0 || length >= MAX_PATH) return Fail("cannot find the program's own folder");
    std::string controllerPath(program, length);
    // The + 1 keeps the separator itself. If the path held none, npos + 1 would wrap to 0 and
    // leave a path relative to the current folder.
    controllerPath = controllerPath.substr(0, controllerPath.find_last_of("/\\") + 1) + "control\\Kestrane.dll";
    HMODULE controller = LoadLibraryA(controllerPath.c_str());
    auto setImageFolder = Export<KestraneSetImageFolderFn>(controller, "KestraneSetImageFolder");
    if (setImageFolder == nullptr) return Fail("cannot load control/Kestrane.dll beside the program");
    // The folder is set before the monitor loads, so that a relative table image name can be
    // resolved by then.
    setImageFolder(folder.c_str());

    HMODULE plugin = LoadLibraryA(argv[1]);
    if (plugin == nullptr) return Fail("cannot load the plug-in");
    auto getSupportedObjects = Export<GetSupportedObjectsFn>(plugin, "GetSupportedObjects");
    auto queryVornInterface = Export<QueryVornInterfaceFn>(plugin, "QueryVornInterface");
    auto killInterface = Export<KillInterfaceFn>(plugin, "KillInterface");
    if (getSupportedObjects == nullptr || queryVornInterface == nullptr || killInterface == nullptr) {
        return Fail("the plug-in lacks one of its three exports");
    }
    // Starting at -1 means a call that reports success without writing the count still fails the
    // test for 1.
    int32_t count = -1;
    int32_t typeId = 0;
    int32_t value = 0;
    if (!getSupportedObjects(&count, nullptr, nullptr) || count != 1) return Fail("the plug-in offers no single type");
    // The second call passes an index in place of the count, together with places for the type and
    // value of that entry.
    int32_t index = 0;
    if (!getSupportedObjects(&index, &typeId, &value)) return Fail("the plug-in names no type");
    printf("types: %d (type %d, value %d)\n", count, typeId, value);

    void* made = nullptr;
    if (!queryVornInterface(VORN_TYPE_MONITOR, &made) || made == nullptr) return Fail("the plug-in made no monitor");
    // The cast from void* is valid only if the export stored an IMonitorObject pointer. The
    // untouched pointer is kept in made for KillInterface.
    IMonitorObject* monitor = static_cast<IMonitorObject*>(made);
    Store store(ini);
    Owner owner(store);
    Canvas canvas;
    Handler handler;
    // Load reads its settings through the owner, so the owner is attached first. All four helpers
    // are locals of main and are still alive when the monitor is destroyed below.
    monitor->SetOwner(&owner);
    monitor->SetCanvas(&canvas);
    monitor->SetHandler(&handler);
    monitor->Load(0);

    IImageObject* image = monitor->GetImageObject();
    printf("title: %s\n", monitor->GetTitle());
    // The image pointer may be null, in which case the size is printed as 0 x 0.
    printf("table: %s (%d x %d)\n", monitor->GetTable(), image != nullptr ? image->GetWidth() : 0,
           image != nullptr ? image->GetHeight() : 0);
    printf("layers (%d):\n", monitor->GetLayerCount());
    for (int32_t layer = 0; layer < monitor->GetLayerCount(); ++layer) {
        printf("  %d %s\n", layer, monitor->GetLayerName(layer));
    }
    if (!killInterface(VORN_TYPE_MONITOR, made)) return Fail("the plug-in did not destroy its monitor");
    return 0;
}

// GetObjectController of the checking controller (KestraneJournal.dll): the reference controller
// behind a controller that first writes each CreateObject and DestroyObject into the journal of
// vorn/kestrane_journal.h, and a static object whose construction and destruction, which the
// runtime runs when the library is loaded and unloaded (DllMain's process attach and detach on
// Windows, the shared object's constructors and destructors natively), write "load" and "unload".
// For the behaviour cases it also serves image objects of the caller's in place of its own
// (KestraneServeImages), which no other build of the controller does.
#include <stdint.h>
#include <stdio.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controller/controller_state.h"
#include "vorn/kestrane_journal.h"
#include "vorn/vocabulary.h"

namespace {

// Appends one line to the journal named by the environment, when it names one. The file is
// opened for each line, so that nothing waits in a buffer when the library goes or the process dies.
void Note(const std::string& line) {
    char path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA(KESTRANE_JOURNAL_VARIABLE, path, sizeof path);
    if (length == 0 || length >= sizeof path) return;
    FILE* journal = fopen(path, "ab");
    if (journal == nullptr) return;
    fputs((line + "\n").c_str(), journal);
    fclose(journal);
}

std::string Address(const void* object) {
    char text[2 * sizeof(uintptr_t) + 1];
    snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(object)));
    return text;
}

class LibraryLifetime {
public:
    LibraryLifetime() { Note(KESTRANE_JOURNAL_LOAD); }
    ~LibraryLifetime() { Note(KESTRANE_JOURNAL_UNLOAD); }
    LibraryLifetime(const LibraryLifetime&) = delete;
    LibraryLifetime& operator=(const LibraryLifetime&) = delete;
};

LibraryLifetime gLifetime;

// What KestraneServeImages set: while `serving`, CreateObject of an image answers `served`. Every
// object served and not yet destroyed is in `outstanding`: it is the caller's, so its
// DestroyObject is noted and not passed on to the reference controller.
struct ServedImages {
    bool serving = false;
    IImageObject* served = nullptr;
    std::vector<IImageObject*> outstanding;

    IImageObject* Serve() {
        if (served != nullptr) outstanding.push_back(served);
        return served;
    }
    // Whether `object` was served, forgetting one serving of it.
    bool Return(IImageObject* object) {
        const auto found = std::find(outstanding.begin(), outstanding.end(), object);
        if (found == outstanding.end()) return false;
        outstanding.erase(found);
        return true;
    }
};

ServedImages gServed;

class CJournalController final : public IObjectController {
public:
    IImageObject* VORN_CALL CreateObject(int32_t typeId, int32_t param) override {
        IImageObject* object = gServed.serving && typeId == VORN_TYPE_IMAGE
                                   ? gServed.Serve()
                                   : ReferenceController()->CreateObject(typeId, param);
        Note(std::string(KESTRANE_JOURNAL_CREATE) + " " + std::to_string(typeId) + " " + std::to_string(param) + " " +
             Address(object));
        return object;
    }

    // Noted before the object goes, so that the journal has it should destroying it crash.
    void VORN_CALL DestroyObject(IImageObject* object, int32_t typeId) override {
        Note(std::string(KESTRANE_JOURNAL_DESTROY) + " " + Address(object) + " " + std::to_string(typeId));
        if (gServed.Return(object)) return;
        ReferenceController()->DestroyObject(object, typeId);
    }
};

CJournalController gJournalController;

}  // namespace

VORN_EXPORT IObjectController* GetObjectController() { return &gJournalController; }

VORN_EXPORT void KestraneServeImages(VBOOL serve, IImageObject* object) {
    gServed.serving = serve != 0;
    gServed.served = serve != 0 ? object : nullptr;
}

// GetObjectController of the checking controller (KestraneJournal.dll): the reference controller
// behind a controller that first writes each CreateObject and DestroyObject into the journal of
// vorn/kestrane_journal.h, and a static object whose construction and destruction, which the
// runtime runs when the library is loaded and unloaded (DllMain's process attach and detach on
// Windows, the shared object's constructors and destructors natively), write "load" and "unload".
#include <stdint.h>
#include <stdio.h>
#include <windows.h>

#include <string>

#include "controller/controller_state.h"
#include "vorn/kestrane_journal.h"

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

class CJournalController final : public IObjectController {
public:
    IImageObject* VORN_CALL CreateObject(int32_t typeId, int32_t param) override {
        IImageObject* object = ReferenceController()->CreateObject(typeId, param);
        Note(std::string(KESTRANE_JOURNAL_CREATE) + " " + std::to_string(typeId) + " " + std::to_string(param) + " " +
             Address(object));
        return object;
    }

    // Noted before the object goes, so that the journal has it should destroying it crash.
    void VORN_CALL DestroyObject(IImageObject* object, int32_t typeId) override {
        Note(std::string(KESTRANE_JOURNAL_DESTROY) + " " + Address(object) + " " + std::to_string(typeId));
        ReferenceController()->DestroyObject(object, typeId);
    }
};

CJournalController gJournalController;

}  // namespace

VORN_EXPORT IObjectController* GetObjectController() { return &gJournalController; }

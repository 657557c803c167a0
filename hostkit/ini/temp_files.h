// The files a save makes beside the file it writes (its temporary file and its lock): named so
// that a later run recognises a temporary file left by a killed save, and removed when the
// process is interrupted. Natively SIGINT, SIGTERM and SIGHUP remove them and then end the
// process by the same signal; on Windows a console control event (Ctrl+C, Ctrl+Break, closing
// the console, log-off, shutdown) removes them before the default handler ends the process.
// atomic_file.cpp is the caller; temp_files_posix.cpp and temp_files_windows.cpp hold the
// handlers.
#pragma once

#include <string>
#include <vector>

namespace hostkit::ini {

// The name of a temporary file beside `target`: "<target>.tmp" and six decimal digits taken
// from `number`.
std::string TemporaryNameBeside(const std::string& target, unsigned number);

// The lock a save of `target` holds beside it: "<target>.lock".
std::string LockNameBeside(const std::string& target);

// The temporary files beside `file` (links followed) that a save of it made and did not remove
// (yet): names of the pattern above, sorted.
std::vector<std::string> TemporariesBeside(const std::string& file);

// Those of them that no save is running for: none while the file's lock exists, and only those
// still there once its absence is seen (a save that ends in between renames its file first).
// They come from a save killed where no handler runs (SIGKILL, a power cut).
std::vector<std::string> LeftoverTemporaries(const std::string& file);

// The warning that names a leftover temporary file of `file` and what to do with it.
std::string LeftoverWarning(const std::string& leftover, const std::string& file);

// A file this process is about to create and must remove if it is interrupted before it renames
// or removes the file itself. The name goes into a fixed table before the file is created; the
// interruption handlers read only that table and only remove files. The entry ends with Forget
// or with the object.
class InterruptRemoval {
public:
    InterruptRemoval() = default;
    ~InterruptRemoval() { Forget(); }
    InterruptRemoval(const InterruptRemoval&) = delete;
    InterruptRemoval& operator=(const InterruptRemoval&) = delete;

    // Enters `path` (installing the handlers the first time); false, with /*out*/ *error, when
    // the table is full or the path longer than it holds. One path per object: a second Enter
    // forgets the first.
    bool Enter(const std::string& path, std::string* error);
    // Forgets the path: the file was renamed, removed, or never created.
    void Forget();

private:
    int slot_ = -1;
};

// Holds back the interrupting signals for its life in this thread (natively; nothing on Windows),
// so that a name can be entered, the file created and the entry forgotten again when the create
// fails, without an interruption in between removing a file that another process made. Not nested.
class DeferredInterrupts {
public:
    DeferredInterrupts();
    ~DeferredInterrupts();
    DeferredInterrupts(const DeferredInterrupts&) = delete;
    DeferredInterrupts& operator=(const DeferredInterrupts&) = delete;
};

// Removes every file in the table now, as an interruption does; safe in a signal handler.
void RemoveFilesOfInterruptedSave();

// For the two implementations: install the handlers (once), and remove one file from inside a
// handler.
void InstallInterruptHandlers();
void RemoveFileFromHandler(const char* path);

}  // namespace hostkit::ini

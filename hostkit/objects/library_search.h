// How every program of the reference host loads a library: by its absolute path alone, with the
// process's search for libraries named without a path kept to the system folder and the
// program's own folder, so that a library planted in the current folder or beside a
// configuration never loads.
#pragma once

#include <windows.h>

#include <string>

namespace hostkit::objects {

// The first call of each program's main: SetDefaultDllDirectories with the system folder and the
// program's folder. False when the system refused it.
bool RestrictLibrarySearch();
// Loads the library at `path` (either separator), made absolute against the current folder first, searching only
// the library's own folder (for what it imports) and the system folder. Null when it does not
// load or `path` is empty.
HMODULE LoadLibraryByPath(const std::string& path);

}  // namespace hostkit::objects

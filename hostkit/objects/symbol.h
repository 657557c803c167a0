// Resolves an export of a loaded library by its plain name into a typed function pointer.
#pragma once

#include <windows.h>

namespace hostkit::objects {

// The export `name` of `module` as a `Fn`, or null when the module is null or lacks it.
template <typename Fn>
Fn ResolveSymbol(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace hostkit::objects

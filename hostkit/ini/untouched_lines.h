// The check a save makes of its own result before it replaces a file: every line of the old text
// that belongs to no key the edit meant to change is in the new text with the same bytes and in
// the same order, and the new text adds lines only for keys that the edit meant to change. The
// lines are compared as the file holds them, not as any reader makes of them, so that a value
// no reader holds whole (a line cut short, a name too long) is seen to be kept.
#pragma once

#include <functional>
#include <string>

#include "hostkit/ini/ini_file.h"

namespace hostkit::ini {

// Whether the edit meant to change the key of the section (both as spelled in the file).
using ChangedKey = std::function<bool(const std::string& section, const std::string& key)>;

// Empty when `after` keeps everything of `before` that `changed` does not name; otherwise what it
// changes, naming the line of `before` (or of `after` for a line it adds). The one change allowed
// besides is a line end given to the old text's last line when lines come after it.
std::string FirstUntouchedChange(const IniFile& before, const IniFile& after, const ChangedKey& changed);

}  // namespace hostkit::ini

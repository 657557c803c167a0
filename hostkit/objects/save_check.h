// A check that IniWriter makes of the text it composed, before it shows it as the text a save
// writes and before it replaces any file: the text must read back as the edit intended.
#pragma once

#include <string>

#include "hostkit/ini/ini_file.h"

namespace hostkit::objects {

class SaveCheck {
public:
    virtual ~SaveCheck() = default;
    // Whether `text`, the new contents of the first file `original`, may be saved; false, with the
    // reason in /*out*/ *error, when not.
    virtual bool Check(const ini::IniFile& original, const std::string& text, std::string* error) const = 0;
};

}  // namespace hostkit::objects

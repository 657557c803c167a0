// Where a Windows host that reads a configuration file through the profile API
// (GetPrivateProfileStringA and its kin) reads it otherwise than the reference host: the
// deliberate differences that docs/configuration.md lists, each found on the line where it lies.
// `vornhost show` warns with them; the differential test (tests/hostkit/ini/profile) checks that a
// file without them reads the same through both, and that one with them reads differently.
#pragma once

#include <string>
#include <vector>

#include "hostkit/ini/ini_file.h"

namespace hostkit::ini {

// One text per line that such a host reads differently, naming the file and the line, without
// any "warning:" prefix: first one for all the text of a file with a UTF-8 signature (naming the
// first line whose text differs so), then the others in file order.
std::vector<std::string> ProfileDifferences(const IniFile& file);

}  // namespace hostkit::ini

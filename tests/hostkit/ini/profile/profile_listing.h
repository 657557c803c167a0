// What the Windows profile API reads from an INI file, as an IniListing: the sections that
// GetPrivateProfileSectionNamesA gives, in its order; for each, the lines that
// GetPrivateProfileSectionA gives; and for each of those keys what GetPrivateProfileStringA reads.
// Windows builds only: natively there is no profile API to ask.
#pragma once

#include <string>

namespace vorn_tests {

// The listing of the file at `path`, a full path (the API looks for a bare name in the Windows
// folder).
std::string ProfileListing(const std::string& path);

}  // namespace vorn_tests

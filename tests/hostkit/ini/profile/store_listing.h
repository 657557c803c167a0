// What the reference host's store reads from an INI file, as an IniListing (ini_listing.h): each
// section header in file order, the keys of all of that section's occurrences, and what a read
// of each key gives.
#pragma once

#include <string>

#include "hostkit/ini/ini_file.h"

namespace vorn_tests {

std::string StoreListing(const hostkit::ini::IniFile& file);

}  // namespace vorn_tests

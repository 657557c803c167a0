// Files that the Windows profile API and the reference host's store read, each with what both
// make of it: the lines that once were refused and now read alike, and one case for each row of
// the table of deliberate differences in docs/configuration.md (the case's name is the row's).
#pragma once

#include <ostream>
#include <vector>

namespace vorn_tests {

struct ProfileCase {
    const char* name;
    const char* text;
    // The listing (ini_listing.h) that the profile API gives.
    const char* profile;
    // The listing the store gives; "refused: PROBLEM" when it refuses the file, null when it is
    // the profile API's.
    const char* store;
    // Part of the warning that `vornhost show` gives, "'FILE' line N: ..." with FILE profile.ini;
    // null when it gives none (the file reads alike, or is refused).
    const char* warning;
};

// Printed by name: GoogleTest would otherwise dump the struct's bytes.
void PrintTo(const ProfileCase& profileCase, std::ostream* out);

const std::vector<ProfileCase>& ProfileCases();

}  // namespace vorn_tests

// Prints what the Windows profile API reads from each INI file given, as the differential test
// compares it (ini_listing.h): profile_listing FILE... (under Wine natively). Each listing
// follows a line "file NAME".
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

#include <string>

#include "tests/hostkit/ini/profile/ini_listing.h"
#include "tests/hostkit/ini/profile/profile_listing.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: profile_listing FILE...\n");
        return 2;
    }
    // The listing's lines end with LF alone, as the test compares them.
    _setmode(_fileno(stdout), _O_BINARY);
    for (int i = 1; i < argc; ++i) {
        char full[MAX_PATH];
        const DWORD length = GetFullPathNameA(argv[i], MAX_PATH, full, nullptr);
        if (length == 0 || length >= MAX_PATH || GetFileAttributesA(full) == INVALID_FILE_ATTRIBUTES) {
            fprintf(stderr, "profile_listing: cannot find '%s'\n", argv[i]);
            return 1;
        }
        const std::string listing =
            "file " + vorn_tests::ListingText(argv[i]) + "\n" + vorn_tests::ProfileListing(full);
        fwrite(listing.data(), 1, listing.size(), stdout);
    }
    return 0;
}

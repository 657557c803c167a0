// What the store reads of each of the profile cases and what `vornhost show` warns of it; the
// profile API's side is profile_differential_test.cpp (Windows builds only). The table of
// deliberate differences in docs/configuration.md holds a row for each difference case.
#include "tests/hostkit/ini/profile/profile_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostkit/ini/ini_file.h"
#include "hostkit/ini/profile_differences.h"
#include "tests/hostkit/ini/profile/store_listing.h"
#include "tests/support/hostkit/temp_folder.h"

using vorn_tests::ProfileCase;

namespace {

const char kRefused[] = "refused: ";

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The warning without the file and line it names.
std::string Kind(const std::string& warning) { return warning.substr(warning.find(": ")); }

class ProfileCaseStore : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileCaseStore, ReadsAndWarnsAsListed) {
    const ProfileCase& profileCase = GetParam();
    const std::string store = profileCase.store != nullptr ? profileCase.store : profileCase.profile;
    hostkit::ini::IniFile file;
    std::string error;
    const bool read = file.Parse(profileCase.text, "profile.ini", &error);
    if (StartsWith(store, kRefused)) {
        EXPECT_FALSE(read);
        EXPECT_NE(error.find(store.substr(sizeof kRefused - 1)), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(vorn_tests::StoreListing(file), store);
    // Every line is kept: a save that changes nothing writes the bytes read.
    EXPECT_EQ(hostkit::ini::IniText(file.Layout()), profileCase.text);
    const std::vector<std::string> differences = hostkit::ini::ProfileDifferences(file);
    if (profileCase.warning == nullptr) {
        EXPECT_EQ(differences, std::vector<std::string>{});
        EXPECT_EQ(profileCase.store, nullptr) << "a case that reads differently must be warned of";
    } else {
        // Each warning names a line of the case's one kind.
        ASSERT_FALSE(differences.empty());
        EXPECT_TRUE(StartsWith(differences[0], profileCase.warning)) << differences[0];
        for (const std::string& difference : differences) EXPECT_EQ(Kind(difference), Kind(differences[0]));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileCaseStore, ::testing::ValuesIn(vorn_tests::ProfileCases()),
                         [](const ::testing::TestParamInfo<ProfileCase>& info) {
                             return std::string(info.param.name);
                         });

// Each case that reads differently is a row of the table, named in its first column.
TEST(ProfileCaseTable, EveryDifferenceIsARowOfTheConfigurationDocument) {
    const std::string document = ReadTextFile(VORN_CONFIGURATION_DOCUMENT);
    ASSERT_NE(document, "<missing>") << VORN_CONFIGURATION_DOCUMENT;
    size_t differences = 0;
    for (const ProfileCase& profileCase : vorn_tests::ProfileCases()) {
        const std::string row = std::string("| `") + profileCase.name + "` |";
        const bool listed = document.find(row) != std::string::npos;
        EXPECT_EQ(listed, profileCase.store != nullptr) << profileCase.name;
        differences += profileCase.store != nullptr;
    }
    EXPECT_GT(differences, 0u);
}

}  // namespace

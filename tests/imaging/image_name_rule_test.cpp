/*
 * Checks which image names are refused by looking for a phrase in the reason returned, where an
 * empty reason means the name is taken. One table of names runs under both scopes, because
 * network, device and stream names have to be refused in each. A second table holds what the
 * confined scope refuses besides: absolute names and '..' parts. The last test covers the length
 * limit and the null name. Only the text of a name is given to the rule, so the tests create no
 * files.
 */
#include "imaging/image_name_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using imaging::ImageNameRefusal;
using imaging::ImageScope;

struct NameCase {
    const char* name;
    // A word of the refusal in either scope; null when the name is taken anywhere.
    const char* refusedFor;
};

// Every name a configuration from someone else could use to reach the network, a device or a
// stream, beside names that must keep working.
const NameCase kNames[] = {
    {"table.png", nullptr},
    {"images/table.png", nullptr},
    {"images\\table.png", nullptr},
    {"/srv/tables/t.png", nullptr},
    {"C:\\tables\\t.png", nullptr},
    {"c:t.png", nullptr},
    {"../shared/t.png", nullptr},
    {"console.png", nullptr},
    {"com10.png", nullptr},
    {"lpt.png", nullptr},
    {"", nullptr},
    {"\\\\host\\share\\t.png", "two separators"},
    {"//host/share/t.png", "two separators"},
    {"\\/host/share/t.png", "two separators"},
    {"/\\host/share/t.png", "two separators"},
    {"\\\\?\\UNC\\host\\share\\t.png", "two separators"},
    {"\\\\?\\C:\\t.png", "two separators"},
    {"\\\\.\\COM1", "two separators"},
    {"\\\\.\\pipe\\x", "two separators"},
    {"\\?"
     "?\\C:\\t.png",
     "object namespace"},
    {"COM1", "device COM1"},
    {"com1", "device COM1"},
    {"AUX", "device AUX"},
    {"CON", "device CON"},
    {"NUL", "device NUL"},
    {"LPT1", "device LPT1"},
    {"con.png", "device CON"},
    {"Con .png", "device CON"},
    {"nul.tar.png", "device NUL"},
    {"images/aux.png", "device AUX"},
    {"C:\\tables\\prn\\t.png", "device PRN"},
    {"C:con.png", "device CON"},
    {"c:Nul", "device NUL"},
    {"conout$", "device CONOUT$"},
    {"t.png:hidden", "stream"},
    {"t.png::$DATA", "stream"},
    {"C:t.png:s", "stream"},
    {"images:x/t.png", "stream"},
};

TEST(ImageNameRule, RefusesNetworkDeviceAndStreamNamesInEveryScope) {
    for (const NameCase& c : kNames) {
        for (ImageScope scope : {ImageScope::kAnywhere, ImageScope::kConfined}) {
            const std::string refusal = ImageNameRefusal(c.name, scope);
            if (c.refusedFor == nullptr) {
                if (scope == ImageScope::kAnywhere) {
                    EXPECT_EQ(refusal, "") << c.name;
                }
                // The confined result is left unchecked for names taken anywhere, since the scopes
                // differ on some of them: an absolute name such as /srv/tables/t.png passes here
                // but is refused when confined.
                continue;
            }
            // The phrase gives the device in capitals, so "c:Nul" must be reported as device NUL
            // whatever case the name uses.
            EXPECT_NE(refusal.find(c.refusedFor), std::string::npos) << c.name << ": " << refusal;
        }
    }
}

// A '..' counts only as a whole part of the name: "a..b.png" is taken, while "images\..\t.png" is
// refused although it would lead back into the folder. A drive letter without a separator, as in
// "c:t.png", counts as absolute.
TEST(ImageNameRule, ConfinedScopeTakesOnlyNamesInsideTheFolder) {
    const struct {
        const char* name;
        const char* refusedFor;
    } cases[] = {
        {"table.png", nullptr},   {"images/table.png", nullptr},  {"images\\sub\\table.png", nullptr},
        {"./table.png", nullptr}, {"a..b.png", nullptr},          {"/srv/t.png", "absolute"},
        {"\\t.png", "absolute"},  {"C:\\t.png", "absolute"},      {"c:t.png", "absolute"},
        {"../t.png", "'..'"},     {"images/../../t.png", "'..'"}, {"images\\..\\t.png", "'..'"},
        {"..", "'..'"},
    };
    for (const auto& c : cases) {
        const std::string refusal = ImageNameRefusal(c.name, ImageScope::kConfined);
        if (c.refusedFor == nullptr) {
            EXPECT_EQ(refusal, "") << c.name;
        } else {
            EXPECT_NE(refusal.find(c.refusedFor), std::string::npos) << c.name << ": " << refusal;
        }
    }
}

TEST(ImageNameRule, NamesThatMayHaveBeenCutAreRefusedNeverShortened) {
    const std::string longest(imaging::kMaxImageNameLength, 'a');
    EXPECT_EQ(ImageNameRefusal(longest.c_str(), ImageScope::kAnywhere), "");
    // One character past the longest name is enough for a refusal.
    const std::string filled = longest + "a";
    EXPECT_NE(ImageNameRefusal(filled.c_str(), ImageScope::kAnywhere).find("longer than 254"), std::string::npos);
    // A null name gets the same answer as an empty one, no refusal.
    EXPECT_EQ(ImageNameRefusal(nullptr, ImageScope::kConfined), "");
}

}  // namespace

// vornhost numbers layer names by lstrcmpiA's equality to check scene tables in linear time; a
// number that split or merged names lstrcmpiA treats otherwise would warn of, or hide, a scene
// name that no layer has.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "hostkit/model/name_rules.h"

namespace {

// Windows-1252 letters in both cases, the sharp s, the soft hyphen (which the locale ignores),
// a control character, digits and the empty name, each asked for twice in the order given.
const char* const kNames[] = {
    "",
    "Layer",
    "LAYER",
    "layer 1",
    "\xC9t\xE9",
    "\xE9T\xC9",
    "Ete",
    "Stra\xDF"
    "e",
    "STRASSE",
    "a\xAD"
    "b",
    "ab",
    "AB",
    "\x01",
    "10",
    "010",
    "\xC4",
    "\xE4",
};

TEST(LayerNameClasses, NumbersAgreeWithLstrcmpiAInEveryPair) {
    hostkit::model::LayerNameClasses classes;
    std::vector<int> numbers;
    for (const char* name : kNames) numbers.push_back(classes.Of(name));
    const size_t count = sizeof kNames / sizeof kNames[0];
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(classes.Of(kNames[i]), numbers[i]) << "a second ask for name " << i;
        for (size_t j = 0; j < count; ++j) {
            const bool equal = lstrcmpiA(kNames[i], kNames[j]) == 0;
            EXPECT_EQ(numbers[i] == numbers[j], equal) << "names " << i << " and " << j;
        }
    }
    EXPECT_EQ(numbers[4], numbers[5]) << "\xC9t\xE9 and \xE9T\xC9 differ only in case";
}

}  // namespace

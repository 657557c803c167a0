// A scene's names packed into one block must give back every name byte for byte, in order: a
// length read wrong would merge names or split one, and the model would then disagree with the
// monitor, or a save would write names the user never had.
#include "hostkit/model/name_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hostkit::model::NameList;

// Lengths on both sides of the one-byte length (254, 255, 256) and a name longer than a scene's
// name block, the empty name, and bytes that look like lengths (0xFF, NUL-free high bytes).
std::vector<std::string> Names() {
    return {"",
            "Track",
            std::string(254, 'a'),
            std::string(255, 'b'),
            std::string(256, 'c'),
            std::string(300, 'd'),
            "\xFF\xFE",
            "Platforms \"North\",South"};
}

TEST(NameList, GivesBackEveryNameInOrder) {
    const std::vector<std::string> names = Names();
    const NameList list(names);
    EXPECT_EQ(list.size(), names.size());
    EXPECT_EQ(list.Names(), names);
}

TEST(NameList, ListsAreEqualExactlyWhenTheirNamesAre) {
    const std::vector<std::string> names = Names();
    EXPECT_EQ(NameList(names), NameList(names));
    std::vector<std::string> longer = names;
    longer.back() += "x";
    EXPECT_NE(NameList(names), NameList(longer));
    // The same bytes split otherwise are other names.
    EXPECT_NE(NameList({"ab", "c"}), NameList({"a", "bc"}));
    EXPECT_NE(NameList({""}), NameList());
}

TEST(NameList, ClearedItHoldsNothingAndTakesNamesAgain) {
    NameList list(Names());
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    list.push_back("Signals");
    EXPECT_EQ(list.Names(), std::vector<std::string>{"Signals"});
}

}  // namespace

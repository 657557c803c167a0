#include "text/name_key.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Names where case folding and the locale's rules are easy to get wrong: ASCII and Windows-1252
// letters in both cases, the sharp s, the soft hyphen and other characters a locale may ignore,
// control characters, digits and the empty name.
const char* const kChosenNames[] = {
    "",
    "a",
    "A",
    "Layer",
    "LAYER",
    "layer",
    "Layer 1",
    "layer1",
    "Layer10",
    "\xC4rger",
    "\xE4RGER",
    "Arger",
    "\xDF",
    "ss",
    "SS",
    "s",
    "Stra\xDF",
    "STRASS",
    "\xAD",
    "a\xAD"
    "b",
    "ab",
    "AB",
    "co-op",
    "coop",
    "\x01",
    "a\x01"
    "b",
    "\x1F",
    "\x7F",
    "a\x7F",
    "\t",
    "1",
    "01",
    "2",
    "\xB2",
    "\xB9",
    "\xE9",
    "e",
    "E",
    "\xC9",
    "\xC8",
    "\x8A",
    "\x9A",
    "S",
    "\x8C",
    "\x9C",
    "oe",
    "OE",
    "\x8E",
    "\x9E",
    "\xFF",
    "\x9F",
    "y",
    "\xD7",
    "\xF7",
    "\xC6",
    "\xE6",
    "ae",
    "\xD0",
    "\xF0",
    "\xDE",
    "\xFE",
    "th",
    "\xD8",
    "\xF8",
    "\xA0",
    " ",
    "  ",
    "'",
    "a'b",
    "\x80",
    "\xA9",
    "\xAA",
};

// Bytes that random names are made of: a few of each kind above.
const char kRandomAlphabet[] = "aAbBsSzZ019 -'\x01\x1F\x7F\xAD\xA0\xC4\xE4\xC9\xE9\xDF\x8A\x9A\x9F\xFF\xD7\xF7\xC6\xE6";
const int kRandomNames = 400;
const size_t kLongestRandomName = 5;

std::vector<std::string> TestNames() {
    std::vector<std::string> names(std::begin(kChosenNames), std::end(kChosenNames));
    std::mt19937 random(20261221);
    std::uniform_int_distribution<size_t> length(0, kLongestRandomName);
    std::uniform_int_distribution<size_t> letter(0, sizeof kRandomAlphabet - 2);
    for (int i = 0; i < kRandomNames; ++i) {
        std::string name;
        for (size_t n = length(random); n > 0; --n) name += kRandomAlphabet[letter(random)];
        names.push_back(name);
    }
    return names;
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            escaped += static_cast<char>(c);
        } else {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", c);
            escaped += hex;
        }
    }
    return "\"" + escaped + "\"";
}

// Key equality agrees with lstrcmpiA in every pair of names, in both orders of comparison.
TEST(NameKey, KeysAreEqualExactlyWhenLstrcmpiFindsTheNamesEqual) {
    const std::vector<std::string> names = TestNames();
    std::vector<NameKey> keys;
    for (const std::string& name : names) {
        keys.push_back(MakeNameKey(name.c_str()));
        ASSERT_TRUE(keys.back().valid) << Escaped(name);
    }
    int disagreements = 0;
    int equalPairs = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = 0; j < names.size(); ++j) {
            const bool equal = lstrcmpiA(names[i].c_str(), names[j].c_str()) == 0;
            equalPairs += equal && i < j ? 1 : 0;
            const bool sameKey = SameKey(keys[i], keys[j]);
            if (equal == sameKey) continue;
            if (++disagreements <= 20) {
                ADD_FAILURE() << Escaped(names[i]) << " / " << Escaped(names[j]) << ": lstrcmpiA says "
                              << (equal ? "equal" : "different") << ", the keys " << (sameKey ? "equal" : "different");
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
    // The names hold equal pairs of other spellings, or the test would show little.
    EXPECT_GT(equalPairs, static_cast<int>(names.size()) / 4);
}

TEST(NameKey, CaseOfAsciiAndWindows1252LettersDoesNotChangeTheKey) {
    const char* const pairs[][2] = {
        {"Layer", "LAYER"}, {"\xC4rger", "\xE4RGER"}, {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"}};
    for (const auto& pair : pairs) {
        const NameKey first = MakeNameKey(pair[0]);
        const NameKey second = MakeNameKey(pair[1]);
        ASSERT_TRUE(first.valid && second.valid) << Escaped(pair[0]);
        EXPECT_EQ(first.bytes, second.bytes) << Escaped(pair[0]);
        EXPECT_EQ(first.hash, second.hash) << Escaped(pair[0]);
    }
    EXPECT_NE(MakeNameKey("Red").bytes, MakeNameKey("Reed").bytes);
}

}  // namespace

namespace {

// The cache gives every name the key it would be mapped to, however names crowd its places and
// however often they come back.
TEST(NameKeyCache, GivesEachNameItsOwnKey) {
    std::vector<std::string> names = TestNames();
    // More names than the cache holds, so that it grows and also starts afresh.
    for (int i = 0; i < 5000; ++i) names.push_back("Layer " + std::to_string(i));
    NameKeyCache cache;
    // The number each distinct key got first; a number names one key for the cache's life.
    std::map<std::string, uint32_t> idOfKey;
    std::map<uint32_t, std::string> keyOfId;
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[round == 0 ? i : names.size() - 1 - i];
            const NameKey expected = MakeNameKey(name.c_str());
            const NameKey& cached = cache.KeyOf(name.c_str());
            ASSERT_TRUE(cached.valid) << Escaped(name);
            ASSERT_EQ(cached.bytes, expected.bytes) << Escaped(name);
            ASSERT_EQ(cached.hash, expected.hash) << Escaped(name);
            ASSERT_NE(cached.id, kNoKeyId) << Escaped(name);
            const auto byKey = idOfKey.emplace(cached.bytes, cached.id);
            ASSERT_EQ(byKey.first->second, cached.id) << Escaped(name) << ": another number for the same key";
            const auto byId = keyOfId.emplace(cached.id, cached.bytes);
            ASSERT_EQ(byId.first->second, cached.bytes) << Escaped(name) << ": a number of another key";
        }
    }
}

// Past its last number the cache still gives keys, without numbers, and keeps the numbers given.
TEST(NameKeyCache, KeysPastTheLastNumberHaveNone) {
    NameKeyCache cache(3);
    const uint32_t red = cache.KeyOf("Red").id;
    EXPECT_NE(red, kNoKeyId);
    EXPECT_EQ(cache.KeyOf("RED").id, red);
    EXPECT_NE(cache.KeyOf("Green").id, kNoKeyId);
    EXPECT_NE(cache.KeyOf("Blue").id, kNoKeyId);
    const NameKey& past = cache.KeyOf("Amber");
    EXPECT_TRUE(past.valid);
    EXPECT_EQ(past.bytes, MakeNameKey("Amber").bytes);
    EXPECT_EQ(past.id, kNoKeyId);
    EXPECT_EQ(cache.KeyOf("red").id, red);
}

}  // namespace

namespace {

// Names of one length that differ in one byte, names longer than the cache's compact record
// that differ only past it, and the same names in other cases (other bytes, the same key).
std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("Layer " + std::to_string(i));
    for (const char* twin : {"Layer 01", "Layer 10", "Layer 1O", "Layer 1"}) names.push_back(twin);
    const std::string longName(NameKeyCache::kShortName + 5, 'q');
    for (const char* tail : {"1", "2", "22", ""}) names.push_back(longName + tail);
    const size_t count = names.size();
    for (size_t i = 0; i < count; i += 3) {
        std::string upper = names[i];
        for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        names.push_back(upper);
    }
    return names;
}

// The number a table takes of a name is that of its key, whatever order lists name it in: the
// same order again, reversed, shifted by one (each name found after the one the last list put
// before it), every other name, and names of one length that differ in one byte in turn.
TEST(NameKeyCache, NumbersAreThoseOfTheKeysInEveryOrder) {
    const std::vector<std::string> names = ListedNames();
    std::vector<std::vector<std::string>> lists(5);
    for (size_t i = 0; i < names.size(); ++i) {
        lists[0].push_back(names[i]);
        lists[1].push_back(names[i]);
        lists[2].push_back(names[names.size() - 1 - i]);
        lists[3].push_back(names[(i + 1) % names.size()]);
        if (i % 2 == 0) lists[4].push_back(names[i]);
    }
    lists.push_back({"Layer 01", "Layer 10", "Layer 1O", "Layer 10", "Layer 01"});
    NameKeyCache cache;
    for (size_t list = 0; list < lists.size(); ++list) {
        for (const std::string& name : lists[list]) {
            const uint32_t number = cache.NumberOf(name.c_str(), name.size());
            const NameKey& key = cache.KeyOf(name.c_str());
            ASSERT_TRUE(key.valid) << Escaped(name);
            ASSERT_EQ(number, key.id) << "list " << list << ": " << Escaped(name);
            ASSERT_EQ(key.bytes, MakeNameKey(name.c_str()).bytes) << "list " << list << ": " << Escaped(name);
        }
    }
    // Names in other cases share their numbers; names that differ in a byte do not.
    EXPECT_EQ(cache.NumberOf("LAYER 3", 7), cache.NumberOf("Layer 3", 7));
    EXPECT_NE(cache.NumberOf("Layer 10", 8), cache.NumberOf("Layer 1O", 8));
    const std::string longName(NameKeyCache::kShortName + 5, 'q');
    EXPECT_NE(cache.NumberOf((longName + "1").c_str(), longName.size() + 1),
              cache.NumberOf((longName + "2").c_str(), longName.size() + 1));
}

// Past its last number, NumberOf gives none, as KeyOf does.
TEST(NameKeyCache, NumbersPastTheLastAreNone) {
    NameKeyCache cache(2);
    const uint32_t red = cache.NumberOf("Red", 3);
    EXPECT_NE(red, kNoKeyId);
    EXPECT_NE(cache.NumberOf("Green", 5), kNoKeyId);
    EXPECT_EQ(cache.NumberOf("Blue", 4), kNoKeyId);
    EXPECT_EQ(cache.NumberOf("RED", 3), red);
    EXPECT_EQ(cache.NumberOf("Blue", 4), kNoKeyId);
}

}  // namespace

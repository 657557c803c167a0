// The two stores that share the read rules of config_reads.h, the INI store and the in-memory
// store, answer every read alike for the same configuration: each case's files are read as INI
// text and copied key by key into an in-memory store, and the same reads of both must give the
// same transcript, which holds the answer the case names. The limits hold for both.
#include "hostkit/ini/config_reads.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostkit/fakes/memory_config.h"
#include "hostkit/ini/ini_store.h"

using hostkit::fakes::MemoryConfig;
using hostkit::fakes::MemoryConfigFile;
using hostkit::ini::IniStore;
using hostkit::ini::kMaxConfigFileBytes;
using hostkit::ini::kMaxSectionKeys;

namespace {

// Buffer sizes of the text reads: none, only the NUL, a cut value, room for any value here.
const int32_t kBufferSizes[] = {0, 1, 4, 256};
const int32_t kLargestBuffer = 256;
const int32_t kDefault = -7;
// EnumKey is asked from index -1 on, until it finds no key at this index or a later one.
const int32_t kIndexesPastTheKeys = 2;
// What a buffer holds before a read, so that a read that leaves it untouched shows.
const char kUntouched = '#';

struct Read {
    const char* section;  // null for a null argument
    const char* key;
};

struct AgreementCase {
    const char* name;
    std::vector<std::string> files;
    std::vector<Read> reads;
    // Sections whose keys EnumKey lists in every file.
    std::vector<const char*> sections;
    // A line the transcript must hold.
    std::string answer;
};

void PrintTo(const AgreementCase& c, std::ostream* out) { *out << c.name; }

std::string Shown(const char* text) { return text == nullptr ? "<null>" : text; }

std::string BufferText(const std::vector<char>& buffer) {
    std::string text;
    for (char c : buffer) {
        if (c == '\0') return text + "|";
        text += c;
    }
    return text;
}

// Every read of the case through the interface, one line each with its answer.
std::string Transcript(IConfigStore& store, const AgreementCase& c) {
    std::string lines = "files " + std::to_string(store.GetFileCount()) + "\n";
    for (const Read& read : c.reads) {
        const std::string what = Shown(read.section) + " " + Shown(read.key);
        for (int32_t size : kBufferSizes) {
            std::vector<char> buffer(kLargestBuffer, kUntouched);
            VBOOL found = store.GetString(read.section, read.key, buffer.data(), size);
            lines += "GetString " + what + " " + std::to_string(size) + " -> " + std::to_string(found) + " '" +
                     BufferText(buffer) + "'\n";
            buffer.assign(kLargestBuffer, kUntouched);
            found = store.LookupString(read.section, read.key, buffer.data(), size);
            lines += "LookupString " + what + " " + std::to_string(size) + " -> " + std::to_string(found) + " '" +
                     BufferText(buffer) + "'\n";
        }
        lines += "GetInt " + what + " -> " + std::to_string(store.GetInt(read.section, read.key, kDefault)) + "\n";
        lines +=
            "LookupInt " + what + " -> " + std::to_string(store.LookupInt(read.section, read.key, kDefault)) + "\n";
        RECT rect = {1, 1, 1, 1};
        const VBOOL hasRect = store.GetRect(read.section, read.key, &rect);
        lines += "GetRect " + what + " -> " + std::to_string(hasRect) + " " + std::to_string(rect.left) + "," +
                 std::to_string(rect.top) + "," + std::to_string(rect.right) + "," + std::to_string(rect.bottom) + "\n";
        int32_t count = -1;
        int32_t itemSize = -1;
        const VBOOL hasList = store.ReadList(nullptr, read.section, read.key, &count, &itemSize);
        lines += "ReadList " + what + " -> " + std::to_string(hasList) + " " + std::to_string(count) + " x " +
                 std::to_string(itemSize);
        if (hasList && count > 0) {
            std::vector<std::vector<char>> items(static_cast<size_t>(count),
                                                 std::vector<char>(static_cast<size_t>(itemSize), kUntouched));
            std::vector<char*> pointers;
            for (auto& item : items) pointers.push_back(item.data());
            store.ReadList(pointers.data(), read.section, read.key, &count, &itemSize);
            for (const auto& item : items) lines += " [" + BufferText(item) + "]";
        }
        lines += "\n";
    }
    for (int32_t f = 0; f < store.GetFileCount(); ++f) {
        IConfigFile* file = store.GetFile(f);
        for (const char* section : c.sections) {
            for (int32_t index = -1;; ++index) {
                std::vector<char> key(kLargestBuffer, kUntouched);
                const VBOOL found = file->EnumKey(section, index, key.data(), kLargestBuffer, nullptr, 0);
                lines += "EnumKey " + std::to_string(f) + " " + Shown(section) + " " + std::to_string(index) + " -> " +
                         std::to_string(found) + " '" + BufferText(key) + "'\n";
                if (!found && index >= kIndexesPastTheKeys) break;
            }
        }
    }
    return lines;
}

// The INI files' keys, each with its first value, copied into `memory` file by file.
void CopyInto(const IniStore& ini, MemoryConfig& memory) {
    for (int f = 0; f < ini.FileCount(); ++f) {
        MemoryConfigFile& file = f == 0 ? memory.File(0) : memory.AddFile();
        for (const std::string& section : ini.File(f).Sections()) {
            for (const std::string& key : ini.File(f).Keys(section)) {
                std::string value;
                ASSERT_TRUE(ini.File(f).Find(section, key, &value));
                ASSERT_TRUE(file.Set(section, key, value)) << section << " " << key;
            }
        }
    }
}

class StoresReadAlike : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(StoresReadAlike, ForTheSameText) {
    const AgreementCase& c = GetParam();
    IniStore ini;
    for (size_t i = 0; i < c.files.size(); ++i) {
        std::string error;
        ASSERT_TRUE(ini.AddText(c.files[i], "file" + std::to_string(i) + ".ini", &error)) << error;
    }
    MemoryConfig memory;
    CopyInto(ini, memory);
    const std::string fromIni = Transcript(ini, c);
    EXPECT_EQ(Transcript(memory, c), fromIni);
    EXPECT_NE(fromIni.find(c.answer + "\n"), std::string::npos) << fromIni;
}

const std::string kLongTitle(300, 't');

INSTANTIATE_TEST_SUITE_P(
    Cases, StoresReadAlike,
    ::testing::Values(
        AgreementCase{"names_match_without_regard_to_case",
                      {"[Monitor]\nTitle = Harbour\n"},
                      {{"monitor", "TITLE"}, {"MONITOR", "title"}},
                      {"MONITOR"},
                      "GetString monitor TITLE 256 -> 1 'Harbour|'"},
        AgreementCase{"get_reads_the_first_file_and_lookups_every_file",
                      {"[monitor]\ntitle = First\n", "[monitor]\ntitle = Second\ntable = quay.png\nlayers = 4\n"},
                      {{"monitor", "title"}, {"monitor", "table"}, {"monitor", "layers"}},
                      {"monitor"},
                      "LookupString monitor table 256 -> 1 'quay.png|'"},
        AgreementCase{"missing_keys_and_null_names_leave_the_buffer",
                      {"[monitor]\ntitle = Harbour\n"},
                      {{"monitor", "absent"}, {"absent", "title"}, {nullptr, "title"}, {"monitor", nullptr}},
                      {"monitor", "absent"},
                      "GetString monitor absent 256 -> 0 '" + std::string(kLargestBuffer, kUntouched) + "'"},
        AgreementCase{"values_are_cut_to_the_buffer",
                      {"[monitor]\ntitle = " + kLongTitle + "\nempty =\n"},
                      {{"monitor", "title"}, {"monitor", "empty"}},
                      {"monitor"},
                      "GetString monitor title 4 -> 1 'ttt|'"},
        AgreementCase{"lists_split_at_commas_outside_quotes",
                      {"[scenes]\nDay = Track,\"Up,Down\",,Signals,\nEmpty =\nOne = Track\n"},
                      {{"scenes", "Day"}, {"scenes", "Empty"}, {"scenes", "One"}},
                      {"scenes"},
                      "ReadList scenes Day -> 1 4 x 10 [Track|] [\"Up,Down\"|] [|] [Signals|]"},
        AgreementCase{
            "integers_in_32_bits_with_a_sign_and_spaces",
            {"[monitor]\nlayers = 3\nplus = +4\nlow = -2147483648\nhigh = 2147483648\nword = three\n"},
            {{"monitor", "layers"}, {"monitor", "plus"}, {"monitor", "low"}, {"monitor", "high"}, {"monitor", "word"}},
            {"monitor"},
            "GetInt monitor high -> -7"},
        AgreementCase{
            "rectangles_of_four_integers",
            {"[monitor]\nbounds = 10, 20 ,110,220\nshort = 1,2,3\nlong = 1,2,3,4,5\n", "[monitor]\nlater = 5,6,7,8\n"},
            {{"monitor", "bounds"}, {"monitor", "short"}, {"monitor", "long"}, {"monitor", "later"}},
            {"monitor"},
            "GetRect monitor later -> 1 5,6,7,8"},
        AgreementCase{"keys_enumerate_in_file_order_with_their_spelling",
                      {"[scenes]\nNight = Track\nday = Signals\nDawn =\n", "[Scenes]\nDusk = Track\n"},
                      {{"scenes", "dusk"}},
                      {"scenes", "SCENES"},
                      "EnumKey 0 SCENES 1 -> 1 'day|'"}));

// A section may hold kMaxSectionKeys keys, all files of the store together, in both stores.
TEST(StoreLimits, ASectionTakesNoKeyPastTheLimitInEitherStore) {
    std::string first = "[scenes]\n";
    for (size_t i = 0; i + 1 < kMaxSectionKeys; ++i) first += "s" + std::to_string(i) + " = a\n";
    IniStore ini;
    std::string error;
    ASSERT_TRUE(ini.AddText(first, "first.ini", &error)) << error;
    EXPECT_TRUE(ini.AddText("[SCENES]\nlast = a\n", "second.ini", &error)) << error;
    EXPECT_FALSE(ini.AddText("[scenes]\npast = a\n", "third.ini", &error));

    MemoryConfig memory;
    for (size_t i = 0; i + 1 < kMaxSectionKeys; ++i) {
        ASSERT_TRUE(memory.File(0).Set("scenes", "s" + std::to_string(i), "a")) << i;
    }
    MemoryConfigFile& second = memory.AddFile();
    EXPECT_TRUE(second.Set("SCENES", "last", "a"));
    MemoryConfigFile& third = memory.AddFile();
    EXPECT_FALSE(third.Set("scenes", "past", "a"));
    EXPECT_FALSE(third.Has("scenes", "past"));
    // A key held already takes a new value at the limit, and another section takes keys.
    EXPECT_TRUE(second.Set("scenes", "LAST", "b"));
    EXPECT_EQ(second.Get("scenes", "last"), "b");
    EXPECT_TRUE(third.Set("monitor", "title", "Harbour"));
}

// A file holds at most kMaxConfigFileBytes written as INI text ("[monitor]\n", "title=...\n").
TEST(StoreLimits, AnInMemoryFileHoldsNoMoreBytesThanAnIniFileMay) {
    const size_t header = sizeof "[monitor]\n" - 1;
    const size_t line = sizeof "title=\n" - 1;
    MemoryConfig memory;
    EXPECT_FALSE(memory.File().Set("monitor", "title", std::string(kMaxConfigFileBytes - header - line + 1, 'x')));
    EXPECT_FALSE(memory.File().Has("monitor", "title"));
    EXPECT_TRUE(memory.File().Set("monitor", "title", std::string(kMaxConfigFileBytes - header - line, 'x')));
    // The file is full: a new value may only be as long again, and clearing makes room.
    EXPECT_FALSE(memory.File().Set("monitor", "t", ""));
    memory.File().ClearSection("monitor");
    EXPECT_TRUE(memory.File().Set("monitor", "t", ""));
}

}  // namespace

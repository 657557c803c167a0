#include "tests/hostkit/ini/profile/ini_seeds.h"

#include <stdint.h>

#include "tests/hostkit/ini/profile/ini_grammar.h"

namespace vorn_tests {

namespace {

const uint32_t kSeedsSeed = 35;
const int kSeedCount = 16;
// The fuzzer's flags: bit 0, two files split at kFileSplit; bit 1, the edit adds a layer.
const char kTwoFiles = 1;
const char kFileSplit = '\xFE';

}  // namespace

std::vector<std::pair<std::string, std::string>> GrammarSeeds() {
    IniGrammar grammar(kSeedsSeed);
    std::vector<std::pair<std::string, std::string>> seeds;
    for (int i = 0; i < kSeedCount; ++i) {
        const char flags = static_cast<char>(i % 4);
        std::string bytes(1, flags);
        bytes += grammar.File(true);
        if ((flags & kTwoFiles) != 0) bytes += kFileSplit + grammar.File(true);
        const std::string number = std::to_string(100 + i).substr(1);
        seeds.emplace_back("grammar_" + number, bytes);
    }
    return seeds;
}

}  // namespace vorn_tests

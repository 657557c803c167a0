// The INI fuzzer's seeds that the grammar makes (fuzz/corpus/ini_fuzzer/grammar_*): small files
// of the grammar, each after the fuzzer's flags byte, every other one two files split at 0xFE.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorn_tests {

// Each seed's file name and bytes.
std::vector<std::pair<std::string, std::string>> GrammarSeeds();

}  // namespace vorn_tests

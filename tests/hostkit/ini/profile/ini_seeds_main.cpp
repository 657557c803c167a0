// Writes the grammar's seeds of the INI fuzzer into a folder: ini_seeds fuzz/corpus/ini_fuzzer.
// ini_grammar_test checks that the committed corpus holds them as written.
#include <stdio.h>

#include "tests/hostkit/ini/profile/ini_seeds.h"
#include "tests/support/hostkit/temp_folder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: ini_seeds FOLDER\n");
        return 2;
    }
    for (const auto& [name, bytes] : vorn_tests::GrammarSeeds())
        WriteTextFile(std::string(argv[1]) + "/" + name, bytes);
    return 0;
}

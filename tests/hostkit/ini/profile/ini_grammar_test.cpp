// The grammar of the differential test: it makes the same files from the same seed, makes every
// kind of line it names, and the store reads each of its files, keeping every byte; the INI
// fuzzer's committed seeds are the grammar's.
#include "tests/hostkit/ini/profile/ini_grammar.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

#include "hostkit/ini/ini_file.h"
#include "tests/hostkit/ini/profile/ini_seeds.h"
#include "tests/support/hostkit/temp_folder.h"

using vorn_tests::IniGrammar;

namespace {

const uint32_t kSeed = 20270103;
// High enough for the rarest kinds to turn up. A value padded to the long limit needs three draws
// to agree, 92% not empty, 3% padded and 10% long, which is under 3 in 1000 key lines.
const int kFiles = 3000;

TEST(IniGrammar, TheSameSeedMakesTheSameFiles) {
    IniGrammar first(kSeed);
    IniGrammar again(kSeed);
    IniGrammar other(kSeed + 1);
    // Without the second seed, a generator that ignored its seed would pass. Two seeds may give
    // equal short files by chance, so 41 differences in 50 are enough.
    int differentFromOther = 0;
    for (int i = 0; i < 50; ++i) {
        const std::string file = first.File();
        EXPECT_EQ(again.File(), file);
        differentFromOther += other.File() != file;
    }
    EXPECT_GT(differentFromOther, 40);
}

// How many of the files hold each kind of line the grammar names.
struct Kinds {
    // Each field counts files and not lines: `Count` adds at most one to it per file.
    int signature = 0, crlf = 0, lf = 0, ctrlZ = 0, hash = 0, quoted = 0, tab = 0, near255 = 0, near65535 = 0, high = 0,
        headerComment = 0, withoutEquals = 0, repeatedSection = 0;
};

// Looks for each kind partly in the raw text and partly in the parsed layout. The raw searches may
// miss some forms, which is fine because the caller asks only that each count be above zero.
void Count(const std::string& text, const hostkit::ini::IniFile& file, Kinds* kinds) {
    const hostkit::ini::IniLayout& layout = file.Layout();
    kinds->signature += layout.signature;
    kinds->crlf += text.find("\r\n") != std::string::npos;
    // Matches a header directly followed by LF. In a CRLF file a "\r" stands between them, so CRLF
    // endings aren't counted here.
    kinds->lf += text.find("]\n") != std::string::npos;
    kinds->ctrlZ += text.find('\x1A') != std::string::npos;
    kinds->hash += text.find("\n#") != std::string::npos;
    kinds->tab += text.find('\t') != std::string::npos;
    // Any one of these bytes is enough. None of them is part of the UTF-8 signature, so a
    // signature alone doesn't count as high text.
    kinds->high += text.find_first_of("\xE9\xC3\xA0") != std::string::npos;
    kinds->headerComment += text.find("] ;") != std::string::npos || text.find("]\t;") != std::string::npos;
    bool quoted = false, near255 = false, near65535 = false, withoutEquals = false, repeated = false;
    for (size_t s = 1; s < layout.sections.size(); ++s) {
        const hostkit::ini::IniSection& section = layout.sections[s];
        repeated |= file.SectionCount(section.name) > 1;
        for (const hostkit::ini::IniEntry& entry : section.entries) {
            const std::string_view value = entry.Value();
            // The size test comes first because an empty value has no front or back, and it also
            // keeps a lone quote from matching itself.
            quoted |=
                value.size() > 1 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
            // The window is wider than the grammar's 247 to 262 bytes for a padded value.
            near255 |= entry.text.size() > 245 && entry.text.size() < 270;
            near65535 |= entry.text.size() > 65525 && entry.text.size() < 65550;
        }
        // Gathers the section's text that belongs to no entry, which is where lines without "="
        // end up.
        std::string others = section.tail;
        for (const hostkit::ini::IniEntry& entry : section.entries) others += entry.leading;
        // The first letters of the plain words a bare line can begin with: North, Platforms South
        // and Track,Signals. Key lines may begin with the same letters, so the search covers
        // `others` and not the whole text. New words in the grammar may need their letter here.
        for (const char* letter = "NPT"; *letter != '\0'; ++letter) {
            withoutEquals |= others.find(std::string("\n") + *letter) != std::string::npos;
        }
    }
    kinds->quoted += quoted;
    kinds->near255 += near255;
    kinds->near65535 += near65535;
    kinds->withoutEquals += withoutEquals;
    kinds->repeatedSection += repeated;
}

TEST(IniGrammar, TheStoreReadsEveryFileKeepingItsBytesAndEveryKindOfLineOccurs) {
    IniGrammar grammar(kSeed);
    Kinds kinds;
    for (int i = 0; i < kFiles; ++i) {
        const std::string text = grammar.File();
        hostkit::ini::IniFile file;
        std::string error;
        ASSERT_TRUE(file.Parse(text, "generated.ini", &error)) << "file " << i << ": " << error;
        // Writing the layout back must give the input byte for byte, including spaces, comments,
        // mixed newlines and a trailing Ctrl-Z. The file number in the message is enough to make
        // the same text again from the seed.
        ASSERT_EQ(hostkit::ini::IniText(file.Layout()), text) << "file " << i;
        Count(text, file, &kinds);
    }
    for (const auto& [name, count] :
         std::vector<std::pair<const char*, int>>{{"signature", kinds.signature},
                                                  {"CRLF", kinds.crlf},
                                                  {"LF", kinds.lf},
                                                  {"Ctrl-Z", kinds.ctrlZ},
                                                  {"# comment", kinds.hash},
                                                  {"quoted value", kinds.quoted},
                                                  {"tab", kinds.tab},
                                                  {"line near 255", kinds.near255},
                                                  {"line near 65535", kinds.near65535},
                                                  {"bytes above 127", kinds.high},
                                                  {"comment after a header", kinds.headerComment},
                                                  {"line without =", kinds.withoutEquals},
                                                  {"repeated section", kinds.repeatedSection}}) {
        // Guards the grammar itself: if a change stops it making one kind, the round trip above
        // would still pass but no longer test that kind. The printed counts show how close a kind
        // is to vanishing.
        EXPECT_GT(count, 0) << name;
        printf("%s: %d of %d files\n", name, count, kFiles);
    }
}

// Compares the stored seeds with freshly made ones, so a change to the grammar's draws or tables
// fails here until the seeds are written again. The check goes one way: other files in the corpus
// folder aren't looked at.
TEST(IniGrammar, TheFuzzerCorpusHoldsTheGrammarsSeeds) {
    for (const auto& [name, bytes] : vorn_tests::GrammarSeeds()) {
        const std::string path = std::string(VORN_INI_FUZZER_CORPUS) + "/" + name;
        EXPECT_EQ(ReadTextFile(path), bytes)
            << path << " is not the grammar's seed: write the seeds again with ini_seeds " << VORN_INI_FUZZER_CORPUS;
    }
}

}  // namespace

// Splits any text at any separator, in both quote modes, and checks every section against a
// model that splits the whole source at once. The tokeniser may throw only its own message,
// and only at the first section that the model finds does not fit a window of its own.
//
// Input: one byte of flags (bit 0: keep quoted separators), one separator byte, then the
// source up to the first NUL.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "text/token.h"

namespace {

const char kExpectedMessage[] =
    "CToken::TokeniseBuffer - Internal buffer smaller than at least one of the extracted sections of the string.";
const size_t kHeaderBytes = 2;
const uint8_t kKeepQuotedFlag = 1;

void Fail(const char* what) {
    fprintf(stderr, "token_fuzzer: %s\n", what);
    abort();
}

void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}

// One section of the model: where it starts in the source and how long it is.
struct Span {
    size_t offset;
    size_t length;
};

std::vector<Span> ModelSections(const std::string& source, char separator, bool keepQuoted) {
    std::vector<Span> sections;
    size_t start = 0;
    bool inQuotes = false;
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '"') inQuotes = !inQuotes;
        if (source[i] != separator || (inQuotes && keepQuoted)) continue;
        sections.push_back(Span{start, i - start});
        start = i + 1;
    }
    if (start < source.size()) sections.push_back(Span{start, source.size() - start});
    return sections;
}

// Every section that does not fit the window it starts starts a window of its own. That window
// holds no cut when the section is longer than the window, or exactly as long and followed by
// its separator (the window then ends before the source does): the tokeniser throws there.
bool LongerThanItsWindow(const Span& section, size_t sourceLength) {
    const size_t window = static_cast<size_t>(kTokenWindowLength);
    return section.length > window || (section.length == window && section.offset + section.length < sourceLength);
}

bool InsideObject(const CToken& token, const char* section, size_t length) {
    const uintptr_t begin = reinterpret_cast<uintptr_t>(&token);
    const uintptr_t at = reinterpret_cast<uintptr_t>(section);
    return at >= begin && at + length < begin + sizeof token;
}

// Runs the tokeniser over `source` (an exact-size heap block, so that reading past its NUL is
// caught) and returns how many sections it handed out before it ended or threw.
size_t HandOut(const char* source, const std::string& text, char separator, bool keepQuoted,
               const std::vector<Span>& model, bool* threw) {
    size_t handedOut = 0;
    *threw = false;
    try {
        CToken token(source, separator, keepQuoted);
        while (token.HasMoreSections()) {
            const char* section = token.GetNextSection();
            Check(handedOut < model.size(), "more sections than the source holds");
            const Span& expected = model[handedOut];
            const size_t length = strlen(section);
            Check(length == expected.length, "section length differs from the source's");
            Check(memcmp(section, text.data() + expected.offset, length) == 0,
                  "section is not the next part of the source");
            Check(InsideObject(token, section, length), "section lies outside the tokeniser");
            ++handedOut;
        }
        const char* after = token.GetNextSection();
        Check(after != nullptr && after[0] == '\0', "a call after the last section must give the empty text");
        Check(!token.HasMoreSections(), "sections reappeared");
    } catch (const char* message) {
        Check(message != nullptr && strcmp(message, kExpectedMessage) == 0,
              "thrown text is not the tokeniser's message");
        *threw = true;
    } catch (...) {
        Fail("an exception other than the tokeniser's message");
    }
    return handedOut;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    const bool keepQuoted = (data[0] & kKeepQuotedFlag) != 0;
    const char separator = static_cast<char>(data[1]);
    const char* body = reinterpret_cast<const char*>(data + kHeaderBytes);
    const std::string text(body, strnlen(body, size - kHeaderBytes));

    std::unique_ptr<char[]> source(new char[text.size() + 1]);
    memcpy(source.get(), text.c_str(), text.size() + 1);

    const std::vector<Span> model = ModelSections(text, separator, keepQuoted);
    size_t firstTooLong = model.size();
    for (size_t i = 0; i < model.size(); ++i) {
        if (LongerThanItsWindow(model[i], text.size())) {
            firstTooLong = i;
            break;
        }
    }

    bool threw = false;
    const size_t handedOut = HandOut(source.get(), text, separator, keepQuoted, model, &threw);
    if (threw) {
        Check(firstTooLong < model.size(), "threw although every section fits the window");
        Check(handedOut == firstTooLong, "threw somewhere other than at the first section too long");
    } else {
        Check(firstTooLong == model.size(), "a section that fits no window went through");
        Check(handedOut == model.size(), "fewer sections than the source holds");
    }
    Check(memcmp(source.get(), text.c_str(), text.size() + 1) == 0, "the source was modified");
    return 0;
}
